/*
 * Holds a parameter's name, a type tag and four separate value members side by side.
 */
#pragma once

#include "CoreMinimal.h"
#include "EHdaParamType.h"
#include "HdaParamValue.generated.h"

// One named parameter handed to a digital asset; Type says which value member counts.
USTRUCT(BlueprintType)
struct VELTECHARTUTILSRUNTIME_API FHdaParamValue
{
	GENERATED_BODY()

	FHdaParamValue();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HdaParamValue")
	FName Name;

	// Nothing ties the tag to the values: with Type set to Int and IntValue 3, FloatValue may
	// still hold an earlier 2.5, so readers must pick the member by Type.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HdaParamValue")
	EHdaParamType Type;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HdaParamValue")
	float FloatValue;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HdaParamValue")
	int32 IntValue;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HdaParamValue")
	bool BoolValue;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "HdaParamValue")
	FString StringValue;
};
