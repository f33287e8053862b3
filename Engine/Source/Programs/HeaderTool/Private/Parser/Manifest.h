#pragma once

#include "Diagnostics.h"

#include <optional>
#include <string>
#include <vector>

struct FDependencyHeader
{
	std::string Module;
	std::string Path;
};

// One entry a line, "key value...":
//   module <Name>                  the module being processed
//   api <NAME_API>                 its export macro
//   out <folder>                   where generated files go
//   header <path>                  a header of the module, in order
//   summary <path>                 the summary of a module it depends on,
//                                  after those of the modules that one depends on
//   dependency <Module> <path>     a header of a module it depends on, to parse
//   elsewhere <Module> <folder>    the Public folder of a module it does not
//                                  depend on, to name in an error
//   define <NAME>[=<value>]        a definition that the module's compiler gets
// Blank lines and lines starting with '#' are ignored. Relative paths are taken
// from the manifest's folder.
struct FManifest
{
	std::string Path;
	std::string Module;
	std::string Api;
	std::string OutDir;
	std::vector<std::string> Headers;
	std::vector<std::string> Summaries;
	std::vector<FDependencyHeader> Dependencies;
	std::vector<FDependencyHeader> Elsewhere; // module and Public folder
	std::vector<std::string> Definitions; // as the compiler's command line gives them
};

std::optional<FManifest> ReadManifest(const std::string& Path, FDiagnostics& Diagnostics);
