#pragma once

#include "CoreMinimal.h"
#include "Net/Serialization/FastArraySerializer.h"
#include "ReplicatedNodeItem.generated.h"

class UKilnReplicatedFlowNode;

// One replicated node in a node replicator's array.
USTRUCT(BlueprintType)
struct FReplicatedNodeItem : public FFastArraySerializerItem
{
	GENERATED_BODY()

	KILNFLOW_API FReplicatedNodeItem();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "ReplicatedNodeItem")
	UKilnReplicatedFlowNode* ReplicatedNode;

	// Local bookkeeping of each machine; never sent.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, NotReplicated, Category = "ReplicatedNodeItem")
	bool bReplicationSetup;
};
