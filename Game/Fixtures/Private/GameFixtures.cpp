/*
 * Registers the one replicated value that each of four probe classes adds to its parents' list,
 * and declares the module that holds them.
 */
#include "FixtureChainProbes.h"
#include "Modules/ModuleManager.h"
#include "UObject/CoreNet.h"

void UFixtureAbilityProbe::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	// The parents' entries go in first, so that Probe ends up last in the list, where
	// GameStandInTests.cpp reads its index.
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(UFixtureAbilityProbe, Probe);
}

void AFixtureTrapProbe::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(AFixtureTrapProbe, Probe);
}

void UFixtureInteractionProbe::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(UFixtureInteractionProbe, Probe);
}

void UFixturePerkProbe::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(UFixturePerkProbe, Probe);
}

IMPLEMENT_GAME_MODULE(FDefaultGameModuleImpl, GameFixtures)
