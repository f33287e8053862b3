#include "GameFramework/PlayerController.h"
#include "GameFramework/CheatManager.h"

APlayerController::APlayerController() : APlayerController(FObjectInitializer::Get())
{
}

APlayerController::APlayerController(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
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
	return CheatManager && CheatManager->ProcessConsoleExec(Command, OutError);
}
