/*
 * Defines constructors that start the back end's types with no table, no tick target and no cheat
 * flags, together with the bodies of the console commands.
 */
#include "KilnDataBackendCheats.h"
#include "KilnDataBackendSubsystem.h"
#include "KilnDataSoftOverridableDataTablePtr.h"

UKilnDataBackendSubsystem::UKilnDataBackendSubsystem() {}

FKilnDataSoftOverridableDataTablePtr::FKilnDataSoftOverridableDataTablePtr() : FKilnPreloadTarget()
{
	DataTable = nullptr;
}

FKilnDataBackendCheatsTickFunction::FKilnDataBackendCheatsTickFunction()
{
	Target = nullptr;
}

UKilnDataBackendCheats::UKilnDataBackendCheats()
{
	// A freshly built tick has a null Target; it is not pointed at this object here. The two
	// optional overrides are not assigned because TOptional starts unset.
	SystemTick = FKilnDataBackendCheatsTickFunction();
	CheatFlags = 0;
}

void UKilnDataBackendCheats::KILNDATA_AddCheatFlag(EKilnDataBackendCheatFlags Flag) {}

void UKilnDataBackendCheats::KILNDATA_ApplyDataPatch() {}

void UKilnDataBackendCheats::KILNDATA_ClearLocalData() {}

void UKilnDataBackendCheats::KILNDATA_RemoveAllCheatFlags() {}

void UKilnDataBackendCheats::KILNDATA_RemoveCheatFlag(EKilnDataBackendCheatFlags Flag) {}

void UKilnDataBackendCheats::KILNDATA_ResetDataPatch() {}

void UKilnDataBackendCheats::KILNDATA_SetClientVersionOverride(const FString& ClientVersion) {}

void UKilnDataBackendCheats::KILNDATA_SetDataVersionOverride(const FString& DataVersion) {}
