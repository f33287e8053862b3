/*
 * Adds one parameterless handler to the base model, reached by name when the profile's exit
 * delegate fires.
 */
#pragma once

#include "CoreMinimal.h"
#include "UIModelBase.h"
#include "PlayerProfileUIModel.generated.h"

// The player profile.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UPlayerProfileUIModel : public UUIModelBase
{
	GENERATED_BODY()

public:
	UPlayerProfileUIModel();

private:
	UFUNCTION(BlueprintCallable)
	void OnExitGameRequested();
};
