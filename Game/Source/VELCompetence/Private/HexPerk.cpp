/*
 * Adds the perk's active flag to the properties its bases replicate.
 */
#include "HexPerk.h"
#include "UObject/CoreNet.h"

void UHexPerk::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(UHexPerk, _isHexActive);
}
