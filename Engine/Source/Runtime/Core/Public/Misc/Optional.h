/*
 * Keeps a value that may be absent inside the object itself, with no heap allocation: copying,
 * assignment and destruction work through Emplace and Reset, which alone change the flag, so it is
 * true only while a T lives in the storage.
 */
#pragma once

#include "CoreTypes.h"
#include <new>
#include <utility>

// An optional value laid out as the value's storage followed by a set flag,
// so that reflection reaches both knowing only the value's size.
template <typename T>
class TOptional
{
public:
	TOptional() = default;
	TOptional(const T& InValue) { Emplace(InValue); }
	TOptional(T&& InValue) { Emplace(std::move(InValue)); }
	TOptional(const TOptional& Other)
	{
		if (Other.bIsSet) Emplace(Other.GetValue());
	}
	TOptional& operator=(const TOptional& Other)
	{
		// Without this test, assigning an optional to itself would reset it and then find nothing
		// to copy.
		if (this != &Other)
		{
			Reset();
			if (Other.bIsSet) Emplace(Other.GetValue());
		}
		return *this;
	}
	~TOptional() { Reset(); }

	template <typename... ArgTypes>
	T& Emplace(ArgTypes&&... Args)
	{
		Reset();
		T* Value = new (Storage) T(std::forward<ArgTypes>(Args)...);
		// Set only once the constructor has returned: if that throws, the optional stays unset and
		// Reset destroys nothing.
		bIsSet = true;
		return *Value;
	}
	void Reset()
	{
		if (bIsSet)
		{
			GetValue().~T();
			bIsSet = false;
		}
	}
	bool IsSet() const { return bIsSet; }
	T& GetValue()
	{
		checkf(bIsSet, "It is an error to call GetValue() on an unset TOptional");
		return *reinterpret_cast<T*>(Storage);
	}
	const T& GetValue() const
	{
		checkf(bIsSet, "It is an error to call GetValue() on an unset TOptional");
		return *reinterpret_cast<const T*>(Storage);
	}
	const T& Get(const T& DefaultValue) const { return bIsSet ? GetValue() : DefaultValue; }

private:
	alignas(T) uint8 Storage[sizeof(T)];
	bool bIsSet = false;
};
