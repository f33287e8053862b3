#pragma once

#include "UObject/CodeGen.h"

// Builds Owner's properties from their table entries and appends them to its
// own properties in order.
void ConstructFProperties(UStruct* Owner, const UECodeGen_Private::FPropertyParams* Params, int32 NumParams);
