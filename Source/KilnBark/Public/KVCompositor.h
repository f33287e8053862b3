/*
 * Declares the abstract base of the combining nodes and the one list they share: And and Or
 * inherit it directly, Not and Nor through them.
 */
#pragma once

#include "CoreMinimal.h"
#include "KilnBarkNode.h"
#include "KilnBarkNodeTemplate.h"
#include "KVCompositor.generated.h"

// A node that combines its child entries.
UCLASS(Abstract, BlueprintType, Blueprintable, MinimalAPI)
class UKVCompositor : public UKilnBarkNode
{
	GENERATED_BODY()

public:
	KILNBARK_API UKVCompositor();
	KILNBARK_API ~UKVCompositor() override = default;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KVCompositor")
	TArray<FKilnBarkNodeTemplate> Nodes;
};
