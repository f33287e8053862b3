/*
 * Pairs a handler for the changing charge with the typed view model of this element.
 */
#pragma once

#include "CoreMinimal.h"
#include "HudPlayerBaseSubUIModel.h"
#include "K044SurvivorSinSubUIModel.generated.h"

class UK044SinSubVM;

// The sin charge that K044 lays on a survivor.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UK044SurvivorSinSubUIModel : public UHudPlayerBaseSubUIModel
{
	GENERATED_BODY()

public:
	UK044SurvivorSinSubUIModel();

private:
	// The value comes as a plain float, so the type itself enforces no range.
	UFUNCTION(BlueprintCallable)
	void OnSinChargePercentChanged(float sinChargePercent);

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	UK044SinSubVM* _k044SinSubVM;
};
