#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "CheatManagerExtension.generated.h"

class APlayerController;
class UCheatManager;

// Debugging commands that a module adds to a player's cheat manager.
UCLASS(Within = CheatManager)
class ENGINE_API UCheatManagerExtension : public UObject
{
	GENERATED_BODY()

public:
	UCheatManagerExtension(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UCheatManager* GetCheatManager() const;
	APlayerController* GetPlayerController() const;

	// Called when a cheat manager adds or removes the extension.
	virtual void AddedToCheatManager() {}
	virtual void RemovedFromCheatManager() {}
};
