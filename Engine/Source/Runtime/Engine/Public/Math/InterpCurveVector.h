#pragma once

#include "CoreMinimal.h"
#include "Math/InterpCurvePointVector.h"
#include "InterpCurveVector.generated.h"

// A FVector curve through its keys; a looped curve runs from its last key back to its first.
USTRUCT(BlueprintType)
struct ENGINE_API FInterpCurveVector
{
	GENERATED_BODY()

	FInterpCurveVector();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InterpCurveVector")
	TArray<FInterpCurvePointVector> Points;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InterpCurveVector")
	bool bIsLooped;

	// How far past the last key's input the loop comes back to the first.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InterpCurveVector")
	float LoopKeyOffset;
};
