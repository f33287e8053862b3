#include "ModuleRunAllocator.h"

#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <new>
#include <sys/mman.h>

namespace
{
// Address space only: pages are taken as a run first touches them, and kept
// for the next run. A run that outgrows it goes on with the ordinary allocator.
constexpr std::size_t RegionSize = std::size_t(4) << 30;
constexpr std::size_t Alignment = alignof(std::max_align_t);

char* Region = nullptr;
char* Cursor = nullptr;
thread_local bool bInRun = false;

char* ReserveRegion()
{
	void* Address = mmap(nullptr, RegionSize, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
	if (Address == MAP_FAILED)
	{
		std::fprintf(stderr, "error: cannot reserve %zu bytes of address space for module runs\n", RegionSize);
		std::abort();
	}
	return static_cast<char*>(Address);
}

bool InRegion(const void* Pointer)
{
	return Region && Pointer >= Region && Pointer < Region + RegionSize;
}

void* Allocate(std::size_t Size)
{
	Size = Size ? (Size + Alignment - 1) & ~(Alignment - 1) : Alignment;
	if (bInRun && std::size_t(Region + RegionSize - Cursor) >= Size)
	{
		void* Result = Cursor;
		Cursor += Size;
		return Result;
	}
	if (void* Result = std::malloc(Size))
	{
		return Result;
	}
	throw std::bad_alloc();
}

void Free(void* Pointer) noexcept
{
	if (!InRegion(Pointer))
	{
		std::free(Pointer);
	}
}
} // namespace

// One run at a time, on the thread that starts it.
FModuleRunAllocation::FModuleRunAllocation()
{
	if (!Region)
	{
		Region = ReserveRegion();
	}
	Cursor = Region;
	bInRun = true;
}

FModuleRunAllocation::~FModuleRunAllocation()
{
	bInRun = false;
	Cursor = Region;
}

void* operator new(std::size_t Size) { return Allocate(Size); }
void* operator new[](std::size_t Size) { return Allocate(Size); }
void operator delete(void* Pointer) noexcept { Free(Pointer); }
void operator delete[](void* Pointer) noexcept { Free(Pointer); }
void operator delete(void* Pointer, std::size_t) noexcept { Free(Pointer); }
void operator delete[](void* Pointer, std::size_t) noexcept { Free(Pointer); }
