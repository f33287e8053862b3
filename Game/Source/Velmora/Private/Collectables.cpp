/*
 * Registers the collectable's seven replicated properties with Unreal, after those of its base
 * classes, so that the engine sends their changes from server to clients.
 */
#include "Collectable.h"
#include "UObject/CoreNet.h"

void ACollectable::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(ACollectable, _carrier);
	DOREPLIFETIME(ACollectable, _isCarried);
	DOREPLIFETIME(ACollectable, _isCollectable);
	DOREPLIFETIME(ACollectable, _isGuided);
	DOREPLIFETIME(ACollectable, _collectCount);
	DOREPLIFETIME(ACollectable, _dropLocation);
	DOREPLIFETIME(ACollectable, _collectProgress);
}
