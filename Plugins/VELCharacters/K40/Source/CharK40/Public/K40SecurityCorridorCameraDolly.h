/*
 * Shared base of the two corridor dollies: it links a player to the moving camera and owns the
 * killer's husk. A sequence starts with a player and ends without one, so the link must be
 * remembered in between. Blueprint learns of the husk through an event and then fetches it with
 * the getter.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "SpectatingActorLinker.h"
#include "Templates/SubclassOf.h"
#include "K40SecurityCorridorCameraDolly.generated.h"

class AK40SecurityCorridorHusk;
class AVELPlayer;
class UAnimInstance;

// Carries the camera of a player through the K40 security corridor, with the killer's husk.
UCLASS(Abstract, Blueprintable)
class AK40SecurityCorridorCameraDolly : public AActor, public ISpectatingActorLinker
{
	GENERATED_BODY()

public:
	// The class is Abstract, so only its subclasses can be spawned.
	CHARK40_API AK40SecurityCorridorCameraDolly();

protected:
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnKillerHuskCreated();

public:
	UFUNCTION(BlueprintCallable, BlueprintNativeEvent)
	void EndCorridorSequence();

protected:
	UFUNCTION(BlueprintCallable, BlueprintPure)
	AK40SecurityCorridorHusk* GetKillerHusk() const;

public:
	// Not the corridor's function of this name: this one takes any player.
	UFUNCTION(BlueprintCallable, BlueprintNativeEvent)
	void StartCorridorSequence(AVELPlayer* player);

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecurityCorridorCameraDolly", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UAnimInstance> _killerHuskAnimInstanceClass;

	// Transient, so it is never saved and is null until a husk is created; check GetKillerHusk
	// before use.
	UPROPERTY(
		EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K40SecurityCorridorCameraDolly", meta = (AllowPrivateAccess = "TRUE"))
	AK40SecurityCorridorHusk* _killerHusk;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecurityCorridorCameraDolly", meta = (AllowPrivateAccess = "TRUE"))
	AVELPlayer* _linkedPlayer;
};
