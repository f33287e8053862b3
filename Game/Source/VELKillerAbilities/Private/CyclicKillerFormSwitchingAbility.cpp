/*
 * Replicates the index of the current form on top of the values each killer ability replicates.
 */
#include "CyclicKillerFormSwitchingAbility.h"
#include "UObject/CoreNet.h"

void UCyclicKillerFormSwitchingAbility::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(UCyclicKillerFormSwitchingAbility, _currentFormIndex);
}
