#pragma once

#include "CoreMinimal.h"
#include "QuickTimeEventDefinition.generated.h"

// How long a quick-time event lasts.
USTRUCT(BlueprintType)
struct FQuickTimeEventDefinition
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "QuickTimeEventDefinition")
	float Duration = 0.0f;
};
