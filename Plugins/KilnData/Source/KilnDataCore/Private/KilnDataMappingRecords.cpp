/*
 * Gives the mapping records their starting values: empty containers and paths, null references,
 * and a file as the source of a table override.
 */
#include "KilnDataMappingTemplateApplication.h"
#include "KilnMappingTemplateData.h"

FKilnDataMappingTemplateApplication::FKilnDataMappingTemplateApplication()
{
	Data = TMap<FDataRegistryId, FKilnDataMappingConfiguration>();
	MappingTemplatesConfiguration = TMap<FDataRegistryId, FFilePath>();
	DataTableOverrides = TMap<TSoftObjectPtr<UDataTable>, FKilnDataMappingOverridableDataTable>();
}

FKilnDataMappingConfiguration::FKilnDataMappingConfiguration()
{
	LinkedDataFile = FFilePath();
}

FKilnDataMappingOverridableDataTable::FKilnDataMappingOverridableDataTable()
{
	// File is a global name because its enumeration is unscoped; its value is 0.
	Source = File;
	OverrideFilePath = FFilePath();
	OverrideDataTable = nullptr;
}

// DataRegistryType is not assigned, so it keeps the value of its own default constructor, the type
// named None.
FKilnMappingTemplateData::FKilnMappingTemplateData()
{
	Mappings = TArray<FKilnPropertyMappingData>();
}

FKilnMappingTemplateData::~FKilnMappingTemplateData() {}

FKilnPropertyMappingData::FKilnPropertyMappingData()
{
	Alias = NAME_None;
	PropertyPath = FKilnDataPropertyPath();
}

FKilnDataPropertyPath::FKilnDataPropertyPath()
{
	PropertyPath = TArray<FKilnDataPropertyPathSegment>();
	BaseStruct = nullptr;
}

FKilnDataPropertyPathSegment::FKilnDataPropertyPathSegment()
{
	SegmentName = TEXT("");
	InstancedStruct = nullptr;
}
