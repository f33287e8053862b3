/*
 * Registers the fields that modifier containers and conditions replicate from the server to
 * clients. Both overrides collect the parent's entries first and then append their own, with no
 * replication condition attached.
 */
#include "BaseModifierCondition.h"
#include "BaseModifierContainer.h"
#include "UObject/CoreNet.h"

void UBaseModifierContainer::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	// Without this call the properties that UActorComponent itself replicates would drop out of
	// the list.
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(UBaseModifierContainer, _modifierOwner);
	DOREPLIFETIME(UBaseModifierContainer, _isModifierActive);
	DOREPLIFETIME(UBaseModifierContainer, _modifierLevel);
	DOREPLIFETIME(UBaseModifierContainer, _modifierTags);
}

void UBaseModifierCondition::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(UBaseModifierCondition, _isConditionMet);
}
