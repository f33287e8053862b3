/*
 * Keeps one temporary value in zeroed memory of its own, either a single element of a property or
 * a whole record of a structure, and destroys it before freeing the memory. Property, when set,
 * marks the first kind.
 */
#include "UObject/ScratchValue.h"
#include "UObject/Class.h"

FScratchValue::FScratchValue(const FProperty* InProperty, const void* CopyOf)
	: Property(InProperty), Data(FMemory::MallocZeroed(SIZE_T(InProperty->ElementSize), uint32(InProperty->Alignment)))
{
	// Initialised before the copy, which assigns to a live value.
	Property->InitializeSingleValue(Data);
	if (CopyOf) Property->CopySingleValue(Data, CopyOf);
}

FScratchValue::FScratchValue(const UStruct* InRecord, const void* CopyOf) : Record(InRecord)
{
	if (Record->GetPropertiesSize() == 0) return;
	Data = FMemory::MallocZeroed(SIZE_T(Record->GetPropertiesSize()), uint32(Record->GetMinAlignment()));
	Record->InitializeProperties(Data);
	if (!CopyOf) return;
	for (const FProperty* Member = Record->PropertyLink; Member; Member = Member->PropertyLinkNext)
		Member->CopyCompleteValue(Member->ContainerPtrToValuePtr(Data), Member->ContainerPtrToValuePtr(CopyOf));
}

// Other gives up its memory, so the value is destroyed only once.
FScratchValue::FScratchValue(FScratchValue&& Other)
	: Property(Other.Property), Record(Other.Record), Data(std::exchange(Other.Data, nullptr))
{
}

FScratchValue::~FScratchValue()
{
	if (!Data) return;
	if (Property) Property->DestroySingleValue(Data);
	else Record->DestroyProperties(Data);
	FMemory::Free(Data);
}
