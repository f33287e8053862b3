#pragma once

#include "UObject/UnrealType.h"

// One default value of a property (one element), for as long as the scope needs
// it: the element of a set or map being read before it is added, the copy that
// an import works on so that bad text leaves the original as it was.
class FScratchValue
{
public:
	explicit FScratchValue(const FProperty* InProperty)
		: Property(InProperty), Data(FMemory::MallocZeroed(SIZE_T(InProperty->ElementSize), uint32(InProperty->Alignment)))
	{
		Property->InitializeSingleValue(Data);
	}
	~FScratchValue()
	{
		Property->DestroySingleValue(Data);
		FMemory::Free(Data);
	}
	FScratchValue(const FScratchValue&) = delete;
	FScratchValue& operator=(const FScratchValue&) = delete;

	void* Get() const { return Data; }

private:
	const FProperty* Property;
	void* Data;
};
