#pragma once

#include "Model.h"

// What a value of the kind is: constructible from zeroes, plain old data,
// trivially destructible, hashable.
FPropertyFlags ValueTypeTraits(EPropertyKind Kind);

bool IsContainerKind(EPropertyKind Kind);
bool IsObjectReferenceKind(EPropertyKind Kind); // Object, WeakObject, LazyObject, SoftObject
bool IsBlueprintExposable(EPropertyKind Kind);

// The type that a property's row in its owner's table refers to: the
// structure, enumeration, delegate signature or class it holds; null for none.
const FTypeDecl* RowTypeOf(const FProperty& Property);
// Whether its row refers to a bit setter of its own instead: a bit field's does.
bool HasBitSetter(const FProperty& Property);

// The most distinct types (bit setters included) that the rows of one owner can
// refer to: the registry indexes them in 16 bits, and the last value means none.
inline constexpr size_t MaxRowTypes = 65535;
