#pragma once

#include "HAL/UnrealMemory.h"

// The untyped array that every TArray is laid out as: reflection grows, shrinks
// and indexes it knowing only the element size and alignment, and leaves the
// construction and destruction of elements to the element's property.
// Elements must be trivially relocatable (moved by copying their bytes), which
// holds for every type the engine stores in arrays.
class CORE_API FScriptArray
{
public:
	FScriptArray() = default;
	FScriptArray(const FScriptArray&) = delete;
	FScriptArray& operator=(const FScriptArray&) = delete;
	~FScriptArray() { FMemory::Free(Data); }

	void* GetData() { return Data; }
	const void* GetData() const { return Data; }
	int32 Num() const { return ArrayNum; }
	int32 Max() const { return ArrayMax; }
	bool IsValidIndex(int32 Index) const { return Index >= 0 && Index < ArrayNum; }

	// Appends Count uninitialised elements and returns the index of the first.
	int32 Add(int32 Count, int32 ElementSize, uint32 Alignment);
	// Opens a gap of Count uninitialised elements at Index.
	void Insert(int32 Index, int32 Count, int32 ElementSize, uint32 Alignment);
	// Closes the gap left by Count already destroyed elements at Index. Inline,
	// so that where a caller's compiler inlines it, taking the last elements
	// off (as a stack pops them) is a subtraction; not every caller does.
	void Remove(int32 Index, int32 Count, int32 ElementSize)
	{
		check(Index >= 0 && Count >= 0 && Index + Count <= ArrayNum);
		// Nothing after them to move; with Count 0, perhaps no storage to move in.
		if (Index + Count < ArrayNum && Count > 0)
		{
			uint8* Bytes = static_cast<uint8*>(Data);
			FMemory::Memmove(Bytes + SIZE_T(Index) * ElementSize, Bytes + SIZE_T(Index + Count) * ElementSize,
				SIZE_T(ArrayNum - Index - Count) * ElementSize);
		}
		ArrayNum -= Count;
	}
	// Forgets every (already destroyed) element and keeps room for Slack.
	void Empty(int32 Slack, int32 ElementSize, uint32 Alignment);
	void Reserve(int32 Count, int32 ElementSize, uint32 Alignment);
	void MoveAssign(FScriptArray& Other);

private:
	void ResizeTo(int32 NewMax, int32 ElementSize, uint32 Alignment);

	void* Data = nullptr;
	int32 ArrayNum = 0;
	int32 ArrayMax = 0;
};
