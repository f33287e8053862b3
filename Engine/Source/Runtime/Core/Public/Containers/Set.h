/*
 * Typed elements are constructed, compared and destroyed here, while the untyped FScriptSet keeps
 * their storage, hashes and buckets. An insertion builds the element in uncommitted room at the
 * end, searches for its key, and then either moves it over the existing element or commits it.
 * Removal and emptying run destructors before the untyped set drops the bytes. Elements lie side
 * by side, so iteration is a plain pointer walk.
 */
#pragma once

#include "Containers/ScriptSet.h"
#include "Templates/TypeHash.h"
#include <new>
#include <type_traits>
#include <utility>

template <typename T>
struct DefaultKeyFuncs
{
	using KeyType = T;
	static const T& GetKey(const T& Element) { return Element; }
};

// A hash set laid out as FScriptSet. KeyFuncs picks the part of an element that
// identifies it (the element itself for sets, the key of a pair for maps).
template <typename ElementType, typename KeyFuncs = DefaultKeyFuncs<ElementType>>
class TSet
{
public:
	using KeyType = typename KeyFuncs::KeyType;
	static constexpr FScriptSetLayout Layout{int32(sizeof(ElementType)), uint32(alignof(ElementType))};

	TSet() = default;
	TSet(std::initializer_list<ElementType> Items)
	{
		for (const ElementType& Item : Items) Add(Item);
	}
	// FScriptSet cannot be copied, so each element is added again, which also builds fresh
	// buckets.
	TSet(const TSet& Other)
	{
		for (const ElementType& Item : Other) Add(Item);
	}
	TSet& operator=(const TSet& Other)
	{
		// Without this test, assigning a set to itself would empty it before the copy.
		if (this != &Other)
		{
			Empty();
			for (const ElementType& Item : Other) Add(Item);
		}
		return *this;
	}
	~TSet() { DestructAll(); }

	int32 Num() const { return Set.Num(); }
	bool IsEmpty() const { return Num() == 0; }

	// Adds the element, replacing an element with the same key.
	ElementType& Add(const ElementType& Item) { return Emplace(Item); }
	ElementType& Add(ElementType&& Item) { return Emplace(std::move(Item)); }
	template <typename... ArgTypes>
	ElementType& Emplace(ArgTypes&&... Args)
	{
		// The key can only be read from a finished element, since Args may be whatever its
		// constructor takes; hence it is built first and looked up after.
		const int32 Index = Set.AddUninitialized(Layout);
		ElementType* Element = new (Set.GetData(Index, Layout)) ElementType(std::forward<ArgTypes>(Args)...);
		const KeyType& Key = KeyFuncs::GetKey(*Element);
		const uint32 Hash = GetTypeHash(Key);
		const int32 Existing = Set.FindIndex(Hash, Layout,
			[&](const void* Other) { return Other != Element && KeyFuncs::GetKey(*static_cast<const ElementType*>(Other)) == Key; });
		if (Existing >= 0)
		{
			// The old element keeps its index: with A and B stored, adding A again builds it at
			// index 2, moves it to index 0 and drops index 2, leaving Num at 2.
			ElementType* Old = At(Existing);
			*Old = std::move(*Element);
			// A moved-from element is still alive and must be destroyed before its room is given
			// up.
			Element->~ElementType();
			Set.RemoveUncommitted(Index, Layout);
			return *Old;
		}
		// Commit may rebuild the buckets but does not move elements, so Element is still valid to
		// return.
		Set.Commit(Index, Hash);
		return *Element;
	}

	ElementType* Find(const KeyType& Key)
	{
		const int32 Index = IndexOf(Key);
		return Index >= 0 ? At(Index) : nullptr;
	}
	const ElementType* Find(const KeyType& Key) const { return const_cast<TSet*>(this)->Find(Key); }
	bool Contains(const KeyType& Key) const { return IndexOf(Key) >= 0; }
	// The last element takes the place of the removed one.
	int32 Remove(const KeyType& Key)
	{
		const int32 Index = IndexOf(Key);
		if (Index < 0) return 0;
		// The destructor has to run first, because RemoveAt copies the last element's bytes over
		// this place without any assignment.
		At(Index)->~ElementType();
		Set.RemoveAt(Index, Layout);
		return 1;
	}
	void Empty()
	{
		DestructAll();
		Set.Empty(Layout);
	}
	void Reserve(int32 Count) { Set.Reserve(Count, Layout); }

	// With no elements there may be no storage, so begin and end are then both null and a loop
	// ends at once.
	ElementType* begin() { return Num() ? At(0) : nullptr; }
	ElementType* end() { return begin() + Num(); }
	const ElementType* begin() const { return const_cast<TSet*>(this)->begin(); }
	const ElementType* end() const { return const_cast<TSet*>(this)->end(); }

private:
	ElementType* At(int32 Index) { return static_cast<ElementType*>(Set.GetData(Index, Layout)); }
	// Keys that compare equal must also hash equal: FindIndex walks a single bucket and compares
	// hashes before it asks for ==.
	int32 IndexOf(const KeyType& Key) const
	{
		return Set.FindIndex(GetTypeHash(Key), Layout,
			[&](const void* Element) { return KeyFuncs::GetKey(*static_cast<const ElementType*>(Element)) == Key; });
	}
	// Leaves Num unchanged, so the caller must drop the storage next or the elements would be
	// destroyed twice.
	void DestructAll()
	{
		if constexpr (!std::is_trivially_destructible_v<ElementType>)
		{
			for (ElementType& Element : *this) Element.~ElementType();
		}
	}

	FScriptSet Set;
};
