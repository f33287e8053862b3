#pragma once

#include "Serialization/MemoryWriter.h"
#include "UObject/Object.h"

// Saves an object's properties to bytes: where they differ from what a new object
// of its class holds (which a load starts from), or in full. Transient and
// SkipSerialization properties are left out; instanced sub-objects are saved
// inline. A value that could not be loaded back is left out too, and GetErrors()
// names it.
class FObjectWriter : public FMemoryWriter
{
public:
	FObjectWriter(UObject* Object, TArray<uint8>& Bytes, bool bDoDelta = true) : FMemoryWriter(Bytes)
	{
		ArNoDelta = !bDoDelta;
		Object->Serialize(*this);
	}
};
