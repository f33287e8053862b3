#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "CheatManager.generated.h"

class APlayerController;
class UCheatManagerExtension;

// The debugging commands of a player controller, extended by the extensions
// that modules add to it; console commands reach both.
UCLASS(Within = PlayerController, Blueprintable)
class ENGINE_API UCheatManager : public UObject
{
	GENERATED_BODY()

public:
	UCheatManager(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	APlayerController* GetPlayerController() const;

	// Adds Extension (once) and tells it so.
	void AddCheatManagerExtension(UCheatManagerExtension* Extension);
	void RemoveCheatManagerExtension(UCheatManagerExtension* Extension);
	// The first extension of Class or a subclass, or null.
	UCheatManagerExtension* FindCheatManagerExtension(const UClass* Class) const;

	// A command for an Exec function of the manager or of one of its extensions;
	// false when none has it.
	bool ProcessConsoleExec(const TCHAR* Command, FString& OutError);

private:
	UPROPERTY()
	TArray<UCheatManagerExtension*> CheatManagerExtensions;
};
