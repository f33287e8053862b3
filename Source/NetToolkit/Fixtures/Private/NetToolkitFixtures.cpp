/*
 * Lists two rotator wrappers for replication and implements the module that holds their component,
 * so tests can watch the wrappers travel.
 */
#include "FixtureRotatorComponent.h"
#include "Modules/ModuleManager.h"
#include "UObject/CoreNet.h"

UFixtureRotatorComponent::UFixtureRotatorComponent() {}

void UFixtureRotatorComponent::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	// Without the base call, the replicated properties of UActorComponent would be missing from
	// the list.
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(UFixtureRotatorComponent, Rotation16);
	DOREPLIFETIME(UFixtureRotatorComponent, Rotation32);
}

IMPLEMENT_GAME_MODULE(FDefaultGameModuleImpl, NetToolkitFixtures)
