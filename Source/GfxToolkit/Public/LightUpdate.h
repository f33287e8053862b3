#pragma once

#include "CoreMinimal.h"
#include "LightUpdate.generated.h"

class ULightComponent;

// A light that a timeline drives, and how strongly.
USTRUCT(BlueprintType)
struct FLightUpdate
{
	GENERATED_BODY()

	GFXTOOLKIT_API FLightUpdate();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "LightUpdate")
	ULightComponent* light;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "LightUpdate")
	float multiplier;
};
