#pragma once

#include "Lexer.h"
#include "ModuleModel.h"

#include <string>
#include <unordered_map>
#include <vector>

// Where the compiler finds a module header's includes, among the module's files:
// a quoted path in the including header's folder first, then in the folders that
// the module's headers are included from. An include found among the headers
// HeaderTool reads is followed; one found as another file of the module (a
// header without reflected types) may reach any of the module's types; the
// others are dependencies' or the system's headers, which never include the
// module's.
class FModuleIncludes
{
public:
	explicit FModuleIncludes(const FModuleModel& Model);
	void Resolve(FHeader& Header, const std::vector<FIncludeDirective>& Includes) const;
	// The path of the module's file that Include names from the file at From; empty for a file outside the module.
	std::string Locate(std::string_view From, const FIncludeDirective& Include) const;
	static std::string NormalPath(std::string_view Path);

private:
	std::unordered_map<std::string, FHeader*> HeadersByPath;
	std::vector<std::string> IncludeFolders;
};

// The module's files that headers include, each read once, for the macros they define.
class FModuleFiles final : public FIncludedFiles
{
public:
	FModuleFiles(const FModuleIncludes& InIncludes, size_t InMaxSize) : Includes(InIncludes), MaxSize(InMaxSize) {}
	const FIncludedFile* Find(std::string_view From, const FIncludeDirective& Include) override;

private:
	const FModuleIncludes& Includes;
	size_t MaxSize; // a larger file is not read
	std::unordered_map<std::string, FIncludedFile> Files;
};
