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

private:
	std::unordered_map<std::string, FHeader*> HeadersByPath;
	std::vector<std::string> IncludeFolders;
};
