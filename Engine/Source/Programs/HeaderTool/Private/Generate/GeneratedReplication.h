#pragma once

#include "CodeWriter.h"
#include "Model.h"

#include <string>
#include <vector>

// The generated code of replication: per class with replicated properties, the
// replication indices HeaderTool expects (continuing its super's), the check of
// those indices against the engine's records, and the push-model id of the
// first class of a chain that replicates; per remote call WithValidation, the
// refusal of calls whose arguments its _Validate function rejects.

bool HasReplicatedProperties(const FClassDecl& Class);

// Lines for the class's GENERATED_BODY, in its public and its private part.
void AppendReplicationBody(const FClassDecl& Class, std::vector<std::string>& PublicLines, std::vector<std::string>& PrivateLines);

// The definition of the class's ValidateGeneratedRepEnums.
void WriteValidateGeneratedRepEnums(FCodeWriter& Out, const FClassDecl& Class);

// In a native entry, once the parameters are read: stops a call that the
// function's _Validate refuses. Arguments are the entry's parameter locals.
void WriteValidationCall(FCodeWriter& Out, const FFunction& Function, const std::string& Arguments);
