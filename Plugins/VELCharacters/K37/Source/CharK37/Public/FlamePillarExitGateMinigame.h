/*
 * Ties an escape door, a vampire ability and a pillar configuration to one placeable actor.
 * Blueprint supplies the minigame's sequence through the start event and can call the native spawn
 * function for the locations it picks.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "FlamePillarExitGateMinigame.generated.h"

class AEscapeDoor;
class UBoxComponent;
class UK37FlamePillarData;
class UK37VampireAbility;

// A flame-pillar minigame attached to an exit gate, run on the authority.
UCLASS(Blueprintable)
class CHARK37_API AFlamePillarExitGateMinigame : public AActor
{
	GENERATED_BODY()

protected:
	// BlueprintAuthorityOnly stops Blueprint calls on a machine without network authority; a C++
	// caller has to check that itself.
	UFUNCTION(BlueprintAuthorityOnly, BlueprintCallable)
	void Authority_SpawnFlamePillarAtLocation(const FVector& location);

public:
	// Has no C++ body: without a Blueprint implementation, a call does nothing.
	UFUNCTION(BlueprintAuthorityOnly, BlueprintCallable, BlueprintImplementableEvent)
	void Authority_StartMinigame();

	UFUNCTION(BlueprintCallable, BlueprintPure)
	UBoxComponent* GetExitArea() const;

private:
	UPROPERTY(
		EditInstanceOnly, BlueprintReadWrite, Transient, Category = "FlamePillarExitGateMinigame", meta = (AllowPrivateAccess = "TRUE"))
	AEscapeDoor* _attachedEscapeDoor;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Instanced, Category = "FlamePillarExitGateMinigame",
		meta = (AllowPrivateAccess = "TRUE"))
	UK37VampireAbility* _cachedOwningAbility;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FlamePillarExitGateMinigame", meta = (AllowPrivateAccess = "TRUE"))
	UK37FlamePillarData* _flamePillarData;
};
