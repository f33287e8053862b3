/*
 * Saves objects and structures to bytes and loads them back for tests, failing the test when an
 * archive reports an error or a warning.
 */
#include "SerializationTestSupport.h"
#include "Serialization/ObjectReader.h"
#include "Serialization/ObjectWriter.h"
#include "Serialization/PropertyTag.h"

namespace ReflectionTest
{
	namespace
	{
		void ExpectClean(const FArchive& Archive)
		{
			EXPECT_FALSE(Archive.IsError());
			for (const FString& Warning : Archive.GetWarnings()) ADD_FAILURE() << "warning: " << Warning.View();
			for (const FString& Error : Archive.GetErrors()) ADD_FAILURE() << "error: " << Error.View();
		}
	}

	TArray<uint8> SaveObject(UObject* Object, bool bDoDelta)
	{
		TArray<uint8> Bytes;
		FObjectWriter Writer(Object, Bytes, bDoDelta);
		ExpectClean(Writer);
		return Bytes;
	}

	TArray<uint8> SaveStruct(const UScriptStruct* Struct, const void* Value)
	{
		TArray<uint8> Bytes;
		FMemoryWriter Writer(Bytes);
		// One function serves both directions, so it takes a writable pointer; with a writing
		// archive the value is read.
		Struct->SerializeTaggedProperties(Writer, const_cast<void*>(Value));
		ExpectClean(Writer);
		return Bytes;
	}

	TArray<FString> SavedPropertyNames(const TArray<uint8>& Bytes)
	{
		TArray<FString> Names;
		// Index 0 is left off, so saved elements 0 and 2 of an array "Slots" are listed as "Slots"
		// and "Slots[2]".
		for (const FPropertyTag& Tag : ReadPropertyTags(Bytes))
			Names.Add(Tag.ArrayIndex ? FString::Printf("%s[%d]", *Tag.Name, Tag.ArrayIndex) : Tag.Name);
		return Names;
	}

	void LoadObject(UObject* Object, const TArray<uint8>& Bytes)
	{
		FObjectReader Reader(Object, Bytes);
		// The check follows construction directly because the reader's constructor does the
		// loading.
		ExpectClean(Reader);
	}

	void LoadStruct(const UScriptStruct* Struct, void* Value, const TArray<uint8>& Bytes)
	{
		FMemoryReader Reader(Bytes);
		Struct->SerializeTaggedProperties(Reader, Value);
		ExpectClean(Reader);
	}
}
