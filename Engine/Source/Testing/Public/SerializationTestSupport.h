#pragma once

// Saving and loading through the property system, as the editor saves content:
// the saved form of an object or a structure value, the names of the properties
// it holds, and loads that check that nothing was skipped or refused.
#include "ReflectionTestSupport.h"
#include "Serialization/ObjectReader.h"
#include "Serialization/ObjectWriter.h"
#include "Serialization/PropertyTag.h"

namespace ReflectionTest
{
	// Object's saved form: in full, or where it differs from its class's defaults.
	inline TArray<uint8> SaveObject(UObject* Object, bool bDoDelta = false)
	{
		TArray<uint8> Bytes;
		FObjectWriter Writer(Object, Bytes, bDoDelta);
		return Bytes;
	}

	// A structure value's saved form, in full.
	inline TArray<uint8> SaveStruct(const UScriptStruct* Struct, const void* Value)
	{
		TArray<uint8> Bytes;
		FMemoryWriter Writer(Bytes);
		Struct->SerializeTaggedProperties(Writer, const_cast<void*>(Value));
		return Bytes;
	}

	// The properties a saved form holds, in the order saved; an element of a fixed array as "Name[Index]".
	inline TArray<FString> SavedPropertyNames(const TArray<uint8>& Bytes)
	{
		TArray<FString> Names;
		for (const FPropertyTag& Tag : ReadPropertyTags(Bytes)) Names.Add(Tag.ArrayIndex ? FString::Printf("%s[%d]", *Tag.Name, Tag.ArrayIndex) : Tag.Name);
		return Names;
	}

	inline void ExpectCleanLoad(const FArchive& Reader)
	{
		EXPECT_FALSE(Reader.IsError());
		for (const FString& Warning : Reader.GetWarnings()) ADD_FAILURE() << "warning: " << *Warning;
		for (const FString& Error : Reader.GetErrors()) ADD_FAILURE() << "error: " << *Error;
	}

	// Loads a saved form into Object, expecting neither warnings nor errors.
	inline void LoadObject(UObject* Object, const TArray<uint8>& Bytes)
	{
		FObjectReader Reader(Object, Bytes);
		ExpectCleanLoad(Reader);
	}

	// Loads a structure's saved form into Value, expecting neither warnings nor errors.
	inline void LoadStruct(const UScriptStruct* Struct, void* Value, const TArray<uint8>& Bytes)
	{
		FMemoryReader Reader(Bytes);
		Struct->SerializeTaggedProperties(Reader, Value);
		ExpectCleanLoad(Reader);
	}
}
