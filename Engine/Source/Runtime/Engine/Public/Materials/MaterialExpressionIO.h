#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "MaterialExpressionIO.generated.h"

class UMaterialExpression;

// What feeds one input of a material expression: another expression's output, or
// nothing. A mask picks channels of that output; an unmasked input takes them all.
USTRUCT()
struct ENGINE_API FExpressionInput
{
	GENERATED_BODY()

	FExpressionInput() : Expression(nullptr), OutputIndex(0), Mask(0), MaskR(0), MaskG(0), MaskB(0), MaskA(0) {}

	UPROPERTY()
	UMaterialExpression* Expression;

	UPROPERTY()
	int32 OutputIndex;

	UPROPERTY()
	FName InputName;

	UPROPERTY()
	int32 Mask;

	UPROPERTY()
	int32 MaskR;

	UPROPERTY()
	int32 MaskG;

	UPROPERTY()
	int32 MaskB;

	UPROPERTY()
	int32 MaskA;
};
