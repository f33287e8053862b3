#pragma once

#include "CoreMinimal.h"
#include "EPluginContentFileState.h"
#include "SoftObjectPathFileMove.h"
#include "StringPathFileMove.h"
#include "PluginEventInfo.generated.h"

// One Wwise event of a plug-in: where the plug-in's content was and is, the file and
// asset work that moving it takes, and how checking this record went.
USTRUCT(BlueprintType)
struct VELAUDIO_API FPluginEventInfo
{
	GENERATED_BODY()

	FPluginEventInfo();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PluginEventInfo")
	FString FormerPluginLocation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PluginEventInfo")
	FString CurrentWaapiPluginLocation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PluginEventInfo")
	FString EventName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PluginEventInfo")
	TArray<FStringPathFileMove> FilePaths;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PluginEventInfo")
	TArray<FSoftObjectPathFileMove> AssetPaths;

	UPROPERTY(EditAnywhere, Category = "PluginEventInfo")
	EPluginContentFileState FileState;
};
