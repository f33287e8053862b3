#pragma once

#include "Model.h"

// The tables that decide flags from a property's type and from how a
// parameter is passed. Kept together so that they can be adjusted in one place.

// What a value of the kind is: constructible from zeroes, plain old data,
// trivially destructible, hashable.
FPropertyFlags ValueTypeTraits(EPropertyKind Kind);

// The parameter's passing as written: "T", "const T" or "const T*", "const T&", "T&".
EParamPass PassOf(const FTypeExpr& Type);
FPropertyFlags PassFlags(EParamPass Pass, EPropertyKind Kind);

// Flags a container property hands down to an element of the given kind.
FPropertyFlags FlagsForElement(FPropertyFlags ContainerFlags, EPropertyKind ContainerKind, EPropertyKind ElementKind);

bool IsContainerKind(EPropertyKind Kind);
bool IsObjectReferenceKind(EPropertyKind Kind); // Object, WeakObject, LazyObject, SoftObject
bool IsBlueprintExposable(EPropertyKind Kind);
