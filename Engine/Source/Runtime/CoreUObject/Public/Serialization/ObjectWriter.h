#pragma once

#include "Serialization/MemoryWriter.h"
#include "UObject/Object.h"

// Saves an object's properties to bytes: where they differ from its defaults (its
// class's default object), or in full. Transient and SkipSerialization properties
// are left out; instanced sub-objects are saved inline.
class FObjectWriter : public FMemoryWriter
{
public:
	FObjectWriter(UObject* Object, TArray<uint8>& Bytes, bool bDoDelta = true) : FMemoryWriter(Bytes)
	{
		ArNoDelta = !bDoDelta;
		Object->Serialize(*this);
	}
};
