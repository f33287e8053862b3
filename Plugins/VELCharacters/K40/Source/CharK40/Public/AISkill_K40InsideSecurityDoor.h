#pragma once

#include "AISkill.h"
#include "AITunableParameter.h"
#include "CoreMinimal.h"
#include "AISkill_K40InsideSecurityDoor.generated.h"

// Drives a bot inside a K40 security door: it turns the camera, reveals the killer
// and gives up when the killer comes too close.
UCLASS(Blueprintable, EditInlineNew)
class CHARK40_API UAISkill_K40InsideSecurityDoor : public UAISkill
{
	GENERATED_BODY()

public:
	UAISkill_K40InsideSecurityDoor();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_K40InsideSecurityDoor")
	FAITunableParameter ActionInterval;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_K40InsideSecurityDoor")
	FAITunableParameter CameraRotateInterval;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_K40InsideSecurityDoor")
	float HoldInputTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_K40InsideSecurityDoor")
	float MaxRevealDistance;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_K40InsideSecurityDoor")
	float CancelKillerPlayerDistance;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_K40InsideSecurityDoor")
	float CancelKillerDoorDistance;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_K40InsideSecurityDoor")
	FAITunableParameter AbandonObserveKillerTime;

	// The blackboard key of the shortcut interactable.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_K40InsideSecurityDoor")
	FName BBShortcutInteractable;

	// The interactions the skill triggers, by identifier.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_K40InsideSecurityDoor")
	FName TeleportInteractionId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_K40InsideSecurityDoor")
	FName ViewSwitchInteractionId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "AISkill_K40InsideSecurityDoor")
	FName CancelInteractionId;
};
