#pragma once

#include "CoreMinimal.h"
#include "KilnDynamicContentBuildParams.generated.h"

// The game build for which content is requested.
USTRUCT(BlueprintType)
struct KILNDYNAMICCONTENT_API FKilnDynamicContentBuildParams
{
	GENERATED_BODY()

	FKilnDynamicContentBuildParams();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString BuildId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString PlatformId;
};
