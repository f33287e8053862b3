/*
 * Tells the engine which properties of a replicated flow node and of its replicator component go
 * over the network, and gives the supporting structs their starting values. The node registers its
 * ticking flag, the component its array of nodes.
 */
#include "BufferedRPCCall.h"
#include "KilnFlowNodeReplicator.h"
#include "KilnReplicatedFlowNode.h"
#include "PendingReplicatedActor.h"
#include "ReplicatedNodeArray.h"
#include "ReplicatedNodeItem.h"
#include "UObject/CoreNet.h"

// The push-model id starts with all bits set from its declaration.
UKilnReplicatedFlowNode::UKilnReplicatedFlowNode() : bIsTickingEnabledReplicated(false) {}

void UKilnReplicatedFlowNode::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	// The parent adds its own properties first; without this call they would no longer replicate.
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	// Registered without a condition, so the flag goes to every connection the object replicates
	// to.
	DOREPLIFETIME(UKilnReplicatedFlowNode, bIsTickingEnabledReplicated);
}

bool UKilnReplicatedFlowNode::IsReplicationReadyOnAllPlayerController() const
{
	return false;
}

void UKilnReplicatedFlowNode::StartReplicationOnActor(APlayerController* RegisterActor) {}

void UKilnReplicatedFlowNode::StartReplicationOnExistingPlayerControllers() {}

void UKilnReplicatedFlowNode::StopReplicating() {}

void UKilnReplicatedFlowNode::StopReplicatingOnActor(APlayerController* UnregisterActor) {}

void UKilnReplicatedFlowNode::OnRep_IsTickingEnabledReplicated() {}

void UKilnReplicatedFlowNode::OnReplicationStarted_Internal_Implementation(APlayerController* Actor) {}

UKilnFlowNodeReplicator::UKilnFlowNodeReplicator() {}

void UKilnFlowNodeReplicator::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	// Iris needs the fast array's own fragment function to replicate the array item by item.
	DOREPLIFETIME_WITH_PARAMS(UKilnFlowNodeReplicator, ReplicatedNodeArr,
		FDoRepLifetimeParams{
			.CreateAndRegisterReplicationFragmentFunction = FReplicatedNodeArray::GetFastArrayCreateReplicationFragmentFunction()});
}

// Defines the fragment function that the registration above passes on; without it that reference
// would not link.
UE_NET_IMPLEMENT_FASTARRAY(FReplicatedNodeArray);

FReplicatedNodeArray::FReplicatedNodeArray() : OwningComp(nullptr) {}

FReplicatedNodeItem::FReplicatedNodeItem() : ReplicatedNode(nullptr), bReplicationSetup(false) {}

FBufferedRPCCall::FBufferedRPCCall() {}

FPendingReplicatedActor::FPendingReplicatedActor() : Actor(nullptr) {}
