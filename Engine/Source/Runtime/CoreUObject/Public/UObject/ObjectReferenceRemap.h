#pragma once

#include "UObject/NestedValues.h"
#include <functional>

// Gives the object referred to by a value of Property (the reference property
// that holds it) and returns the object the value should refer to instead.
using FObjectReferenceRemap = std::function<UObject*(const FProperty* Property, UObject* Referenced)>;

// Replaces every object reference held in the value at Start (which the walk
// changes) by what Remap returns: object, weak, soft and interface references,
// directly or inside fixed arrays, arrays, sets, maps, optionals and structures.
// Used where values move between objects that have their own copies of what they
// refer to: an instance and its template, a server object and a client's.
// False for a value nested deeper than values may nest, whose references are
// replaced only down to that depth: refuse such a value before remapping it.
COREUOBJECT_API bool RemapObjectReferences(const FNestedStart& Start, const FObjectReferenceRemap& Remap);
