#pragma once

#include "CoreMinimal.h"
#include "KilnFlowNode.h"
#include "KilnTickableFlowNode.generated.h"

// A flow node that can be switched to tick. It is no engine tickable: it only
// carries the switch and asks its Blueprint whether to tick.
UCLASS(Abstract, Blueprintable, BlueprintType)
class KILNFLOW_API UKilnTickableFlowNode : public UKilnFlowNode
{
	GENERATED_BODY()

public:
	UKilnTickableFlowNode();

	UFUNCTION(BlueprintCallable, BlueprintAuthorityOnly)
	void SetTicking(bool bShouldTick);

protected:
	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable, BlueprintPure)
	bool ShouldNodeTick_Internal() const;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnTickableFlowNode")
	bool bIsTickingEnabled;
};
