/*
 * Offers static, Blueprint-callable functions that gameplay calls when a pallet is spawned,
 * dropped, destroyed or stuns.
 */
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "PulldownAnalytics.generated.h"

// Forward declarations suffice, since the signatures use these classes only through pointers.
class AActor;
class AKiller;
class ASurvivor;

// Gameplay hooks of the pallet analytics.
UCLASS(Blueprintable)
class UPulldownAnalytics : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	VELANALYTICS_API UPulldownAnalytics();

	// Takes the killer, whereas drop and stun take the survivor.
	UFUNCTION(BlueprintCallable)
	static void IncrementPalletDestroy(AKiller* killer);

	UFUNCTION(BlueprintCallable)
	static void IncrementPalletDrop(ASurvivor* survivor);

	UFUNCTION(BlueprintCallable)
	static void IncrementPalletSpawned(AActor* actor);

	UFUNCTION(BlueprintCallable)
	static void IncrementPalletStun(ASurvivor* survivor);
};
