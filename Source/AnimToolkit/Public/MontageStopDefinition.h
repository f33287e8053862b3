#pragma once

#include "AnimationMontageDescriptor.h"
#include "CoreMinimal.h"
#include "MontageStopDefinition.generated.h"

// A playing montage to stop and how long it blends out.
USTRUCT(BlueprintType)
struct ANIMTOOLKIT_API FMontageStopDefinition
{
	GENERATED_BODY()

	FMontageStopDefinition();

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "MontageStopDefinition")
	FAnimationMontageDescriptor Descriptor;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "MontageStopDefinition")
	float BlendOutTime;
};
