#pragma once

#include "GameFramework/Actor.h"
#include "PlayerController.generated.h"

class UCheatManager;

// A player's presence in a world. On the server there is one per connected
// client, owned by that client's connection and replicated to it alone; the
// actors it owns are the ones that client may call server functions on.
UCLASS(Config = Game, BlueprintType, Blueprintable)
class ENGINE_API APlayerController : public AActor
{
	GENERATED_BODY()

public:
	APlayerController();
	explicit APlayerController(const FObjectInitializer& ObjectInitializer);

	FNetConnectionStandIn* GetNetConnection() const override { return NetConnection; }
	// Whether the player it stands for plays on this machine.
	bool IsLocalController() const;

	// A console command of the player: for an Exec function of the controller, of
	// its components (the debugging components that characters add to it), or of
	// its cheat manager and the manager's extensions. False when none has it.
	bool ProcessConsoleExec(const TCHAR* Command, FString& OutError);

	UPROPERTY(Transient, BlueprintReadOnly, Category = "Cheat Manager")
	UCheatManager* CheatManager;

	// The client's connection, on the server; null for a player of this machine.
	FNetConnectionStandIn* NetConnection = nullptr;
};
