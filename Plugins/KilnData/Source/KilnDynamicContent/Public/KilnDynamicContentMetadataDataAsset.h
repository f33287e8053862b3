#pragma once

#include "CoreMinimal.h"
#include "Engine/DataAsset.h"
#include "KilnDynamicContentMetadataDataAsset.generated.h"

class UKilnDynamicContentInstallAction;

// The metadata of a piece of dynamic content: its install actions, which the
// asset owns and saves with itself.
UCLASS(BlueprintType, Blueprintable)
class KILNDYNAMICCONTENT_API UKilnDynamicContentMetadataDataAsset : public UDataAsset
{
	GENERATED_BODY()

public:
	UKilnDynamicContentMetadataDataAsset();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced)
	TArray<UKilnDynamicContentInstallAction*> InstallActions;
};
