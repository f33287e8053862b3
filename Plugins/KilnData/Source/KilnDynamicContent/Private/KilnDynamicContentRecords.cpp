/*
 * Gives the dynamic-content records their empty state. The records nest by value, collection to
 * manifest to file and text array to text to translation, so a new outer record starts with an
 * empty list and no inner records.
 */
#include "KilnDynamicContentBuildParams.h"
#include "KilnDynamicContentLocalizedTextArray.h"
#include "KilnDynamicContentManifestCollection.h"

FKilnDynamicContentManifest::FKilnDynamicContentManifest()
{
	DynamicContentId = TEXT("");
	PluginFilename = TEXT("");
	ContentFiles = TArray<FString>();
	Files = TArray<FKilnDynamicContentManifestFile>();
	// A bool and the integers below have no constructor of their own; without these assignments a
	// manifest made on the stack would hold indeterminate values.
	IsStaticalised = false;
	VersionNumber = 0;
	BytesDownloaded = 0;
}

FKilnDynamicContentManifestFile::FKilnDynamicContentManifestFile()
{
	Filename = TEXT("");
	Hash = TEXT("");
	URL = TEXT("");
}

FKilnDynamicContentManifestCollection::FKilnDynamicContentManifestCollection()
{
	Manifests = TArray<FKilnDynamicContentManifest>();
}

FKilnDynamicContentBuildParams::FKilnDynamicContentBuildParams()
{
	BuildId = TEXT("");
	PlatformId = TEXT("");
}

FKilnDynamicContentSourceString::FKilnDynamicContentSourceString()
{
	Culture = TEXT("");
	SourceString = TEXT("");
}

FKilnDynamicContentLocalizedText::FKilnDynamicContentLocalizedText()
{
	Namespace = TEXT("");
	Key = TEXT("");
	Translations = TArray<FKilnDynamicContentSourceString>();
}

FKilnDynamicContentLocalizedTextArray::FKilnDynamicContentLocalizedTextArray()
{
	AllLocalizedText = TArray<FKilnDynamicContentLocalizedText>();
}
