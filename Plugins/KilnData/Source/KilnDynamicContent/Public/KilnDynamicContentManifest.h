/*
 * Declares the manifest record, which holds its file entries by value, so copying a manifest
 * copies its whole list. Its properties are transient: Blueprints can read and change them in
 * memory, but a saved struct carries none of them.
 */
#pragma once

#include "CoreMinimal.h"
#include "KilnDynamicContentManifestFile.h"
#include "KilnDynamicContentManifest.generated.h"

// The manifest of one piece of dynamic content, as obtained at run time.
USTRUCT(BlueprintType)
struct KILNDYNAMICCONTENT_API FKilnDynamicContentManifest
{
	GENERATED_BODY()

	FKilnDynamicContentManifest();

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient)
	FString DynamicContentId;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient)
	FString PluginFilename;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient)
	TArray<FString> ContentFiles;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient)
	TArray<FKilnDynamicContentManifestFile> Files;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient)
	bool IsStaticalised;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient)
	int32 VersionNumber;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient)
	int32 BytesDownloaded;
};
