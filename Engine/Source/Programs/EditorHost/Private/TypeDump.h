#pragma once

#include "UObject/Class.h"

class FJsonWriter;

// The class, interface, structure, enumeration or delegate signature at Path:
// an object path ("/Script/Pkg.Name", "/Script/Pkg.Outer.Inner"), or a delegate
// signature's type name without its suffix ("/Script/Pkg.OnThingDone" for
// "OnThingDone__DelegateSignature"). Null when no type is there.
UField* FindTypeByPath(std::string_view Path);

// "class", "interface", "struct", "enum" or "delegate".
const char* GetTypeKind(const UField* Type);

// The type as a JSON object: its identity, flags, metadata and its own
// properties (with their defaults) and functions.
void WriteTypeDump(FJsonWriter& Writer, UField* Type);
// The same as an indented document.
FString DumpType(UField* Type);
