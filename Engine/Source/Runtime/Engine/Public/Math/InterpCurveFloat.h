#pragma once

#include "CoreMinimal.h"
#include "Math/InterpCurvePointFloat.h"
#include "InterpCurveFloat.generated.h"

// A float curve through its keys; a looped curve runs from its last key back to its first.
USTRUCT(BlueprintType)
struct ENGINE_API FInterpCurveFloat
{
	GENERATED_BODY()

	FInterpCurveFloat();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InterpCurveFloat")
	TArray<FInterpCurvePointFloat> Points;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InterpCurveFloat")
	bool bIsLooped;

	// How far past the last key's input the loop comes back to the first.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InterpCurveFloat")
	float LoopKeyOffset;
};
