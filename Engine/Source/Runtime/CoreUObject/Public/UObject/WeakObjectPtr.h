#pragma once

#include "UObject/Object.h"

// A reference that does not keep its object alive and reads as null once the
// object is gone: it holds the object's registry slot and that slot's serial number.
struct COREUOBJECT_API FWeakObjectPtr
{
	FWeakObjectPtr() = default;
	FWeakObjectPtr(const UObject* Object) { *this = Object; }
	FWeakObjectPtr& operator=(const UObject* Object);

	UObject* Get() const;
	bool IsValid() const { return Get() != nullptr; }
	bool IsStale() const { return ObjectSerialNumber != 0 && Get() == nullptr; }
	void Reset() { ObjectIndex = ObjectSerialNumber = 0; }
	bool operator==(const FWeakObjectPtr& Other) const
	{
		return ObjectIndex == Other.ObjectIndex && ObjectSerialNumber == Other.ObjectSerialNumber;
	}
	friend uint32 GetTypeHash(const FWeakObjectPtr& Ptr) { return uint32(Ptr.ObjectIndex) ^ uint32(Ptr.ObjectSerialNumber); }

private:
	int32 ObjectIndex = 0;
	int32 ObjectSerialNumber = 0;
};

template <typename T>
struct TWeakObjectPtr : public FWeakObjectPtr
{
	TWeakObjectPtr() = default;
	TWeakObjectPtr(const T* Object) : FWeakObjectPtr(reinterpret_cast<const UObject*>(Object)) {}
	T* Get() const { return reinterpret_cast<T*>(FWeakObjectPtr::Get()); }
	T* operator->() const { return Get(); }
	explicit operator bool() const { return IsValid(); }
};
