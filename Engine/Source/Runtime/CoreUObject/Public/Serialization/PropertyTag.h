#pragma once

#include "Serialization/Archive.h"

// The head of one saved property value: the property's name and type, the
// element of a fixed array it is, and the size of the value that follows. A list
// of tags ends with one named "None".
struct FPropertyTag
{
	FString Name;
	// The kind of property with what it holds: "IntProperty", "StructProperty(FixtureRow)",
	// "ArrayProperty(EnumProperty(EFixtureColor))".
	FString Type;
	int32 ArrayIndex = 0;
	int32 Size = 0;

	bool IsEnd() const { return Name == "None"; }
	// The end tag is only a name.
	friend COREUOBJECT_API FArchive& operator<<(FArchive& Ar, FPropertyTag& Tag);
};

// The tags of a saved object or structure, at its top level, in order.
COREUOBJECT_API TArray<FPropertyTag> ReadPropertyTags(const TArray<uint8>& Bytes);
