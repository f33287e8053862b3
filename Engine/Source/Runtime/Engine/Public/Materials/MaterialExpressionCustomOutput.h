#pragma once

#include "Materials/MaterialExpression.h"
#include "MaterialExpressionCustomOutput.generated.h"

// A material expression whose inputs leave the material through a function of their
// own in the compiled material, for renderers that read more than the usual outputs.
UCLASS(Abstract, CollapseCategories, HideCategories = Object)
class ENGINE_API UMaterialExpressionCustomOutput : public UMaterialExpression
{
	GENERATED_BODY()

public:
	virtual int32 GetNumOutputs() const { return 1; }
	// Every concrete custom output names its function: the compiled material has one
	// function per name, so there is no shared default to fall back on.
	virtual FString GetFunctionName() const;
	virtual FString GetDisplayName() const { return GetFunctionName(); }
};
