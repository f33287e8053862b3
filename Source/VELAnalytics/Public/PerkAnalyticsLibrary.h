/*
 * Offers Blueprint graphs static entry points that report perk events, one function per event. The
 * functions need no library instance and return nothing, so a caller gets no result to check.
 * Players are passed as pointers, for which the forward declaration is enough.
 */
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "PerkAnalyticsLibrary.generated.h"

class AVELPlayer;

// Gameplay hooks of the perk-event analytics.
UCLASS(Blueprintable)
class UPerkAnalyticsLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	// The export macro is on the constructor alone, so C++ in another module can't count on
	// linking to the static functions; Blueprints reach them through reflection.
	VELANALYTICS_API UPerkAnalyticsLibrary();

	UFUNCTION(BlueprintCallable)
	static void SendDavevazivConsumeItemAnalytics(AVELPlayer* previousOwner);

	// Both parameters have the same type, so the compiler accepts swapped arguments. The player
	// acted upon comes first and the slasher second.
	UFUNCTION(BlueprintCallable)
	static void SendDavevazivHitSurvivorNearDroppedItemAnalytics(AVELPlayer* hitSurvivor, AVELPlayer* slasher);

	// Here the finder comes first and the found survivor second.
	UFUNCTION(BlueprintCallable)
	static void SendKnockoutSurvivorFoundAnalytics(AVELPlayer* findingSurvivor, AVELPlayer* foundSurvivor);

	UFUNCTION(BlueprintCallable)
	static void SendVidavazavAuraRevealedAnalytics(AVELPlayer* revealedPlayer, AVELPlayer* slasher);

	UFUNCTION(BlueprintCallable)
	static void SendVuvezoziUndetectableHitNearGeneratorAnalytics(AVELPlayer* hitPlayer, AVELPlayer* slasher);

	UFUNCTION(BlueprintCallable)
	static void SendVuvezoziUndetectableInterruptAnalytics(AVELPlayer* interruptedPlayer, AVELPlayer* slasher);
};
