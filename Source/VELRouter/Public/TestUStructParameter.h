#pragma once

#include "CoreMinimal.h"
#include "ETestRoutingEnum.h"
#include "TestUStructParameter.generated.h"

// A structure to route as a parameter in tests of the router: one member of each reflected kind.
USTRUCT(BlueprintType)
struct FTestUStructParameter
{
	GENERATED_BODY()

	VELROUTER_API FTestUStructParameter();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TestUStructParameter")
	int32 SomeInt;

	UPROPERTY(EditAnywhere, Category = "TestUStructParameter")
	ETestRoutingEnum SomeEnum;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TestUStructParameter")
	FString SomeString;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TestUStructParameter")
	bool SomeBool;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TestUStructParameter")
	bool SomeBoolDefaultTrue;
};
