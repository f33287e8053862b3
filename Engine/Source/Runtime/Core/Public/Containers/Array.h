/*
 * Puts typed elements on top of FScriptArray, which deals only in bytes. This class passes the
 * size and alignment of T, constructs elements in the slots the storage hands out, and destroys
 * them before the storage drops or frees their bytes. Growth moves elements bytewise without
 * calling their constructors, so T must not depend on its own address, and pointers, references
 * and iterators into the array go stale when it reallocates.
 */
#pragma once

#include "Containers/ScriptArray.h"
#include <initializer_list>
#include <new>
#include <type_traits>
#include <utility>

// A dynamic array laid out exactly as FScriptArray.
template <typename T>
class TArray
{
public:
	using ElementType = T;

	TArray() = default;
	TArray(std::initializer_list<T> Items)
	{
		Reserve(int32(Items.size()));
		for (const T& Item : Items) Add(Item);
	}
	TArray(const T* Items, int32 Count)
	{
		Reserve(Count);
		for (int32 Index = 0; Index < Count; ++Index) Add(Items[Index]);
	}
	TArray(const TArray& Other) { CopyFrom(Other); }
	TArray(TArray&& Other) noexcept { Storage.MoveAssign(Other.Storage); }
	~TArray() { DestructRange(0, Num()); }

	TArray& operator=(const TArray& Other)
	{
		if (this != &Other)
		{
			Empty();
			CopyFrom(Other);
		}
		return *this;
	}
	TArray& operator=(TArray&& Other) noexcept
	{
		// Moving an array onto itself would otherwise destroy its elements and free their memory.
		if (this != &Other)
		{
			// MoveAssign frees the old memory without running destructors, so they run here first.
			DestructRange(0, Num());
			Storage.MoveAssign(Other.Storage);
		}
		return *this;
	}

	int32 Num() const { return Storage.Num(); }
	int32 Max() const { return Storage.Max(); }
	bool IsEmpty() const { return Num() == 0; }
	bool IsValidIndex(int32 Index) const { return Storage.IsValidIndex(Index); }
	T* GetData() { return static_cast<T*>(Storage.GetData()); }
	const T* GetData() const { return static_cast<const T*>(Storage.GetData()); }

	T& operator[](int32 Index)
	{
		checkf(IsValidIndex(Index), "Array index out of bounds: %d from an array of size %d", Index, Num());
		return GetData()[Index];
	}
	const T& operator[](int32 Index) const
	{
		checkf(IsValidIndex(Index), "Array index out of bounds: %d from an array of size %d", Index, Num());
		return GetData()[Index];
	}
	// On an empty array the index is -1, which the bounds check rejects.
	T& Last() { return (*this)[Num() - 1]; }
	const T& Last() const { return (*this)[Num() - 1]; }

	T* begin() { return GetData(); }
	T* end() { return GetData() + Num(); }
	const T* begin() const { return GetData(); }
	const T* end() const { return GetData() + Num(); }

	template <typename... ArgTypes>
	int32 Emplace(ArgTypes&&... Args)
	{
		// The slot already counts in Num before its element is constructed.
		const int32 Index = Storage.Add(1, sizeof(T), alignof(T));
		new (GetData() + Index) T(std::forward<ArgTypes>(Args)...);
		return Index;
	}
	int32 Add(const T& Item) { return Emplace(Item); }
	int32 Add(T&& Item) { return Emplace(std::move(Item)); }
	int32 AddUnique(const T& Item)
	{
		const int32 Found = Find(Item);
		return Found >= 0 ? Found : Add(Item);
	}
	T& AddDefaulted_GetRef()
	{
		// Not GetData()[Emplace()]: the data is read first, from before the array grows.
		const int32 Index = Emplace();
		return GetData()[Index];
	}
	int32 AddDefaulted(int32 Count = 1)
	{
		const int32 Index = Storage.Add(Count, sizeof(T), alignof(T));
		for (int32 Offset = 0; Offset < Count; ++Offset) new (GetData() + Index + Offset) T();
		return Index;
	}
	int32 AddZeroed(int32 Count = 1)
	{
		// No constructor runs, so all-zero bytes must be a valid T.
		const int32 Index = Storage.Add(Count, sizeof(T), alignof(T));
		// An empty array has no storage to point at, even for nothing.
		if (Count > 0) FMemory::Memzero(GetData() + Index, SIZE_T(Count) * sizeof(T));
		return Index;
	}
	void Append(const TArray& Other)
	{
		// Reserving first means no Add below reallocates, so appending an array to itself works:
		// the loop's end is fixed before the first Add.
		Reserve(Num() + Other.Num());
		for (const T& Item : Other) Add(Item);
	}
	void Insert(const T& Item, int32 Index)
	{
		// Opens a gap of raw bytes at Index, which the copy constructor then fills. Index may
		// equal Num, which appends.
		Storage.Insert(Index, 1, sizeof(T), alignof(T));
		new (GetData() + Index) T(Item);
	}
	void RemoveAt(int32 Index, int32 Count = 1)
	{
		check(Index >= 0 && Count >= 0 && Index + Count <= Num());
		DestructRange(Index, Count);
		Storage.Remove(Index, Count, sizeof(T));
	}
	int32 Remove(const T& Item)
	{
		int32 Removed = 0;
		// Walks backwards so that a removal leaves the indices still to be visited unchanged.
		for (int32 Index = Num() - 1; Index >= 0; --Index)
		{
			if (GetData()[Index] == Item)
			{
				RemoveAt(Index);
				++Removed;
			}
		}
		return Removed;
	}
	void Empty(int32 Slack = 0)
	{
		DestructRange(0, Num());
		Storage.Empty(Slack, sizeof(T), alignof(T));
	}
	// Slack equal to the capacity makes the storage skip its resize, so the memory is kept for
	// reuse.
	void Reset() { Empty(Max()); }
	void Reserve(int32 Count) { Storage.Reserve(Count, sizeof(T), alignof(T)); }
	void SetNum(int32 NewNum)
	{
		// From 3 elements, SetNum(5) adds two value-initialised ones, zero for plain numbers;
		// SetNum(1) removes the two from index 1 on.
		if (NewNum > Num()) AddDefaulted(NewNum - Num());
		else if (NewNum < Num()) RemoveAt(NewNum, Num() - NewNum);
	}

	int32 Find(const T& Item) const
	{
		for (int32 Index = 0; Index < Num(); ++Index)
		{
			if (GetData()[Index] == Item) return Index;
		}
		return -1;
	}
	bool Contains(const T& Item) const { return Find(Item) >= 0; }
	template <typename PredicateType>
	const T* FindByPredicate(PredicateType Predicate) const
	{
		// Returns a pointer into the array, good only until the element moves or is removed.
		for (const T& Item : *this)
			if (Predicate(Item)) return &Item;
		return nullptr;
	}

	bool operator==(const TArray& Other) const
	{
		if (Num() != Other.Num()) return false;
		for (int32 Index = 0; Index < Num(); ++Index)
		{
			if (!(GetData()[Index] == Other.GetData()[Index])) return false;
		}
		return true;
	}

private:
	void CopyFrom(const TArray& Other)
	{
		Reserve(Other.Num());
		for (const T& Item : Other) Add(Item);
	}
	void DestructRange(int32 Index, int32 Count)
	{
		// Compiles to nothing for types whose destructor does no work.
		if constexpr (!std::is_trivially_destructible_v<T>)
		{
			for (int32 Offset = 0; Offset < Count; ++Offset) GetData()[Index + Offset].~T();
		}
	}

	FScriptArray Storage;
};

// Holds as long as Storage is the only data member and the class has no virtual functions.
static_assert(sizeof(TArray<int32>) == sizeof(FScriptArray), "TArray must be laid out as FScriptArray");
