#pragma once

#include "Misc/Optional.h"
#include "UObject/CodeGen.h"

// A name from the text of a table, with the hash that HeaderTool computed for it (0: none).
inline FName MakeName(const char* Text, uint32 TextHash)
{
	return TextHash ? FName(std::string_view(Text), TextHash) : FName(Text);
}

// A type's property rows, with the types their TypeIndex refer to and the block
// of texts their names and metadata lie in.
struct FPropertyTable
{
	const UECodeGen_Private::FPropertyParams* Properties = nullptr;
	int32 NumProperties = 0;
	const UECodeGen_Private::FTypeRef* Types = nullptr;
	int32 NumTypes = 0;
	const char* Strings = nullptr;
};

// Builds Owner's properties from their table's rows and appends them to its own properties in order.
void ConstructFProperties(UStruct* Owner, const FPropertyTable& Table);

// The memory that the property records of a package's counts take; unset when
// the counts cannot be HeaderTool's (a damaged library).
TOptional<SIZE_T> PropertyRecordBytes(const FRegistrationCounts& Counts);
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
