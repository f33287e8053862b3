/*
 * Constructs the HUD player models and the container struct for their sub models. The two searches
 * over a sub model map ignore their arguments and find nothing.
 */
#include "HudKillerPlayerVM.h"
#include "HudPlayerBaseVM.h"
#include "HudPlayerSubVMsContainer.h"
#include "HudPlayersRootVM.h"
#include "HudSurvivorActivitySubVM.h"
#include "HudSurvivorPlayerVM.h"
#include "K044SinSubVM.h"

UHudPlayerBaseVM::UHudPlayerBaseVM()
{
	_name = TEXT("");
	_id = TEXT("");
}

UHudPlayerBaseSubVM* UHudPlayerBaseVM::FindFirstSubVMOfType(
	const TMap<FSoftClassPath, FHudPlayerSubVMsContainer>& subVMs, TSubclassOf<UHudPlayerBaseSubVM> classType)
{
	// No match is reported as null, so callers must test the result; the plural search below
	// returns an empty array instead.
	return nullptr;
}

TArray<UHudPlayerBaseSubVM*> UHudPlayerBaseVM::FindSubVMsOfType(
	const TMap<FSoftClassPath, FHudPlayerSubVMsContainer>& subVMs, TSubclassOf<UHudPlayerBaseSubVM> classType)
{
	return {};
}

FHudPlayerSubVMsContainer::FHudPlayerSubVMsContainer() {}

UHudPlayersRootVM::UHudPlayersRootVM() {}

UHudSurvivorPlayerVM::UHudSurvivorPlayerVM() {}

UK044SinSubVM::UK044SinSubVM() {}

UHudSurvivorActivitySubVM::UHudSurvivorActivitySubVM() {}

UHudKillerPlayerVM::UHudKillerPlayerVM() {}
