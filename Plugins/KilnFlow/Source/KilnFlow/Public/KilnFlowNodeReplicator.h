/*
 * Declares an actor component whose one replicated property is a fast array of nodes.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "ReplicatedNodeArray.h"
#include "KilnFlowNodeReplicator.generated.h"

// The component that carries an actor's replicated flow nodes to the clients.
UCLASS(Blueprintable, BlueprintType, meta = (BlueprintSpawnableComponent))
class KILNFLOW_API UKilnFlowNodeReplicator : public UActorComponent
{
	GENERATED_BODY()

public:
	UKilnFlowNodeReplicator();

	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

private:
	// Replicated needs the matching entry in GetLifetimeReplicatedProps. AllowPrivateAccess is
	// what lets a private property be exposed to Blueprints.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Replicated, Transient, Category = "KilnFlowNodeReplicator",
		meta = (AllowPrivateAccess = "TRUE"))
	FReplicatedNodeArray ReplicatedNodeArr;
};
