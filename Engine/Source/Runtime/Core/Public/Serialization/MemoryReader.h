#pragma once

#include "Serialization/Archive.h"

// Reads what a memory writer saved, never past the end of its bytes.
class CORE_API FMemoryReader : public FArchive
{
public:
	explicit FMemoryReader(const TArray<uint8>& InBytes) : FMemoryReader(InBytes.GetData(), InBytes.Num()) {}
	FMemoryReader(const uint8* InData, int64 InNum) : FArchive(true), Data(InData), Num(InNum) {}

	void Serialize(void* Out, int64 Count) override;
	int64 Tell() const override { return Offset; }
	int64 TotalSize() const override { return Num; }

private:
	const uint8* Data;
	int64 Num;
	int64 Offset = 0;
};
