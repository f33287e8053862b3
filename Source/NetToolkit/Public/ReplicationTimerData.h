/*
 * Declares the structure that carries a timer's times, remaining share and state. Because they
 * travel inside one property, a change to several of them in one update gives the client a single
 * notification.
 */
#pragma once

#include "CoreMinimal.h"
#include "ETimerState.h"
#include "Float_NetQuantize8.h"
#include "ReplicationTimerData.generated.h"

// What a timer object sends to clients, as one value.
USTRUCT(BlueprintType)
struct FReplicationTimerData
{
	GENERATED_BODY()

	NETTOOLKIT_API FReplicationTimerData();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ReplicationTimerData")
	float Timestamp;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ReplicationTimerData")
	float Duration;

	// The number inside the wrapper is a private member, so outside code reaches it through
	// reflection.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ReplicationTimerData")
	FFloat_NetQuantize8 RemainingTimePercent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ReplicationTimerData")
	ETimerState State;
};
