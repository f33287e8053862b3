#pragma once

#include "Lexer.h"
#include "ModuleModel.h"
#include "ModuleSummary.h"

#include <mutex>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

// Where the compiler finds a module header's includes, among the module's files:
// a quoted path in the including header's folder first, then in the folders that
// the module's headers are included from, then in those of its dependencies'
// headers. An include found among the headers HeaderTool reads is followed; one
// found as another file of the module (a header without reflected types) may
// reach any of the module's types; the others are dependencies' or the system's
// headers, which never include the module's.
class FModuleIncludes
{
public:
	explicit FModuleIncludes(const FModuleModel& Model);
	void Resolve(FHeader& Header, const std::vector<FIncludeDirective>& Includes) const;
	// The file that Include names from the file at From (a path as Find or
	// NormalPath gives it): its path and, for a dependency's header, its
	// directives as the dependency's summary holds them; an empty path for a
	// file of neither (the system's).
	struct FFound
	{
		std::string Path;
		const FSummaryDirectives* Dependency = nullptr;
	};
	FFound Find(std::string_view From, const FIncludeDirective& Include) const;
	static std::string NormalPath(std::string_view Path);

private:
	bool IsModuleFile(const std::string& Path) const;
	// Every file under the folders the module's headers are included from,
	// listed once: most includes are looked for there, and are not found.
	std::unordered_set<std::string> FilesInIncludeFolders;
	// The module's file that Include names, beside From or not, or an empty path.
	std::string FindInModule(std::string_view From, const FIncludeDirective& Include, bool bBeside) const;

	// Made on first use: only a header with conditions asks for them.
	struct FDependencyHeaders
	{
		std::unordered_map<std::string, const FSummaryDirectives*> ByPath;
		std::vector<std::string> Folders;
	};
	const FDependencyHeaders& Dependencies() const;
	const FModuleModel& Model;
	mutable std::once_flag DependenciesMade;
	mutable FDependencyHeaders DependencyHeaders;
	std::unordered_map<std::string, FHeader*> HeadersByPath;
	std::vector<std::string> IncludeFolders;
};

// The module's files that headers include, each read once, and its
// dependencies' headers as their summaries hold them: for the macros they define.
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
