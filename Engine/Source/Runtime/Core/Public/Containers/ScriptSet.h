#pragma once

#include "Containers/ScriptArray.h"

struct FScriptSetLayout
{
	int32 Size = 0;
	uint32 Alignment = 1;
};

// The untyped hash set that every TSet and TMap is laid out as: elements lie
// densely in insertion order, each with its hash and the index of the next
// element of its bucket; a removal moves the last element into the gap. Typed
// sets and reflection drive it alike, handing in the hashing and comparison of
// their elements.
class FScriptSet
{
public:
	FScriptSet() = default;
	FScriptSet(const FScriptSet&) = delete;
	FScriptSet& operator=(const FScriptSet&) = delete;

	int32 Num() const { return Elements.Num(); }
	void* GetData(int32 Index, const FScriptSetLayout& Layout)
	{
		return static_cast<uint8*>(Elements.GetData()) + SIZE_T(Index) * Layout.Size;
	}
	const void* GetData(int32 Index, const FScriptSetLayout& Layout) const
	{
		return static_cast<const uint8*>(Elements.GetData()) + SIZE_T(Index) * Layout.Size;
	}

	// Index of the element whose hash is Hash and for which Matches(element) holds, or -1.
	template <typename MatchesType>
	int32 FindIndex(uint32 Hash, const FScriptSetLayout& Layout, MatchesType&& Matches) const
	{
		if (Buckets.Num() == 0) return -1;
		for (int32 Index = BucketHead(Hash); Index >= 0; Index = Link(Index).Next)
		{
			if (Link(Index).Hash == Hash && Matches(GetData(Index, Layout))) return Index;
		}
		return -1;
	}

	// Appends room for one element; construct it there, then call Commit with its hash.
	int32 AddUninitialized(const FScriptSetLayout& Layout)
	{
		Links.Add(1, sizeof(FLink), alignof(FLink));
		return Elements.Add(1, Layout.Size, Layout.Alignment);
	}
	void Commit(int32 Index, uint32 Hash)
	{
		Link(Index).Hash = Hash;
		if (Num() > Buckets.Num()) Rebuild(Num());
		else LinkIntoBucket(Index);
	}
	// Removes an element already destroyed; the last element takes its place, so
	// that nothing else moves and no bucket but the two concerned changes.
	void RemoveAt(int32 Index, const FScriptSetLayout& Layout)
	{
		*FindReference(Index) = Link(Index).Next;
		const int32 Last = Num() - 1;
		if (Index != Last)
		{
			*FindReference(Last) = Index;
			FMemory::Memcpy(GetData(Index, Layout), GetData(Last, Layout), SIZE_T(Layout.Size));
			Link(Index) = Link(Last);
		}
		RemoveUncommitted(Last, Layout);
	}
	// Drops the last element, added but never committed (and already destroyed).
	void RemoveUncommitted(int32 Index, const FScriptSetLayout& Layout)
	{
		check(Index == Num() - 1);
		Elements.Remove(Index, 1, Layout.Size);
		Links.Remove(Index, 1, sizeof(FLink));
	}
	// Makes room for Count elements without growing again.
	void Reserve(int32 Count, const FScriptSetLayout& Layout)
	{
		Elements.Reserve(Count, Layout.Size, Layout.Alignment);
		Links.Reserve(Count, sizeof(FLink), alignof(FLink));
		if (Count > Buckets.Num()) Rebuild(Count);
	}
	// Forgets every (already destroyed) element.
	void Empty(const FScriptSetLayout& Layout)
	{
		Elements.Empty(0, Layout.Size, Layout.Alignment);
		Links.Empty(0, sizeof(FLink), alignof(FLink));
		Buckets.Empty(0, sizeof(int32), alignof(int32));
	}

private:
	struct FLink
	{
		uint32 Hash;
		int32 Next;
	};
	FLink& Link(int32 Index) { return static_cast<FLink*>(Links.GetData())[Index]; }
	const FLink& Link(int32 Index) const { return static_cast<const FLink*>(Links.GetData())[Index]; }
	int32* BucketData() { return static_cast<int32*>(Buckets.GetData()); }
	// Keys often differ only in their high bits (multiples of a power of two, shifted
	// identifiers): each bit of the hash is mixed into the low ones that pick the bucket.
	static uint32 Spread(uint32 Hash)
	{
		Hash ^= Hash >> 16;
		Hash *= 0x85ebca6bu;
		Hash ^= Hash >> 13;
		Hash *= 0xc2b2ae35u;
		return Hash ^ (Hash >> 16);
	}
	uint32 BucketOf(uint32 Hash) const { return Spread(Hash) & uint32(Buckets.Num() - 1); }
	int32 BucketHead(uint32 Hash) const { return static_cast<const int32*>(Buckets.GetData())[BucketOf(Hash)]; }

	// The bucket head or link that holds Index.
	int32* FindReference(int32 Index)
	{
		int32* Reference = &BucketData()[BucketOf(Link(Index).Hash)];
		while (*Reference != Index) Reference = &Link(*Reference).Next;
		return Reference;
	}
	void LinkIntoBucket(int32 Index)
	{
		int32& Head = BucketData()[BucketOf(Link(Index).Hash)];
		Link(Index).Next = Head;
		Head = Index;
	}
	void Rebuild(int32 MinBuckets)
	{
		int32 BucketCount = 8;
		while (BucketCount < MinBuckets) BucketCount *= 2;
		Buckets.Empty(BucketCount, sizeof(int32), alignof(int32));
		Buckets.Add(BucketCount, sizeof(int32), alignof(int32));
		for (int32 Bucket = 0; Bucket < BucketCount; ++Bucket) BucketData()[Bucket] = -1;
		for (int32 Index = 0; Index < Num(); ++Index) LinkIntoBucket(Index);
	}

	FScriptArray Elements;
	FScriptArray Links;
	FScriptArray Buckets;
};
