/*
 * Sets up the K39 interactions and components; the one property registered for replication here
 * belongs to the charge interaction. Its value travels from server to clients, where the notify
 * has an empty body and adds no work.
 */
#include "K39CancelSwingInteractionDefinition.h"
#include "K39ChargeTentacleSwingInteractionDefinition.h"
#include "K39LaunchTentacleInteractionDefinition.h"
#include "K39QuickTimeEventPlayerComponent.h"
#include "K39SlideComponent.h"
#include "K39VaultInteraction.h"
#include "UObject/CoreNet.h"

UK39ChargeTentacleSwingInteractionDefinition::UK39ChargeTentacleSwingInteractionDefinition() {}

void UK39ChargeTentacleSwingInteractionDefinition::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	// Registers the inherited replicated properties; without this call they would be missing from
	// the list and stop reaching clients.
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(UK39ChargeTentacleSwingInteractionDefinition, _replicatedChargeableComponent);
}

void UK39ChargeTentacleSwingInteractionDefinition::OnRep_ReplicatedChargeableComponent() {}

UK39LaunchTentacleInteractionDefinition::UK39LaunchTentacleInteractionDefinition() {}

UK39CancelSwingInteractionDefinition::UK39CancelSwingInteractionDefinition() {}

UK39VaultInteraction::UK39VaultInteraction()
{
	_k39SurvivorInfectedEffectClass = nullptr;
}

UK39SlideComponent::UK39SlideComponent() {}

UK39QuickTimeEventPlayerComponent::UK39QuickTimeEventPlayerComponent() {}
