#pragma once

#include "CoreMinimal.h"
#include "Engine/DataAsset.h"
#include "GameplayTagContainer.h"
#include "MaterialOverlayData.generated.h"

class UMaterialInterface;

// Names one overlay material by a gameplay tag, for the batch commands and the override service.
UCLASS(Blueprintable, BlueprintType)
class UMaterialOverlayData : public UDataAsset
{
	GENERATED_BODY()

public:
	GFXTOOLKIT_API UMaterialOverlayData();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MaterialOverlayData")
	FGameplayTag overlayName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MaterialOverlayData")
	UMaterialInterface* baseOverlayMaterial;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "MaterialOverlayData")
	float OverlayMaterialMaxDrawDistance;
};
