#include "RegistrationMemory.h"
#include "UObjectRegistry.h"

#include <mutex>

namespace
{
	UE_REGISTRATION_THREAD_LOCAL FRegistrationMemory* Active = nullptr;

	// Every block, never freed: those of a batch that was undone too, whose
	// objects are gone but whose memory a pointer kept to one may still name.
	void KeepBlock(void* Block)
	{
		static std::mutex& Lock = *new std::mutex();
		static TArray<void*>& Blocks = *new TArray<void*>();
		std::lock_guard Guard(Lock);
		Blocks.Add(Block);
	}
}

FRegistrationMemory::FRegistrationMemory(SIZE_T RecordBytes, SIZE_T InObjectBytes) : Enclosing(Active)
{
	// The records first, then the objects, from an aligned start.
	const SIZE_T Bytes = ObjectBytes(RecordBytes) + InObjectBytes;
	if (Bytes == 0) return;
	Block = static_cast<uint8*>(FMemory::Malloc(Bytes, ObjectAlignment));
	KeepBlock(Block);
	Cursor = Block + ObjectBytes(RecordBytes);
	End = Block + Bytes;
	FMemory::Memzero(Cursor, SIZE_T(End - Cursor));
	Active = this;
}

FRegistrationMemory::~FRegistrationMemory()
{
	// A batch registered inside another (a default object's constructor loads a module) gives the block back.
	if (Active == this) Active = Enclosing;
}

void* FRegistrationMemory::AllocateObject(SIZE_T Size, SIZE_T Alignment)
{
	FRegistrationMemory* Memory = Active;
	const SIZE_T Bytes = ObjectBytes(Size);
	if (!Memory || Alignment > ObjectAlignment || Bytes > SIZE_T(Memory->End - Memory->Cursor)) return nullptr;
	void* Result = Memory->Cursor;
	Memory->Cursor += Bytes;
	return Result;
}
