/*
 * Gives tests a native way into the requester's protected events and the owner interface.
 * Requester calls go through the generated event functions, so a Blueprint override runs in place
 * of the native body where there is one.
 */
#include "FixtureDataManagerCalls.h"
#include "FixtureDataManagerOwner.h"
#include "FixtureDataRequester.h"
#include "Modules/ModuleManager.h"

UFixtureDataRequester::UFixtureDataRequester() {}

TSet<FKilnDefinitionDataSlot> UFixtureDataRequester::RequestSlots(const FKilnDefinitionDataSlot& Existing) const
{
	TSet<FKilnDefinitionDataSlot> Slots;
	Slots.Add(Existing);
	// The set already holds Existing here, so the result shows what the event does with a set that
	// isn't empty.
	AddRequestedSlotsInternal(Slots);
	return Slots;
}

bool UFixtureDataRequester::ExpectsPreCachedData() const
{
	return IsExpectingPreCachedDataAtInitializationInternal();
}

void UFixtureDataRequester::UpdateData(const FKilnDefinitionDataSlot& Slot, EKilnDataChangeState StateChange)
{
	// The reference is an empty one; only the slot and the state carry information.
	OnDataUpdatedInternal(Slot, FKilnDataWeakPtr(), StateChange);
}

UKilnDataManagerComponent* UFixtureDataManagerCalls::GetDataManager(UObject* Target)
{
	return IKilnHaveDataManagerComponent::Execute_GetDataManagerComponent(Target);
}

UKilnDataManagerComponent* UFixtureDataManagerCalls::GetDataManagerDirectly(UObject* Target)
{
	// Cast gives null for an object whose native class doesn't implement the interface.
	const IKilnHaveDataManagerComponent* Owner = Cast<IKilnHaveDataManagerComponent>(Target);
	return Owner ? Owner->GetDataManagerComponent() : nullptr;
}

IMPLEMENT_MODULE(FDefaultModuleImpl, KilnDataManagementFixtures)
