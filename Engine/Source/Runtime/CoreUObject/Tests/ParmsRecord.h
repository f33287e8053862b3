#pragma once

#include "UObject/UnrealType.h"

// A parameter record of a function built from its reflected parameters, the way
// a script caller builds one: default values, reached by parameter name.
class FParmsRecord
{
public:
	explicit FParmsRecord(const UFunction* InFunction)
		: Function(InFunction), Memory(FMemory::MallocZeroed(SIZE_T(InFunction->ParmsSize), uint32(InFunction->GetMinAlignment())))
	{
		Function->InitializeProperties(Memory);
	}
	~FParmsRecord()
	{
		Function->DestroyProperties(Memory);
		FMemory::Free(Memory);
	}
	FParmsRecord(const FParmsRecord&) = delete;
	FParmsRecord& operator=(const FParmsRecord&) = delete;

	void* Data() const { return Memory; }
	template <typename T>
	T& Get(FName Name) const
	{
		return Param<T>(Function, Memory, Name);
	}

	// A parameter inside any record of Function, such as the one a script body receives.
	template <typename T>
	static T& Param(const UFunction* Function, void* Parms, FName Name)
	{
		const FProperty* Property = Function->FindPropertyByName(Name);
		checkf(Property && Property->ElementSize == int32(sizeof(T)), "%s has no parameter %s of that size", *Function->GetName(),
			Name.GetChars());
		return *Property->ContainerPtrToValuePtr<T>(Parms);
	}

private:
	const UFunction* Function;
	void* Memory;
};
