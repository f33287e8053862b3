/*
 * Raw memory for the containers: allocation and release are declared for Core to define, while the
 * byte operations forward straight to the C library.
 */
#pragma once

#include "CoreTypes.h"
#include <cstring>

struct CORE_API FMemory
{
	static void* Malloc(SIZE_T Size, uint32 Alignment = 16);
	static void Free(void* Ptr);
	static void* MallocZeroed(SIZE_T Size, uint32 Alignment = 16);

	static void Memzero(void* Dest, SIZE_T Size) { std::memset(Dest, 0, Size); }
	/* The two ranges must not overlap; shifting elements within one block, as FScriptArray::Remove
	   does, needs Memmove. */
	static void Memcpy(void* Dest, const void* Src, SIZE_T Size) { std::memcpy(Dest, Src, Size); }
	static void Memmove(void* Dest, const void* Src, SIZE_T Size) { std::memmove(Dest, Src, Size); }
	static int32 Memcmp(const void* A, const void* B, SIZE_T Size) { return std::memcmp(A, B, Size); }
};
