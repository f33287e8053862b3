/*
 * Sets the starting data of a timer and lists that data for replication. The control functions
 * have empty bodies and the getters return constants, so none of them touches _replicationData; it
 * changes only when something writes the property itself.
 */
#include "TimerObject.h"
#include "UObject/CoreNet.h"

// A new timer starts as Done, whose number is 0, so default data equals zeroed memory, and the
// tests compare the two.
FReplicationTimerData::FReplicationTimerData() : Timestamp(0.0f), Duration(0.0f), State(ETimerState::Done)
{
	RemainingTimePercent = FFloat_NetQuantize8();
}

UTimerObject::UTimerObject() {}

void UTimerObject::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	// The base adds its own replicated properties first; leaving this out would drop them from the
	// list.
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	// No condition is given, so the data goes to every connection the component replicates to.
	DOREPLIFETIME(UTimerObject, _replicationData);
}

void UTimerObject::Authority_Clear() {}

void UTimerObject::Authority_Pause() {}

void UTimerObject::Authority_SetPaused(bool paused) {}

void UTimerObject::Authority_Start(float duration) {}

void UTimerObject::Authority_Unpause() {}

UTimerObject* UTimerObject::CreateTimer(AActor* owner)
{
	return nullptr;
}

float UTimerObject::GetDuration() const
{
	return 0.0f;
}

float UTimerObject::GetElapsedTime() const
{
	return 0.0f;
}

float UTimerObject::GetElapsedTimePercent() const
{
	return 0.0f;
}

float UTimerObject::GetRemainingTime() const
{
	return 0.0f;
}

float UTimerObject::GetRemainingTimePercent() const
{
	return 0.0f;
}

bool UTimerObject::IsDone() const
{
	return false;
}

bool UTimerObject::IsPaused() const
{
	return false;
}

bool UTimerObject::IsTimerActive() const
{
	return false;
}

void UTimerObject::OnRep_TimerDataUpdated(FReplicationTimerData oldData) {}
