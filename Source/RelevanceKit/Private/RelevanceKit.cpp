/*
 * Sets the defaults of the significance classes and the tick disabler, and lists the manager's
 * dependent actors for replication.
 */
#include "DistanceBasedTickDisabler.h"
#include "LinearSignificanceStrategy.h"
#include "SignificanceManagerComponent.h"
#include "SignificanceStrategy.h"
#include "UObject/CoreNet.h"

USignificanceStrategy::USignificanceStrategy() {}

ULinearSignificanceStrategy::ULinearSignificanceStrategy() : _updateEvenIfNotRendered(false) {}

USignificanceManagerComponent::USignificanceManagerComponent() : _significanceStrategy(nullptr) {}

void USignificanceManagerComponent::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	// Without the base call, the replicated properties inherited from the component base would be
	// missing from the list.
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(USignificanceManagerComponent, _dependentActorsToCheckSignficance);
}

// The distance is not set here and keeps its own type's default of zero.
UDistanceBasedTickDisabler::UDistanceBasedTickDisabler()
	: _autoRegisterOwner(false), _autoRegisterTimelines(true), _insignificantWhenBehindTheCamera(true)
{
}

void UDistanceBasedTickDisabler::RegisterComponent(UActorComponent* component) {}

void UDistanceBasedTickDisabler::UnregisterComponent(UActorComponent* component) {}
