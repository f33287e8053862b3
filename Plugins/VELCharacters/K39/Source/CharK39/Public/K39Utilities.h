/*
 * Declares a static function library, so Blueprints can ask without an instance whether the power
 * may affect a survivor, given the killer and the tags that forbid it.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameplayTagContainer.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "K39Utilities.generated.h"

class AKiller;
class ASurvivor;

// Blueprint helpers of the K39 killer's power.
UCLASS(Blueprintable)
class CHARK39_API UK39Utilities : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UK39Utilities();

	UFUNCTION(BlueprintCallable, BlueprintPure)
	static bool IsSurvivorAbleToBeAffectedByPower(
		const ASurvivor* survivor, const AKiller* killer, const FGameplayTagContainer& preventTargetingSurvivorTags);
};
