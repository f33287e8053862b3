#pragma once

#include "Serialization/MemoryReader.h"
#include "UObject/Object.h"

// Loads what an object writer saved into an object of the same class (or one
// whose properties have changed since): GetWarnings() and GetErrors() then tell
// what was skipped or could not be taken, and left as it was. Data that is not
// whole changes nothing, and sets the error flag.
class FObjectReader : public FMemoryReader
{
public:
	FObjectReader(UObject* Object, const TArray<uint8>& Bytes) : FMemoryReader(Bytes) { Object->Serialize(*this); }
};
