#pragma once

#include "CoreMinimal.h"
#include "VELFXRegistryEditorSystemInfo.generated.h"

// How many instances of one effect system a registry holds and whether they show, for the editor.
USTRUCT(BlueprintType)
struct FVELFXRegistryEditorSystemInfo
{
	GENERATED_BODY()

	VELFX_API FVELFXRegistryEditorSystemInfo();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELFXRegistryEditorSystemInfo")
	int32 NumberOfInstances;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELFXRegistryEditorSystemInfo")
	bool IsVisible;
};
