/*
 * Saves and loads values through one operator for both directions: the archive's Serialize either
 * appends the bytes to a buffer or copies them out. Failed reads return nothing; they set the
 * archive's error state, which later reads and the name operator look at.
 */
#include "Serialization/MemoryReader.h"
#include "Serialization/MemoryWriter.h"
#include "Logging/LogMacros.h"
#include "UObject/NameTypes.h"

DEFINE_LOG_CATEGORY_STATIC(LogSerialization, Log, All)

void FArchive::AddWarning(const FString& Message)
{
	UE_LOG(LogSerialization, Warning, "%s", *Message);
	Warnings.Add(Message);
}

void FArchive::AddError(const FString& Message)
{
	UE_LOG(LogSerialization, Error, "%s", *Message);
	Errors.Add(Message);
}

void FArchive::AddMessagesFrom(const FArchive& Other)
{
	Warnings.Append(Other.Warnings);
	Errors.Append(Other.Errors);
}

FArchive& operator<<(FArchive& Ar, bool& Value)
{
	uint8 Byte = Value ? 1 : 0;
	Ar << Byte;
	// Loading 2 sets the error and gives false.
	if (Byte > 1) Ar.SetError();
	Value = Byte == 1;
	return Ar;
}

FArchive& operator<<(FArchive& Ar, FString& Value)
{
	int32 Length = Value.Len();
	Ar << Length;
	if (Ar.IsSaving())
	{
		Ar.Serialize(const_cast<TCHAR*>(*Value), Length);
		return Ar;
	}
	Value.Empty();
	// The loaded length is checked before it sizes an allocation: 1000 with 10 left sets the error
	// and leaves Value empty.
	if (Length < 0 || Length > Ar.RemainingSize())
	{
		Ar.SetError();
		return Ar;
	}
	TArray<TCHAR> Characters;
	Characters.AddZeroed(Length);
	Ar.Serialize(Characters.GetData(), Length);
	Value = FString(std::string_view(Characters.GetData(), size_t(Length)));
	return Ar;
}

FArchive& operator<<(FArchive& Ar, FName& Value)
{
	FString Text = Value.ToString();
	Ar << Text;
	if (Ar.IsLoading()) Value = Ar.IsError() ? FName() : FName(Text);
	return Ar;
}

void FMemoryWriter::Serialize(void* Data, int64 Num)
{
	if (Num <= 0) return;
	const int32 Index = Bytes.AddZeroed(int32(Num));
	FMemory::Memcpy(Bytes.GetData() + Index, Data, SIZE_T(Num));
}

void FMemoryReader::Serialize(void* Out, int64 Count)
{
	if (Count <= 0) return;
	// Subtracting avoids overflow in Offset + Count. On failure Out is zeroed, so callers never
	// use uninitialised bytes, and Offset stays put.
	if (IsError() || Count > Num - Offset)
	{
		SetError();
		FMemory::Memzero(Out, SIZE_T(Count));
		return;
	}
	FMemory::Memcpy(Out, Data + Offset, SIZE_T(Count));
	Offset += Count;
}
