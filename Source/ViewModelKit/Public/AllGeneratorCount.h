#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "AllGeneratorCount.generated.h"

// The numbers of generators left in a match, in all and by kind.
USTRUCT(BlueprintType)
struct VIEWMODELKIT_API FAllGeneratorCount
{
	GENERATED_BODY()

	FAllGeneratorCount();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 NumberOfGeneratorsLeft;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 NumberOfStandardGeneratorsLeft;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	int32 NumberOfFuelGeneratorsLeft;
};
