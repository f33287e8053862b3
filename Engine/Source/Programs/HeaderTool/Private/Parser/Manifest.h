// The manifest that the build writes for HeaderTool, one per module.
#pragma once

#include "Condition.h"
#include "Diagnostics.h"
#include "ModuleModel.h"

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
//   source <path>                  a source of the module (Private/)
//   summary <path>                 the summary of a module it depends on,
//                                  after those of the modules that one depends on
//   dependency <Module> <path>     a header of a module it depends on, to parse
//   elsewhere <Module> <folder>    the Public folder of a module it does not
//                                  depend on, to name in an error
//   define <NAME>[=<value>]        a compile definition of the module's target,
//                                  which its compiler gets ahead of its flags
//                                  (one that takes arguments CMake drops: the
//                                  name is left undefined)
//   flags <text>                   compiler flags of the module, as a shell splits them
//   option <argument>              a compile option of the module's target, each
//                                  once as CMake passes them ("SHELL:<text>" as a
//                                  shell splits the text)
// Of flags and options, -D and -U (-DNAME, -D NAME, -UNAME, -U NAME) define and
// undefine macros, in the order of their lines.
// Blank lines and lines starting with '#' are ignored. Relative paths are taken
// from the manifest's folder.
struct FManifest
{
	std::string Path;
	std::string Module;
	std::string Api;
	std::string OutDir;
	std::vector<std::string> Headers;
	std::vector<std::string> Sources;
	std::vector<std::string> Summaries;
	std::vector<FDependencyHeader> Dependencies;
	std::vector<FDependencyHeader> Elsewhere; // module and Public folder
	std::vector<FCommandLineMacro> Definitions; // in the order the compiler reads them
};

std::optional<FManifest> ReadManifest(const std::string& Path, FDiagnostics& Diagnostics);
