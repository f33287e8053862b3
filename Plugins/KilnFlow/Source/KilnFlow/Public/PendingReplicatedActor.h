#pragma once

#include "CoreMinimal.h"
#include "BufferedRPCCall.h"
#include "PendingReplicatedActor.generated.h"

class APlayerController;

// A player controller whose replication has not started yet, with the calls buffered for it.
USTRUCT(BlueprintType)
struct FPendingReplicatedActor
{
	GENERATED_BODY()

	KILNFLOW_API FPendingReplicatedActor();

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "PendingReplicatedActor")
	APlayerController* Actor;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "PendingReplicatedActor")
	TArray<FBufferedRPCCall> BufferedCalls;
};
