/*
 * Adds a parameterless handler for the transition request and an unsaved reference that keeps the
 * matchmaking monitor alive for the garbage collector.
 */
#pragma once

#include "CoreMinimal.h"
#include "UIModelBase.h"
#include "RiftRootUIModel.generated.h"

class UMatchmakingMonitor;

// The rift.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API URiftRootUIModel : public UUIModelBase
{
	GENERATED_BODY()

public:
	URiftRootUIModel();

private:
	UFUNCTION(BlueprintCallable)
	void OnRiftTransitionRequested();

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	UMatchmakingMonitor* _matchmakingMonitor;
};
