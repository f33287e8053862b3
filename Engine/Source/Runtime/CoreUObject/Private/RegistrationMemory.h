#pragma once

#include "CoreMinimal.h"

// The memory of what registration makes of one batch of modules: the property
// records, the type objects and the class default objects, packed in one block
// sized up front from HeaderTool's counts instead of an allocation each.
// Nothing in it is freed: types and their default objects live until the
// process ends.
//
// Only the thread that registers the batch takes objects from it, while the
// batch is registered; what the counts did not foresee, and what other threads
// make meanwhile, comes from the heap.
class FRegistrationMemory
{
public:
	FRegistrationMemory(SIZE_T InRecordBytes, SIZE_T ObjectBytes);
	~FRegistrationMemory();
	FRegistrationMemory(const FRegistrationMemory&) = delete;
	FRegistrationMemory& operator=(const FRegistrationMemory&) = delete;

	// The part of the block for the property records.
	void* Records() const { return Block; }

	// What an object of Size takes of a block.
	static constexpr SIZE_T ObjectBytes(SIZE_T Size) { return (Size + ObjectAlignment - 1) & ~(ObjectAlignment - 1); }
	// Zero-filled memory for an object from the block of the batch this thread
	// registers; null when there is none or it has no room.
	static void* AllocateObject(SIZE_T Size, SIZE_T Alignment);

private:
	static constexpr SIZE_T ObjectAlignment = 16;

	FRegistrationMemory* Enclosing = nullptr;
	uint8* Block = nullptr;
	uint8* Cursor = nullptr;
	uint8* End = nullptr;
};
