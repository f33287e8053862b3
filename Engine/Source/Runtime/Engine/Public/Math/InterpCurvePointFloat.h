#pragma once

#include "CoreMinimal.h"
#include "Containers/EnumAsByte.h"
#include "Math/InterpCurveMode.h"
#include "InterpCurvePointFloat.generated.h"

// One key of a float curve: where it sits on the input axis, its value and the tangents around it.
USTRUCT(BlueprintType)
struct ENGINE_API FInterpCurvePointFloat
{
	GENERATED_BODY()

	FInterpCurvePointFloat();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InterpCurvePointFloat")
	float InVal;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InterpCurvePointFloat")
	float OutVal;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InterpCurvePointFloat")
	float ArriveTangent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InterpCurvePointFloat")
	float LeaveTangent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InterpCurvePointFloat")
	TEnumAsByte<EInterpCurveMode> InterpMode;
};
