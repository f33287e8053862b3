#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "KilnAssetViewerAnimationAssetWrapper.generated.h"

class UAnimationAsset;

// Wraps one animation asset. Other modules reach it through reflection only.
UCLASS(BlueprintType, Blueprintable)
class UKilnAssetViewerAnimationAssetWrapper : public UObject
{
	GENERATED_BODY()

public:
	KILNASSETVIEWER_API UKilnAssetViewerAnimationAssetWrapper();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewerAnimationAssetWrapper")
	UAnimationAsset* AnimationAsset;
};
