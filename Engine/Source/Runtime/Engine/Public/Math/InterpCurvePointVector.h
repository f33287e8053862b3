#pragma once

#include "CoreMinimal.h"
#include "Containers/EnumAsByte.h"
#include "Math/InterpCurveMode.h"
#include "InterpCurvePointVector.generated.h"

// One key of a FVector curve: where it sits on the input axis, its value and the tangents around it.
USTRUCT(BlueprintType)
struct ENGINE_API FInterpCurvePointVector
{
	GENERATED_BODY()

	FInterpCurvePointVector();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InterpCurvePointVector")
	float InVal;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InterpCurvePointVector")
	FVector OutVal;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InterpCurvePointVector")
	FVector ArriveTangent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InterpCurvePointVector")
	FVector LeaveTangent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InterpCurvePointVector")
	TEnumAsByte<EInterpCurveMode> InterpMode;
};
