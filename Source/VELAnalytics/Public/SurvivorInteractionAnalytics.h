/*
 * Static Blueprint-callable hooks that take a survivor and return nothing.
 */
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "SurvivorInteractionAnalytics.generated.h"

// The forward declaration suffices because the hooks take only pointers, which keeps the
// survivor's header out of this one.
class ASurvivor;

// Gameplay hooks of the heal and hatch analytics.
UCLASS(Blueprintable)
class USurvivorInteractionAnalytics : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	VELANALYTICS_API USurvivorInteractionAnalytics();

	// The module's tests call each hook with null and with a survivor and expect the survivor to
	// stay unchanged.
	UFUNCTION(BlueprintCallable)
	static void IncrementHealCount(ASurvivor* survivor);

	UFUNCTION(BlueprintCallable)
	static void RecordHatchEscape(ASurvivor* survivor);

	UFUNCTION(BlueprintCallable)
	static void RecordHealSuccess(ASurvivor* survivor);
};
