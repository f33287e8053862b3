#pragma once

#include "Model.h"

// The tables that decide flags from how a parameter is passed and from a
// property's container. Kept together so that they can be adjusted in one place.

// The parameter's passing as written: "T", "const T" or "const T*", "const T&", "T&".
EParamPass PassOf(const FTypeExpr& Type);
FPropertyFlags PassFlags(EParamPass Pass, EPropertyKind Kind);

// Hands a container property's flags down to its elements (a map's key and value).
void HandFlagsToElements(FProperty& Container);
