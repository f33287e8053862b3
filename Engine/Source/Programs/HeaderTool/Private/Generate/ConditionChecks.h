// The compiler's confirmation, in the generated header, of the conditions HeaderTool decided.
#pragma once

#include "Model.h"

class FCodeWriter;

// Where a reflected declaration, or a reflected type's body, stands under a
// condition that the build decides, the generated header reads the header's
// directives after its generated include again, as the compiler of each unit
// that includes it reads them (with the definitions that unit gets, from the
// build or from what it included before), notes which of those declarations
// that compiler reads and stops the unit at a declaration that it reads
// otherwise than HeaderTool did: the registry would describe another class than
// the one compiled there. The directives' own macros are as before afterwards.
// Writes nothing for a header without such a declaration.
void WriteConditionChecks(const FHeader& Header, const std::string& FileId, FCodeWriter& Generated);
