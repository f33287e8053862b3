/*
 * Declares a component that offers Blueprints a radius query and a call to post a Wwise event,
 * backed by a Wwise component and a stat.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "NonTunableStat.h"
#include "InteractionAudioComponent.generated.h"

class UAkAudioEvent;
class UAkComponent;

// The audio of an interaction: a Wwise component to post on, and the audio radius.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELAUDIO_API UInteractionAudioComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UInteractionAudioComponent(const FObjectInitializer& ObjectInitializer);

	// BlueprintPure gives the node no execution pin, so it may run once for each use of its result
	// and must stay free of side effects.
	UFUNCTION(BlueprintCallable, BlueprintPure)
	float GetCalculatedAudioRadius() const;

	UFUNCTION(BlueprintCallable, BlueprintCosmetic)
	bool PostAkEvent(UAkAudioEvent* akEvent);

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "InteractionAudioComponent")
	UAkComponent* _audioComponent;

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InteractionAudioComponent", meta = (AllowPrivateAccess = "TRUE"))
	FNonTunableStat _audioRadius;
};
