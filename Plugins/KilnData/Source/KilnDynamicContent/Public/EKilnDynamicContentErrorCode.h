/*
 * Numbers success as 0 and the other outcomes 1 to 10 in declaration order, so an inserted entry
 * would shift those after it.
 */
#pragma once

#include "CoreMinimal.h"
#include "EKilnDynamicContentErrorCode.generated.h"

// The outcome of a dynamic-content operation.
UENUM(BlueprintType)
enum class EKilnDynamicContentErrorCode : uint8
{
	Success,
	NoContentSource,
	UnableToDownloadContent,
	UnableToDeserializeManifest,
	UnableToRegisterToAssetManager,
	UnableToMountPlugin,
	UnableToMountPak,
	NoInstallActionAsset,
	MissingLocalizedTextFile,
	UnableToParseLocalizedTextFile,
	ForcedFailure,
};
