#pragma once

#include "UObject/Class.h"

// Script classes stand in for the classes that content defines on top of native
// ones (Blueprint classes). A script class is made at run time from a native or
// script parent: it has no CLASS_Native, builds its objects with the parent's
// constructor (so its class default object holds the parent's defaults) and may
// give bodies to the events it inherits, or add events of its own that delegates
// can be bound to. UObject::ProcessEvent runs the body of
// the nearest script class that overrides the function called.

// Makes the class Name in the package PackagePath (made when missing), derived
// from Parent, which lives while it does: Parent, or its package, is not
// destroyed meanwhile. Destroyed, it takes its class default object with it (see
// UObject::ConditionalBeginDestroy); a class made again under its name gets its own. Fails with an error naming both, and returns null, when Parent is
// missing, unregistered or an interface, when the path is not a package path
// ("/Game/..."), or when the package already holds an object of that name.
COREUOBJECT_API UClass* CreateScriptClass(UClass* Parent, std::string_view PackagePath, std::string_view Name);

// Overrides the event Name that ScriptClass inherits (from its supers or their
// interfaces) with a function that runs Body; an empty Body does nothing. The
// override takes the event's parameters. Fails with an error, and returns null,
// when ScriptClass is native or inherits no event of that name.
COREUOBJECT_API UFunction* AddScriptFunction(UClass* ScriptClass, FName Name, FScriptFunctionBody Body);

// Adds to ScriptClass the custom event Name, which takes the parameters of
// Signature (a delegate signature or any function) and runs Body: what content
// binds to a delegate. Fails with an error, and returns null, when ScriptClass is
// native, when Signature is null, or when the class already has a function Name.
COREUOBJECT_API UFunction* AddScriptEvent(UClass* ScriptClass, FName Name, const UFunction* Signature, FScriptFunctionBody Body);
