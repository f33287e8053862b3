#pragma once

#include "UObject/UnrealType.h"

// A value owned by a scope: one value of a property (one element), such as the
// element of a set being read before it is added or the copy that an import
// works on, so that bad text leaves the original as it was; or the properties of
// a function or class as one record, such as a call's parameters. It starts with
// its defaults, or as a copy of another value of the same type.
class COREUOBJECT_API FScratchValue
{
public:
	explicit FScratchValue(const FProperty* InProperty, const void* CopyOf = nullptr);
	explicit FScratchValue(const UStruct* InRecord, const void* CopyOf = nullptr);
	FScratchValue(FScratchValue&& Other);
	~FScratchValue();
	FScratchValue(const FScratchValue&) = delete;
	FScratchValue& operator=(const FScratchValue&) = delete;
	FScratchValue& operator=(FScratchValue&&) = delete;

	// Null for a record without properties.
	void* Get() const { return Data; }

private:
	const FProperty* Property = nullptr;
	const UStruct* Record = nullptr;
	void* Data = nullptr;
};
