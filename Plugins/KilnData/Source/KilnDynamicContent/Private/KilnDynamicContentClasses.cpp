/*
 * Sets the starting values of the dynamic-content classes; no installing or downloading happens
 * here. Unreal runs these constructors for class default objects as well as for new instances, so
 * a value assigned here is also the baseline that a saved object is compared with. Members that a
 * constructor leaves out, such as the subsystem's source pointer, start null or empty because
 * UObject memory is zeroed first.
 */
#include "KilnDynamicContentInstallAction_ConfigurableFailure.h"
#include "KilnDynamicContentInstaller.h"
#include "KilnDynamicContentMetadataDataAsset.h"
#include "KilnDynamicContentSettings.h"
#include "KilnDynamicContentSource_Disabled.h"
#include "KilnDynamicContentSource_Local.h"
#include "KilnDynamicContentSubsystem.h"
#include "KilnDynamicContentUtil.h"

UKilnDynamicContentSettings::UKilnDynamicContentSettings()
{
	bShouldDeleteDeprecatedContent = true;
	// The settings test expects this exact text as the class default, so change both together.
	RelativeInstallationFolder = TEXT("DynamicContent");
}

UKilnDynamicContentSubsystem::UKilnDynamicContentSubsystem()
{
	RequiredManifestCollection = FKilnDynamicContentManifestCollection();
	LocalManifestCollection = FKilnDynamicContentManifestCollection();
	FailedManifestCollection = FKilnDynamicContentManifestCollection();
	InstalledManifestIds = TArray<FString>();
	StaticalizedPluginNames = TArray<FString>();
}

UKilnDynamicContentSource::UKilnDynamicContentSource() {}

UKilnDynamicContentSource_Disabled::UKilnDynamicContentSource_Disabled() {}

UKilnDynamicContentSource_Local::UKilnDynamicContentSource_Local()
{
	LocalDirectoryPath = TEXT("");
}

UKilnDynamicContentUtil::UKilnDynamicContentUtil() {}

UKilnDynamicContentInstallAction::UKilnDynamicContentInstallAction() {}

UKilnDynamicContentInstallAction_ConfigurableFailure::UKilnDynamicContentInstallAction_ConfigurableFailure() {}

UKilnDynamicContentInstaller::UKilnDynamicContentInstaller()
{
	PluginFilename = TEXT("");
	InstallationFolder = TEXT("");
	IsStaticalised = false;
}

UKilnDynamicContentMetadataDataAsset::UKilnDynamicContentMetadataDataAsset() {}
