/*
 * Hands out aligned blocks from posix_memalign, which std::free releases.
 */
#include "HAL/UnrealMemory.h"
#include <cstdlib>
#include <new>

void* FMemory::Malloc(SIZE_T Size, uint32 Alignment)
{
	void* Ptr = nullptr;
	// A size of 0 asks for 1 byte; an alignment of 8 becomes 16.
	if (posix_memalign(&Ptr, Alignment < 16 ? 16 : Alignment, Size ? Size : 1) != 0) throw std::bad_alloc();
	return Ptr;
}

void FMemory::Free(void* Ptr)
{
	std::free(Ptr);
}

void* FMemory::MallocZeroed(SIZE_T Size, uint32 Alignment)
{
	void* Ptr = Malloc(Size, Alignment);
	Memzero(Ptr, Size);
	return Ptr;
}
