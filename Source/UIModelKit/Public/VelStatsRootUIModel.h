/*
 * Adds one parameterless handler to the base model, bound by name to the statistics update
 * delegate.
 */
#pragma once

#include "CoreMinimal.h"
#include "UIModelBase.h"
#include "VelStatsRootUIModel.generated.h"

// Player statistics.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UVelStatsRootUIModel : public UUIModelBase
{
	GENERATED_BODY()

public:
	UVelStatsRootUIModel();

private:
	UFUNCTION(BlueprintCallable)
	void OnVelStatsUpdateRequested();
};
