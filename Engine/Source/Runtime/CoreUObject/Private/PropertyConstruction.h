#pragma once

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

// A package's counts of property records, checked against the tables it lists.
struct FPropertyCountCheck
{
	// What the records of the listed tables take.
	SIZE_T Bytes = 0;
	// Why the counts cannot be HeaderTool's (a damaged library); empty when they are.
	FString Refusal;
};
FPropertyCountCheck CheckPropertyCounts(const FPackageRegisterCompiledInInfo& Package);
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
