/*
 * Adds one parameterless handler for intro movie requests to the common model base, callable from
 * Blueprint.
 */
#pragma once

#include "CoreMinimal.h"
#include "UIModelBase.h"
#include "CinematicRootUIModel.generated.h"

// Cinematics.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UCinematicRootUIModel : public UUIModelBase
{
	GENERATED_BODY()

public:
	UCinematicRootUIModel();

private:
	UFUNCTION(BlueprintCallable)
	void OnIntroMovieRequested();
};
