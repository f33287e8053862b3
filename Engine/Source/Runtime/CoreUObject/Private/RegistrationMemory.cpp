#include "RegistrationMemory.h"

namespace
{
	thread_local FRegistrationMemory* Active = nullptr;
}

FRegistrationMemory::FRegistrationMemory(SIZE_T RecordBytes, SIZE_T InObjectBytes)
{
	// The records first, then the objects, from an aligned start.
	const SIZE_T Bytes = ObjectBytes(RecordBytes) + InObjectBytes;
	if (Bytes == 0) return;
	Block = static_cast<uint8*>(FMemory::Malloc(Bytes, ObjectAlignment));
	Cursor = Block + ObjectBytes(RecordBytes);
	End = Block + Bytes;
	FMemory::Memzero(Cursor, SIZE_T(End - Cursor));
	Active = this;
}

FRegistrationMemory::~FRegistrationMemory()
{
	if (Active == this) Active = nullptr;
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
