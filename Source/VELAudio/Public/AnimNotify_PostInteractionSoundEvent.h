#pragma once

#include "CoreMinimal.h"
#include "Animation/AnimNotifies/AnimNotify.h"
#include "UObject/SoftObjectPtr.h"
#include "AnimNotify_PostInteractionSoundEvent.generated.h"

class UAkAudioEvent;
class UInteractionAudioComponent;

// Names, on an animation's timeline, the sound event of an interaction and the class
// of the interaction audio component that posts it.
UCLASS(BlueprintType, Blueprintable)
class VELAUDIO_API UAnimNotify_PostInteractionSoundEvent : public UAnimNotify
{
	GENERATED_BODY()

public:
	UAnimNotify_PostInteractionSoundEvent();

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AnimNotify_PostInteractionSoundEvent")
	UAkAudioEvent* SoundEvent;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = "AnimNotify_PostInteractionSoundEvent")
	TSoftClassPtr<UInteractionAudioComponent> InteractionAudioClass;
};
