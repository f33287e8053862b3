/*
 * Defines the spawner components, the survivor spawn entry, the indicator and the survivor lookup
 * functions. The lookups return arrays by value and yield an empty one, so a loop over the result
 * runs zero times.
 */
#include "CosmeticHelperActorSpawnerComponent.h"
#include "SurvivorCosmeticHelperActorSpawnInfo.h"
#include "SurvivorCosmeticHelperSpawnerComponent.h"
#include "VELActorIndicator.h"
#include "VELCosmeticModuleUtilities.h"
#include "VELPlayerCosmeticHelperSpawnerComponent.h"

UCosmeticHelperActorSpawnerComponent::UCosmeticHelperActorSpawnerComponent() {}

// The nested delegate type needs no qualification here, because the parameter list comes after the
// class-qualified function name.
void UCosmeticHelperActorSpawnerComponent::RegisterCallbackOnCosmeticHelperActorsSpawned(const FCosmeticHelperActorSpawnedEvent& callback)
{
}

TArray<ACosmeticHelperActor*> UCosmeticHelperActorSpawnerComponent::GetCosmeticHelperActorByClass(
	const TSubclassOf<ACosmeticHelperActor> cosmeticHelperActorClassType) const
{
	return {};
}

TArray<ACosmeticHelperActor*> UCosmeticHelperActorSpawnerComponent::GetCosmeticHelperActors() const
{
	return {};
}

UVELPlayerCosmeticHelperSpawnerComponent::UVELPlayerCosmeticHelperSpawnerComponent() {}

// Takes and returns the player-side actor class, so callers need no cast from
// ACosmeticHelperActor.
TArray<AVELPlayerCosmeticHelperActor*> UVELPlayerCosmeticHelperSpawnerComponent::GetCosmeticHelperActorByClass(
	const TSubclassOf<AVELPlayerCosmeticHelperActor> cosmeticHelperActorClassType) const
{
	return {};
}

TArray<AVELPlayerCosmeticHelperActor*> UVELPlayerCosmeticHelperSpawnerComponent::GetCosmeticHelperActors() const
{
	return {};
}

USurvivorCosmeticHelperSpawnerComponent::USurvivorCosmeticHelperSpawnerComponent() {}

FSurvivorCosmeticHelperActorSpawnInfo::FSurvivorCosmeticHelperActorSpawnInfo()
{
	// A default tag is invalid, so a new entry names no presence until the tag is set.
	KillerPresenceTag = FGameplayTag();
	// An empty soft class pointer holds no path, so there is no class to load until one is
	// assigned.
	SurvivorCosmeticActorClass = TSoftClassPtr<ASurvivorCosmeticHelperActor>();
}

AVELActorIndicator::AVELActorIndicator()
{
	_isActivated = false;
}

UVELCosmeticModuleUtilities::UVELCosmeticModuleUtilities() {}

TArray<ASurvivorCosmeticHelperActor*> UVELCosmeticModuleUtilities::GetCosmeticHelperActorsOfSurvivor(const ASurvivor* survivor)
{
	// The survivor is not dereferenced, so a null argument also gives an empty array.
	return {};
}

TArray<ASurvivorCosmeticHelperActor*> UVELCosmeticModuleUtilities::GetCosmeticHelperActorsOfSurvivorByClass(
	const ASurvivor* survivor, const TSubclassOf<ASurvivorCosmeticHelperActor> cosmeticHelperActorClassType)
{
	return {};
}
