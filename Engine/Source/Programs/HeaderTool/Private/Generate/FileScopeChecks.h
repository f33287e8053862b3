// The compiler's check, in the module's generated source, that each reflected type stands at file scope.
#pragma once

#include "Model.h"

class FCodeWriter;

// The registry's code names each reflected type at file scope. A namespace that
// HeaderTool cannot see (opened by a macro of another header) would put one
// elsewhere, and the generated source would fail far from it: each type is
// declared at file scope again and must be the one defined there, else the
// module's build stops at the type's line. SourcePath is the generated source's,
// whose lines the check's renumbering goes back to.
void WriteFileScopeChecks(
	FCodeWriter& Source, const std::string& Module, const std::vector<const FHeader*>& Headers, const std::string& SourcePath);
