#pragma once

#include "CoreMinimal.h"
#include "Net/Serialization/FastArraySerializer.h"
#include "ReplicatedNodeItem.h"
#include "ReplicatedNodeArray.generated.h"

class UActorComponent;

// The replicated nodes of a node replicator. It declares no delta serialiser, so it
// replicates like any other structure, member by member, not by the elements that changed.
USTRUCT(BlueprintType)
struct FReplicatedNodeArray : public FFastArraySerializer
{
	GENERATED_BODY()

	KILNFLOW_API FReplicatedNodeArray();

	UE_NET_DECLARE_FASTARRAY(FReplicatedNodeArray, ReplicatedNodes, KILNFLOW_API);

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ReplicatedNodeArray", meta = (AllowPrivateAccess = "TRUE"))
	TArray<FReplicatedNodeItem> ReplicatedNodes;

	UPROPERTY(
		EditInstanceOnly, BlueprintReadWrite, Transient, Instanced, Category = "ReplicatedNodeArray", meta = (AllowPrivateAccess = "TRUE"))
	UActorComponent* OwningComp;
};
