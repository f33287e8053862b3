/*
 * Holds the native side of the manager, the requester and the owner interface. The requester's
 * events and the interface's getter give neutral answers here, which apply until they are
 * overridden: no slots added, false, no action and null.
 */
#include "KilnDataManagerComponent.h"
#include "KilnDataRequesterActorComponent.h"
#include "KilnHaveDataManagerComponent.h"
#include "UObject/CoreNet.h"

UKilnDataManagerComponent::UKilnDataManagerComponent()
{
	bListenToDataRegistryVersionChanged = false;
	bRuntimeDataInitialized = false;
	CurrentDataLockCount = 0;
}

void UKilnDataManagerComponent::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	// The base class lists its own replicated properties here; without this call they would be
	// missing.
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	// The Replicated specifier in the header needs this matching entry for the property to be
	// sent.
	DOREPLIFETIME(UKilnDataManagerComponent, SpawnOverrideFilledSlots);
}

UKilnDataRequesterActorComponent::UKilnDataRequesterActorComponent() {}

void UKilnDataRequesterActorComponent::AddRequestedSlotsInternal_Implementation(TSet<FKilnDefinitionDataSlot>& Slots) const {}

bool UKilnDataRequesterActorComponent::IsExpectingPreCachedDataAtInitializationInternal_Implementation() const
{
	return false;
}

void UKilnDataRequesterActorComponent::OnDataUpdatedInternal_Implementation(
	const FKilnDefinitionDataSlot& Slot, const FKilnDataWeakPtr& Reference, EKilnDataChangeState StateChange)
{
}

UKilnDataManagerComponent* IKilnHaveDataManagerComponent::GetDataManagerComponent_Implementation() const
{
	return nullptr;
}
