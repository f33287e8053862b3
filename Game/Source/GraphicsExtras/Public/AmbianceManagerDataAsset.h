#pragma once

#include "CoreMinimal.h"
#include "Engine/DataAsset.h"
#include "AmbianceManagerDataAsset.generated.h"

// The lighting and atmosphere settings of an ambiance.
UCLASS(BlueprintType, Blueprintable)
class GRAPHICSEXTRAS_API UAmbianceManagerDataAsset : public UDataAsset
{
	GENERATED_BODY()
};
