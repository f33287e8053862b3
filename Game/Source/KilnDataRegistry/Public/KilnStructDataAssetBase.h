#pragma once

#include "CoreMinimal.h"
#include "Engine/DataAsset.h"
#include "KilnStructDataAssetBase.generated.h"

// A data asset whose content is one definition-data structure.
UCLASS(BlueprintType)
class KILNDATAREGISTRY_API UKilnStructDataAssetBase : public UDataAsset
{
	GENERATED_BODY()

public:
	UKilnStructDataAssetBase();
};
