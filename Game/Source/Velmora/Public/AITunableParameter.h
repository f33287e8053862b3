#pragma once

#include "CoreMinimal.h"
#include "AITunableParameter.generated.h"

// A value that tunes a bot's behaviour.
USTRUCT(BlueprintType)
struct FAITunableParameter
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AITunableParameter")
	float Value = 0.0f;
};
