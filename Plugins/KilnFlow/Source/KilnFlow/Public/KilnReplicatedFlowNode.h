/*
 * Declares the flow node that pairs a tick switch sent to clients with bookkeeping about player
 * controllers. Two transient sets hold those controllers: one is a plain set of pointers, the
 * other has entries that also carry buffered calls. The switch is the only property marked for
 * replication, so the sets and the owning actor stay local to each machine. The start and stop
 * commands are limited to the server, and two events are left to Blueprint bodies.
 */
#pragma once

#include "CoreMinimal.h"
#include "KilnTickableFlowNode.h"
#include "PendingReplicatedActor.h"
#include "UObject/WeakObjectPtr.h"
#include "KilnReplicatedFlowNode.generated.h"

class AActor;
class APlayerController;

// A flow node that exists on the server and on the clients at once. It tracks,
// per player controller, whether its replication has started there.
UCLASS(Abstract, Blueprintable, BlueprintType)
class KILNFLOW_API UKilnReplicatedFlowNode : public UKilnTickableFlowNode
{
	GENERATED_BODY()

public:
	UKilnReplicatedFlowNode();

	// The replicated switch must be registered here; the property specifier alone does not make
	// the engine send it.
	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

	UFUNCTION(BlueprintCallable, BlueprintPure, BlueprintAuthorityOnly)
	bool IsReplicationReadyOnAllPlayerController() const;

	UFUNCTION(BlueprintCallable, BlueprintAuthorityOnly)
	void StartReplicationOnActor(APlayerController* RegisterActor);

	UFUNCTION(BlueprintCallable, BlueprintAuthorityOnly)
	void StartReplicationOnExistingPlayerControllers();

	UFUNCTION(BlueprintCallable, BlueprintAuthorityOnly)
	void StopReplicating();

	UFUNCTION(BlueprintCallable, BlueprintAuthorityOnly)
	void StopReplicatingOnActor(APlayerController* UnregisterActor);

protected:
	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable, BlueprintAuthorityOnly)
	void OnReplicationStarted(APlayerController* Actor);

	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable, BlueprintAuthorityOnly)
	void OnReplicationStartedOnAllPlayerController();

private:
	UFUNCTION(BlueprintCallable)
	void OnRep_IsTickingEnabledReplicated();

	// Declared without validation and kept so: the server takes the controller a client names.
	UFUNCTION(Server, Reliable, BlueprintCallable)
	void OnReplicationStarted_Internal(APlayerController* Actor);

	// Weak, so the node does not keep the actor alive and reads null once it is destroyed.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnReplicatedFlowNode", meta = (AllowPrivateAccess = "TRUE"))
	TWeakObjectPtr<AActor> OwningActor;

	// Reflection makes these raw pointers visible to garbage collection.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnReplicatedFlowNode", meta = (AllowPrivateAccess = "TRUE"))
	TSet<APlayerController*> ReplicatedActors;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnReplicatedFlowNode", meta = (AllowPrivateAccess = "TRUE"))
	TSet<FPendingReplicatedActor> PendingReplicatedActors;

	// Separate from the inherited bIsTickingEnabled, which is not replicated.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, ReplicatedUsing = OnRep_IsTickingEnabledReplicated, Category = "KilnReplicatedFlowNode",
		meta = (AllowPrivateAccess = "TRUE"))
	bool bIsTickingEnabledReplicated;
};
