#pragma once

#include "UObject/UnrealType.h"

class FJsonWriter;

// Property values as the dump shows defaults: numbers, bools and strings as
// themselves, enumerations by entry name, object references by path,
// containers as arrays (maps as [key, value] pairs), structures as objects.

// The value of Property inside Container; an array for a fixed array.
void ExportPropertyValue(FJsonWriter& Writer, const FProperty* Property, const void* Container);

// The value of Property inside Container in the engine's text form, as a pasted
// value reads; a fixed array as (A,B,C).
FString ExportPropertyText(const FProperty* Property, const void* Container);
