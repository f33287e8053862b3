/*
 * Finds the inputs of a material expression by reflection, and stops fatally when a custom output
 * does not name its function.
 */
#include "Materials/MaterialExpression.h"
#include "Materials/MaterialExpressionCustomOutput.h"
#include "UObject/UnrealType.h"

TArray<FExpressionInput*> UMaterialExpression::GetInputs()
{
	TArray<FExpressionInput*> Inputs;
	for (TFieldIterator<FStructProperty> It(GetClass()); It; ++It)
	{
		// Matches FExpressionInput exactly, not structs derived from it. The pointers lead into
		// this expression and are valid only while it lives.
		if (It->Struct == FExpressionInput::StaticStruct()) { Inputs.Add(It->ContainerPtrToValuePtr<FExpressionInput>(this)); }
	}
	return Inputs;
}

FString UMaterialExpressionCustomOutput::GetFunctionName() const
{
	FDebug::Fatal("%s does not name the function of its custom output", *GetClass()->GetName());
}
