#pragma once

#include "Model.h"

// What a value of the kind is: constructible from zeroes, plain old data,
// trivially destructible, hashable.
FPropertyFlags ValueTypeTraits(EPropertyKind Kind);

bool IsContainerKind(EPropertyKind Kind);
bool IsObjectReferenceKind(EPropertyKind Kind); // Object, WeakObject, LazyObject, SoftObject
bool IsBlueprintExposable(EPropertyKind Kind);
