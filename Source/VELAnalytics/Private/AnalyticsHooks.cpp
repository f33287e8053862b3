/*
 * Gives bodies to the gameplay event hooks of five classes, for match-wide, perk, pig, pallet and
 * survivor events. The facts of an event arrive as arguments. The bodies are empty, so a call
 * reads no argument and keeps no state, and the hooks depend on no order of calls.
 */
#include "AnalyticsFunctionLibrary.h"
#include "PerkAnalyticsLibrary.h"
#include "PigAnalytics.h"
#include "PulldownAnalytics.h"
#include "SurvivorInteractionAnalytics.h"

UAnalyticsFunctionLibrary::UAnalyticsFunctionLibrary() {}

void UAnalyticsFunctionLibrary::IncrementHookSpawned() {}

UPerkAnalyticsLibrary::UPerkAnalyticsLibrary() {}

void UPerkAnalyticsLibrary::SendDavevazivConsumeItemAnalytics(AVELPlayer* previousOwner) {}

// Both parameters share one type, so the compiler accepts swapped arguments: the survivor who was
// hit comes first, the slasher second.
void UPerkAnalyticsLibrary::SendDavevazivHitSurvivorNearDroppedItemAnalytics(AVELPlayer* hitSurvivor, AVELPlayer* slasher) {}

// The finder comes first and the found survivor second; a swap would compile here too.
void UPerkAnalyticsLibrary::SendKnockoutSurvivorFoundAnalytics(AVELPlayer* findingSurvivor, AVELPlayer* foundSurvivor) {}

void UPerkAnalyticsLibrary::SendVidavazavAuraRevealedAnalytics(AVELPlayer* revealedPlayer, AVELPlayer* slasher) {}

void UPerkAnalyticsLibrary::SendVuvezoziUndetectableHitNearGeneratorAnalytics(AVELPlayer* hitPlayer, AVELPlayer* slasher) {}

void UPerkAnalyticsLibrary::SendVuvezoziUndetectableInterruptAnalytics(AVELPlayer* interruptedPlayer, AVELPlayer* slasher) {}

UPigAnalytics::UPigAnalytics() {}

void UPigAnalytics::IncrementRBTKilledCount(ASurvivor* playerKilled, bool killedByExecutionZone) {}

void UPigAnalytics::IncrementRBTTimerActived(ASurvivor* attachedPlayer) {}

// The killer comes first here, unlike in the perk hooks; the distinct pointer types make a swapped
// call fail to compile.
void UPigAnalytics::OnRBTAttached_Analytics(AKiller* attacher, ASurvivor* attachee) {}

void UPigAnalytics::RecordRBTSearch(ASurvivor* searchingPlayer, bool success) {}

UPulldownAnalytics::UPulldownAnalytics() {}

void UPulldownAnalytics::IncrementPalletDestroy(AKiller* killer) {}

void UPulldownAnalytics::IncrementPalletDrop(ASurvivor* survivor) {}

void UPulldownAnalytics::IncrementPalletSpawned(AActor* actor) {}

void UPulldownAnalytics::IncrementPalletStun(ASurvivor* survivor) {}

USurvivorInteractionAnalytics::USurvivorInteractionAnalytics() {}

void USurvivorInteractionAnalytics::IncrementHealCount(ASurvivor* survivor) {}

void USurvivorInteractionAnalytics::RecordHatchEscape(ASurvivor* survivor) {}

void USurvivorInteractionAnalytics::RecordHealSuccess(ASurvivor* survivor) {}
