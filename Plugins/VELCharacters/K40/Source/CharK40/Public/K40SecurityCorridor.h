/*
 * Offers one entry point to start and one to stop the passage for each role, and spawns a camera
 * dolly class chosen per role. The two roles share the flags for a running passage and a running
 * jump-scare, so those flags do not tell whose it is. The start, stop and trigger functions are
 * native events, which a Blueprint can override. None of the state is replicated, so every machine
 * that shows the corridor has to run the calls itself.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "Templates/SubclassOf.h"
#include "K40SecurityCorridor.generated.h"

class AK40SecurityCorridorKillerCameraDolly;
class AK40SecurityCorridorSurvivorCameraDolly;
class AKiller;
class ASurvivor;
class UAmbianceManagerDataAsset;
class UK40SecuritySystemAbility;

// The K40 security office corridor: it plays the passage for a survivor or the
// killer, with jump-scares, camera dollies and the office's ambiance and lighting.
UCLASS(Blueprintable)
class AK40SecurityCorridor : public AActor
{
	GENERATED_BODY()

public:
	CHARK40_API AK40SecurityCorridor();

	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool IsCorridorSequencePlaying() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool IsJumpscarePlaying() const;

	// As a native event, its C++ body lives in StartCorridorSequence_Implementation. A Blueprint
	// override replaces that body unless it calls the parent function.
	UFUNCTION(BlueprintCallable, BlueprintNativeEvent)
	void StartCorridorSequence(ASurvivor* survivor);

	UFUNCTION(BlueprintCallable, BlueprintNativeEvent)
	void StartKillerCorridorSequence(AKiller* killer);

	UFUNCTION(BlueprintCallable, BlueprintNativeEvent)
	void StopCorridorSequence();

	// Ends what TriggerJumpScareAsKiller starts; TriggerJumpScare has no stop function of its own
	// in this class.
	UFUNCTION(BlueprintCallable, BlueprintNativeEvent)
	void StopJumpScareAsKiller();

	UFUNCTION(BlueprintCallable, BlueprintNativeEvent)
	void StopKillerCorridorSequence();

	UFUNCTION(BlueprintCallable, BlueprintNativeEvent)
	void TriggerJumpScare();

	UFUNCTION(BlueprintCallable, BlueprintNativeEvent)
	void TriggerJumpScareAsKiller();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecurityCorridor")
	bool _isCorridorSequencePlaying;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecurityCorridor")
	bool _isJumpscarePlaying;

private:
	// Kept apart from the flag for the internal elements, so the two groups can be shown or hidden
	// independently.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecurityCorridor", meta = (AllowPrivateAccess = "TRUE"))
	bool _worldElementsVisibility;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecurityCorridor", meta = (AllowPrivateAccess = "TRUE"))
	bool _internalElementsVisibility;

	// The type accepts survivor dollies only, so the two roles' classes cannot be swapped in the
	// editor. Left unset it is null, and SpawnActor returns null for a null class.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecurityCorridor", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<AK40SecurityCorridorSurvivorCameraDolly> _survivorCameraDollyClassToSpawn;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecurityCorridor", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<AK40SecurityCorridorKillerCameraDolly> _killerCameraDollyClassToSpawn;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecurityCorridor", meta = (AllowPrivateAccess = "TRUE"))
	AK40SecurityCorridorSurvivorCameraDolly* _survivorCameraDolly;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecurityCorridor", meta = (AllowPrivateAccess = "TRUE"))
	AK40SecurityCorridorKillerCameraDolly* _killerCameraDolly;

	// A hard reference: an asset set in the class defaults is loaded together with the corridor
	// class.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecurityCorridor", meta = (AllowPrivateAccess = "TRUE"))
	UAmbianceManagerDataAsset* _officeAmbiance;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "K40SecurityCorridor", meta = (AllowPrivateAccess = "TRUE"))
	UK40SecuritySystemAbility* _owningAbility;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecurityCorridor", meta = (AllowPrivateAccess = "TRUE"))
	FName _lightingThemeName;
};
