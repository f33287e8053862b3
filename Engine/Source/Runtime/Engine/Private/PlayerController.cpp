/*
 * Sets up a player controller, tells whether it is controlled on this machine, and routes console
 * commands to whichever object has a matching function.
 */
#include "GameFramework/PlayerController.h"
#include "Components/ActorComponent.h"
#include "GameFramework/CheatManager.h"

APlayerController::APlayerController() : APlayerController(FObjectInitializer::Get()) {}

APlayerController::APlayerController(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	// Keeps the controller from replicating to other players' clients, which the client branch of
	// IsLocalController relies on.
	bOnlyRelevantToOwner = true;
}

bool APlayerController::IsLocalController() const
{
	// The server's controllers of clients have a connection; a client only ever
	// receives its own controller, which it controls.
	return HasAuthority() ? NetConnection == nullptr : GetLocalRole() == ROLE_AutonomousProxy;
}

bool APlayerController::ProcessConsoleExec(const TCHAR* Command, FString& OutError)
{
	if (CallFunctionByNameWithArguments(Command, OutError)) return true;
	bool bHandled = false;
	ForEachObjectWithOuter(this, [&](UObject* Inner) {
		// The walk goes on after a match, so bHandled keeps a second component from running the
		// same command.
		if (!bHandled && Inner->IsA<UActorComponent>()) bHandled = Inner->CallFunctionByNameWithArguments(Command, OutError);
	});
	if (bHandled) return true;
	// The cheat manager comes last and may be null, in which case the command is reported as
	// unhandled.
	return CheatManager && CheatManager->ProcessConsoleExec(Command, OutError);
}
