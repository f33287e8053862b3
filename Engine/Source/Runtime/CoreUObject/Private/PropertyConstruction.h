#pragma once

#include "UObject/CodeGen.h"

// A name from the text of a table, with the hash that HeaderTool computed for it (0: none).
inline FName MakeName(const char* Text, uint32 TextHash)
{
	return TextHash ? FName(std::string_view(Text), TextHash) : FName(Text);
}

// Builds Owner's properties from their table entries, whose texts lie in
// Strings, and appends them to its own properties in order.
void ConstructFProperties(UStruct* Owner, const UECodeGen_Private::FPropertyParams* Params, int32 NumParams, const char* Strings);

// The memory that the property records of the given kinds take.
SIZE_T PropertyRecordBytes(const FPropertyKindCount* Kinds, int32 NumKinds);
// Gives the Bytes at Memory to the property records made next (what registration
// of a batch of modules is about to make).
void ReservePropertyRecords(void* Memory, SIZE_T Bytes);
// Since the last reservation: the reserved bytes that records have not taken,
// and the bytes of records made beyond the reservation.
struct FPropertyRecordUse
{
	SIZE_T Unused = 0;
	SIZE_T Beyond = 0;
};
FPropertyRecordUse PropertyRecordUseSinceReservation();
