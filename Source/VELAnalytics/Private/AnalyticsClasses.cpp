/*
 * Defines the constructors of ten analytics classes, among them the manager, the delegates and the
 * gameplay components. Their bodies are empty, so construction does no more than the base classes
 * and member initialisers do.
 */
#include "AnalyticsDelegates.h"
#include "AnalyticsManager.h"
#include "AnalyticsUtilities.h"
#include "EmblemAnalyticsComponent.h"
#include "InteractionAnalyticsComponent.h"
#include "PlayerHookAnalyticsComponent.h"
#include "PlayerMovementAnalyticsComponent.h"
#include "SurvivorAnalyticsComponent.h"
#include "SurvivorExposerAnalyticsComponent.h"
#include "VELAnalytics.h"

UVELAnalytics::UVELAnalytics() {}

UAnalyticsManager::UAnalyticsManager() {}

UAnalyticsDelegates::UAnalyticsDelegates() {}

UAnalyticsUtilities::UAnalyticsUtilities() {}

UEmblemAnalyticsComponent::UEmblemAnalyticsComponent() {}

UInteractionAnalyticsComponent::UInteractionAnalyticsComponent() {}

UPlayerHookAnalyticsComponent::UPlayerHookAnalyticsComponent() {}

UPlayerMovementAnalyticsComponent::UPlayerMovementAnalyticsComponent() {}

USurvivorAnalyticsComponent::USurvivorAnalyticsComponent() {}

USurvivorExposerAnalyticsComponent::USurvivorExposerAnalyticsComponent() {}

// Takes the old and the new pawn but reads neither, so a change of possession alters no state
// here.
void UPlayerMovementAnalyticsComponent::OnControllerPossessionChanged(APawn* oldPawn, APawn* newPawn) {}
