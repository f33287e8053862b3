/*
 * Gives a corridor husk its own voice and montages, so it can be animated and heard apart from the
 * player it stands for.
 */
#pragma once

#include "AnimationMontageDescriptor.h"
#include "BaseHusk.h"
#include "CoreMinimal.h"
#include "K40SecurityCorridorHusk.generated.h"

class UAkComponent;
class UAnimMontage;
class UCustomizedAudioComponent;
class UMontagePlayer;

// A husk shown in the K40 security corridor, with its montage player and audio.
UCLASS(Blueprintable)
class AK40SecurityCorridorHusk : public ABaseHusk
{
	GENERATED_BODY()

public:
	CHARK40_API AK40SecurityCorridorHusk();

	UFUNCTION(BlueprintCallable)
	UAkComponent* GetHuskAudioComponent();

	UFUNCTION(BlueprintCallable, BlueprintPure)
	UCustomizedAudioComponent* GetKillerCustomizedAudioComponent() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	UCustomizedAudioComponent* GetSurvivorCustomizedAudioComponent() const;

	// Takes a descriptor instead of a montage and returns the montage. By Unreal's convention a
	// rate of 1.0 is the authored speed: a 3 second montage at 1.5 lasts 2 seconds.
	UFUNCTION(BlueprintCallable)
	UAnimMontage* PlayMontage(FAnimationMontageDescriptor animMontageID, float playRate, bool isFollower);

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "K40SecurityCorridorHusk", meta = (AllowPrivateAccess = "TRUE"))
	UMontagePlayer* _montagePlayer;
};
