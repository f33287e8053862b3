/*
 * Starts the powerup effect disabled and registers its status for replication on top of whatever
 * the parent replicates, so clients receive the value held by the server.
 */
#include "K39KillerPowerupModeEffect.h"
#include "K39SurvivorInfectedComponent.h"
#include "UObject/CoreNet.h"

UK39KillerPowerupModeEffect::UK39KillerPowerupModeEffect()
{
	_powerupStatus = EK39PowerupModeStatus::Disabled;
}

void UK39KillerPowerupModeEffect::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(UK39KillerPowerupModeEffect, _powerupStatus);
}

void UK39KillerPowerupModeEffect::OnRep_PowerupStatus() {}

UK39SurvivorInfectedComponent::UK39SurvivorInfectedComponent() {}
