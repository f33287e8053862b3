/*
 * Offers a console command to the cheat manager first and then to its extensions in the order they
 * were added, until one accepts it. Objects find each other by their outers: an extension expects
 * the manager as its outer, and the manager expects the player controller. With any other outer
 * the lookups give null.
 */
#include "GameFramework/CheatManager.h"
#include "GameFramework/CheatManagerExtension.h"
#include "GameFramework/PlayerController.h"

UCheatManager::UCheatManager(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

APlayerController* UCheatManager::GetPlayerController() const
{
	return Cast<APlayerController>(GetOuter());
}

void UCheatManager::AddCheatManagerExtension(UCheatManagerExtension* Extension)
{
	// Keeps null and duplicates out of the list, so a second add of the same extension does not
	// call AddedToCheatManager again.
	if (!Extension || CheatManagerExtensions.Contains(Extension)) return;
	CheatManagerExtensions.Add(Extension);
	Extension->AddedToCheatManager();
}

void UCheatManager::RemoveCheatManagerExtension(UCheatManagerExtension* Extension)
{
	// Remove returns the number of entries taken out, so an extension that was not in the list
	// gets no callback.
	if (CheatManagerExtensions.Remove(Extension) > 0) Extension->RemovedFromCheatManager();
}

UCheatManagerExtension* UCheatManager::FindCheatManagerExtension(const UClass* Class) const
{
	for (UCheatManagerExtension* Extension : CheatManagerExtensions)
	{
		// IsA also accepts subclasses; when several extensions match, the one added first is
		// returned.
		if (Extension && Extension->IsA(Class)) return Extension;
	}
	return nullptr;
}

bool UCheatManager::ProcessConsoleExec(const TCHAR* Command, FString& OutError)
{
	if (CallFunctionByNameWithArguments(Command, OutError)) return true;
	for (UCheatManagerExtension* Extension : CheatManagerExtensions)
	{
		if (Extension && Extension->CallFunctionByNameWithArguments(Command, OutError)) return true;
	}
	return false;
}

UCheatManagerExtension::UCheatManagerExtension(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

UCheatManager* UCheatManagerExtension::GetCheatManager() const
{
	return Cast<UCheatManager>(GetOuter());
}

APlayerController* UCheatManagerExtension::GetPlayerController() const
{
	const UCheatManager* Manager = GetCheatManager();
	return Manager ? Manager->GetPlayerController() : nullptr;
}
