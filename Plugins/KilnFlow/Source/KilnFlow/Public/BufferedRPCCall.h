#pragma once

#include "CoreMinimal.h"
#include "BufferedRPCCall.generated.h"

// A call held back until replication has started for its player controller.
USTRUCT(BlueprintType)
struct FBufferedRPCCall
{
	GENERATED_BODY()

	KILNFLOW_API FBufferedRPCCall();

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "BufferedRPCCall")
	FName FunctionName;
};
