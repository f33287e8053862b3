/*
 * Manages the raw storage of an array whose element size and alignment come with each call, so a
 * caller must pass the same ones every time. Capacity changes go through ResizeTo, which carries
 * elements over as plain bytes; no constructor or destructor runs here.
 */
#include "Containers/ScriptArray.h"

int32 FScriptArray::Add(int32 Count, int32 ElementSize, uint32 Alignment)
{
	check(Count >= 0);
	const int32 OldNum = ArrayNum;
	if (OldNum + Count > ArrayMax)
	{
		// Grow geometrically so that repeated adds stay linear overall.
		const int32 Wanted = OldNum + Count;
		// Needing 5 elements allocates 7, needing 10 allocates 15; up to 4 allocates 4.
		ResizeTo(Wanted > 4 ? Wanted + Wanted / 2 : 4, ElementSize, Alignment);
	}
	ArrayNum += Count;
	return OldNum;
}

void FScriptArray::Insert(int32 Index, int32 Count, int32 ElementSize, uint32 Alignment)
{
	check(Index >= 0 && Index <= ArrayNum);
	// An array without storage must not reach Memmove, even for zero bytes.
	if (Count == 0) return;
	const int32 OldNum = Add(Count, ElementSize, Alignment);
	uint8* Bytes = static_cast<uint8*>(Data);
	// Add may have moved the storage, so Data is read after it. The ranges can overlap, hence
	// Memmove.
	FMemory::Memmove(
		Bytes + SIZE_T(Index + Count) * ElementSize, Bytes + SIZE_T(Index) * ElementSize, SIZE_T(OldNum - Index) * ElementSize);
}

void FScriptArray::Empty(int32 Slack, int32 ElementSize, uint32 Alignment)
{
	// Cleared first so that ResizeTo copies nothing.
	ArrayNum = 0;
	if (Slack != ArrayMax) ResizeTo(Slack, ElementSize, Alignment);
}

void FScriptArray::Reserve(int32 Count, int32 ElementSize, uint32 Alignment)
{
	if (Count > ArrayMax) ResizeTo(Count, ElementSize, Alignment);
}

void FScriptArray::MoveAssign(FScriptArray& Other)
{
	// Frees memory only: elements must already be destroyed, and Other must be a different array.
	FMemory::Free(Data);
	Data = Other.Data;
	ArrayNum = Other.ArrayNum;
	ArrayMax = Other.ArrayMax;
	Other.Data = nullptr;
	Other.ArrayNum = Other.ArrayMax = 0;
}

void FScriptArray::ResizeTo(int32 NewMax, int32 ElementSize, uint32 Alignment)
{
	void* NewData = NewMax > 0 ? FMemory::Malloc(SIZE_T(NewMax) * ElementSize, Alignment) : nullptr;
	if (ArrayNum > 0) FMemory::Memcpy(NewData, Data, SIZE_T(ArrayNum) * ElementSize);
	FMemory::Free(Data);
	Data = NewData;
	ArrayMax = NewMax;
}
