/*
 * Registers the replicated properties of perks, status effects and item add-ons. Each override
 * first lets its base class add its own properties, then adds one entry for each field that its
 * header marks as Replicated. The entries carry no condition, so they go to every client the
 * object replicates to.
 */
#include "ItemAddon.h"
#include "Perk.h"
#include "StatusEffect.h"
#include "UObject/CoreNet.h"

void UPerk::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	// Leaving this call out would drop the properties that the base classes register.
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(UPerk, _perkOwner);
	DOREPLIFETIME(UPerk, _isPerkEnabled);
	DOREPLIFETIME(UPerk, _isPerkActive);
	DOREPLIFETIME(UPerk, _isPerkHighlighted);
	DOREPLIFETIME(UPerk, _perkTokens);
	DOREPLIFETIME(UPerk, _perkMaxTokens);
	DOREPLIFETIME(UPerk, _perkActivationCount);
	DOREPLIFETIME(UPerk, _perkActivationTime);
	DOREPLIFETIME(UPerk, _perkCooldownDuration);
	DOREPLIFETIME(UPerk, _perkCooldownEndTime);
	DOREPLIFETIME(UPerk, _perkItemId);
	DOREPLIFETIME(UPerk, _perkAffectedPlayers);
}

void UStatusEffect::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(UStatusEffect, _effectSource);
	DOREPLIFETIME(UStatusEffect, _effectStartTime);
	DOREPLIFETIME(UStatusEffect, _effectLifetime);
}

void UItemAddon::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(UItemAddon, _addonItemId);
}
