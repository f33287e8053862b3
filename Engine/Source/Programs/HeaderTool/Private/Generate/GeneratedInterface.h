#pragma once

#include "CodeWriter.h"
#include "GeneratedReferences.h"
#include "Model.h"

// Generated code of interfaces, whose functions the I side declares while the U
// side registers them, and of the classes that implement interfaces.

// What the I side's GENERATED_BODY() expands to. Native lists the functions that have a thunk.
std::vector<std::string> NativeInterfaceBodyLines(const FInterfaceDecl& Interface, const std::vector<const FFunction*>& Native);
// The lines of an interface thunk that find the object's I side through its class's interface table.
void WriteInterfaceThunkSelf(FCodeWriter& Body, const FInterfaceDecl& Interface);
// An event of an interface: its I-side member, which rejects direct calls, and
// the static Execute_ function through which native code calls it on an object.
void WriteInterfaceEvent(FCodeWriter& Body, const FInterfaceDecl& Interface, const FFunction& Function, const std::string& Statics);

// Of a class that implements interfaces: the table of them inside its statics,
// the class parameters' fields that point at it, and its body's _getUObject.
void WriteImplementedInterfaces(FCodeWriter& Statics, FGeneratedReferences& References, const FClassDecl& Class);
std::string ImplementedInterfacesFields(const FClassDecl& Class);
std::vector<std::string> ImplementingClassBodyLines(const FClassDecl& Class);
