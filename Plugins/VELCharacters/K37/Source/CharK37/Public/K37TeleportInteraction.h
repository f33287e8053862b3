/*
 * Moves one chosen target from the client to a reliable server call, and keeps it in a replicated
 * pointer.
 */
#pragma once

#include "CoreMinimal.h"
#include "InteractionDefinition.h"
#include "K37TeleportInteraction.generated.h"

class UTargetableComponent;

// The bat's teleport: the client picks the target, the server takes it and every client learns it.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class UK37TeleportInteraction : public UInteractionDefinition
{
	GENERATED_BODY()

public:
	CHARK37_API UK37TeleportInteraction();
	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

private:
	// A client's call is dropped unless its connection owns the actor. WithValidation adds a
	// _Validate function, and a false result there disconnects the client, so a target that has
	// merely become unreachable should be refused in the implementation instead.
	UFUNCTION(BlueprintCallable, Reliable, Server, WithValidation)
	void Server_SetTeleportTarget(UTargetableComponent* target);

	// Can be null, both before a target is set and on a client that cannot resolve the component.
	UPROPERTY(
		EditAnywhere, BlueprintReadWrite, Instanced, Replicated, Category = "K37TeleportInteraction", meta = (AllowPrivateAccess = "TRUE"))
	UTargetableComponent* _teleportTarget;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37TeleportInteraction", meta = (AllowPrivateAccess = "TRUE"))
	float _teleportDistanceScoreThreshold;
};
