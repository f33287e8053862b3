#pragma once

#include "CodeWriter.h"
#include "Model.h"

// Generated code of dynamic delegates: the <Name>_DelegateWrapper function that
// the delegate type's Execute or Broadcast calls. It copies the arguments into
// a parameter record laid out as the signature's, calls the bound functions
// through it, copies out-parameters back and answers the record's result.

// The macro body that the delegate's declaration line expands: the declaration
// of the wrapper, exported so that other modules broadcast through the owning
// module's; a class-owned one is a static member of the owner.
std::vector<std::string> DelegateLineMacro(const std::string& Api, const FDelegateDecl& Delegate);
// The wrapper's definition; RecordType is the signature's record type, empty when it has no parameters.
void WriteDelegateWrapper(
	FCodeWriter& Body, const FDelegateDecl& Delegate, const std::string& SignatureFunction, const std::string& RecordType);
