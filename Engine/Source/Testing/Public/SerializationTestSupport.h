#pragma once

// Saving and loading through the property system, as the editor saves content:
// the saved form of an object or a structure value, the names of the properties
// it holds, and loads that check that nothing was skipped or refused.
#include "ReflectionTestSupport.h"

namespace ReflectionTest
{
	// Object's saved form: in full, or where it differs from what a new object of its
	// class holds; expecting no errors.
	TArray<uint8> SaveObject(UObject* Object, bool bDoDelta = false);
	// A structure value's saved form, in full, expecting no errors.
	TArray<uint8> SaveStruct(const UScriptStruct* Struct, const void* Value);

	// The properties a saved form holds, in the order saved; an element of a fixed array as "Name[Index]".
	TArray<FString> SavedPropertyNames(const TArray<uint8>& Bytes);

	// Loads a saved form into Object, or into Value of Struct, expecting neither warnings nor errors.
	void LoadObject(UObject* Object, const TArray<uint8>& Bytes);
	void LoadStruct(const UScriptStruct* Struct, void* Value, const TArray<uint8>& Bytes);
}
