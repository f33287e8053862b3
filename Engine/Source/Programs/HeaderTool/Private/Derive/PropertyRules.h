#pragma once

#include "Model.h"

// The tables that decide flags from how a parameter is passed and from a
// property's container. Kept together so that they can be adjusted in one place.

// The parameter's passing as written: "T", "const T" or "const T*", "const T&", "T&".
EParamPass PassOf(const FTypeExpr& Type);
FPropertyFlags PassFlags(EParamPass Pass, EPropertyKind Kind);

// Flags a container property hands down to an element of the given kind.
FPropertyFlags FlagsForElement(FPropertyFlags ContainerFlags, EPropertyKind ContainerKind, EPropertyKind ElementKind);
