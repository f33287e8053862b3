/*
 * Gives the module's classes their constructors and the two structs their starting values, so that
 * a new working template or runtime property holds no data and counts as unchanged.
 */
#include "KilnDataDynamicRuntimeDataRegistrySource.h"
#include "KilnDataLoaderSubsystem.h"
#include "KilnDataProcessorSubsystem.h"
#include "KilnDynamicRuntimeDataDataTable.h"

UKilnDataLoaderSubsystem::UKilnDataLoaderSubsystem() {}

UKilnDataProcessorSubsystem::UKilnDataProcessorSubsystem() {}

UKilnDynamicRuntimeDataDataTable::UKilnDynamicRuntimeDataDataTable() {}

UKilnDataDynamicRuntimeDataRegistrySource::UKilnDataDynamicRuntimeDataRegistrySource() {}

FKilnDataWorkingTemplate::FKilnDataWorkingTemplate()
{
	AssociatedTemplate = FKilnDataWeakPtr();
	// C++ leaves raw pointers and bools uninitialised by default, so both have to be set here.
	AssociatedRegistry = nullptr;
	PropertyData = TArray<FKilnPropertyData>();
	bSourceDataDirty = false;
}

FKilnDynamicRuntimeDataProperty::FKilnDynamicRuntimeDataProperty()
{
	UnmodifiedData = FInstancedStruct();
	Properties = TArray<FKilnPropertyData>();
	bDirty = false;
}
