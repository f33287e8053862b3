// Global allocation for the HeaderTool program (not the library its tests use).
//
// One run builds one model, writes its output and exits: memory it frees is
// never worth reusing. Allocation is a bump in large per-thread blocks and
// freeing does nothing, which cuts a large module's run time by a quarter to
// a third. Blocks stay linked from a global so that leak checkers see them as
// reachable. Sanitizer builds keep the ordinary allocator, which they check.

#include <atomic>
#include <cstddef>
#include <cstdlib>
#include <new>

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define VEL_SANITIZED_BUILD 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define VEL_SANITIZED_BUILD 1
#endif
#endif

#ifndef VEL_SANITIZED_BUILD
namespace
{
struct FBlock
{
	FBlock* Next;
};

constexpr std::size_t BlockSize = std::size_t(4) << 20;
constexpr std::size_t Alignment = alignof(std::max_align_t);
static_assert(sizeof(FBlock) <= Alignment);

std::atomic<FBlock*> Blocks{nullptr};
thread_local char* Cursor = nullptr;
thread_local char* BlockEnd = nullptr;

void* AllocateBlock(std::size_t Size)
{
	FBlock* Block = static_cast<FBlock*>(std::malloc(Size + Alignment));
	if (!Block)
	{
		throw std::bad_alloc();
	}
	Block->Next = Blocks.load(std::memory_order_relaxed);
	while (!Blocks.compare_exchange_weak(Block->Next, Block, std::memory_order_relaxed))
	{
	}
	return reinterpret_cast<char*>(Block) + Alignment;
}

void* Allocate(std::size_t Size)
{
	Size = Size ? (Size + Alignment - 1) & ~(Alignment - 1) : Alignment;
	if (Size > BlockSize / 8)
	{
		return AllocateBlock(Size);
	}
	if (static_cast<std::size_t>(BlockEnd - Cursor) < Size)
	{
		Cursor = static_cast<char*>(AllocateBlock(BlockSize));
		BlockEnd = Cursor + BlockSize;
	}
	void* Result = Cursor;
	Cursor += Size;
	return Result;
}
} // namespace

void* operator new(std::size_t Size) { return Allocate(Size); }
void* operator new[](std::size_t Size) { return Allocate(Size); }
void operator delete(void*) noexcept {}
void operator delete[](void*) noexcept {}
void operator delete(void*, std::size_t) noexcept {}
void operator delete[](void*, std::size_t) noexcept {}
#endif
