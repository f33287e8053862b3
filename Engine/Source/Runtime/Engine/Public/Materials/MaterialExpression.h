#pragma once

#include "CoreMinimal.h"
#include "Materials/MaterialExpressionIO.h"
#include "UObject/Object.h"
#include "MaterialExpression.generated.h"

// A node of a material graph.
UCLASS(Abstract, Optional, Config = MaterialExpressions, HideCategories = Object)
class ENGINE_API UMaterialExpression : public UObject
{
	GENERATED_BODY()

public:
	// The expression's inputs are its reflected expression-input properties, in
	// declaration order, so a subclass gains an input by declaring one.
	virtual TArray<FExpressionInput*> GetInputs();
};
