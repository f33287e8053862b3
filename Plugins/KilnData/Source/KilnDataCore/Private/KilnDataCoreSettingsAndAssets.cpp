/*
 * Defines empty constructors for the settings and asset classes, whose fields therefore start from
 * their own default constructors.
 */
#include "KilnDataCoreSettings.h"
#include "KilnDataMappingSettingsDataAsset.h"
#include "KilnDataOverridableDataTableInterface.h"
#include "KilnMappingTemplateDataAsset.h"

UKilnDataCoreSettings::UKilnDataCoreSettings() {}

UKilnDataMappingSettingsDataAsset::UKilnDataMappingSettingsDataAsset() {}

UKilnMappingTemplateDataAsset::UKilnMappingTemplateDataAsset() {}
