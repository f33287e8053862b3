#pragma once

#include "Serialization/Archive.h"

// Appends what is saved to a byte array.
class CORE_API FMemoryWriter : public FArchive
{
public:
	explicit FMemoryWriter(TArray<uint8>& InBytes) : FArchive(false), Bytes(InBytes) {}

	void Serialize(void* Data, int64 Num) override;
	int64 Tell() const override { return Bytes.Num(); }
	int64 TotalSize() const override { return Bytes.Num(); }

private:
	TArray<uint8>& Bytes;
};
