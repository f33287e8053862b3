#pragma once

#include "UObject/Object.h"

// Gives Object (just constructed) the property values of Template, an object of
// the same class, and its default subobjects those of Template's subobjects of
// the same names. References to Template's subobjects become references to
// Object's; an instanced one without a counterpart gets its own copy inside Object.
void CopyPropertiesFromTemplate(UObject* Object, const UObject* Template);

// Once an object's constructors have run: its default subobjects take the values
// of those its class default object holds. Templates keep what their constructors
// made; a default subobject is initialised with its outer.
void InitializeSubobjectsFromClassDefaults(UObject* Object);
