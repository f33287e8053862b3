/*
 * Construction and fixed results for interaction audio, the sound loop record and the Blueprint
 * sound library. Functions with a return value answer that nothing took place: a zero radius,
 * false or NothingDone.
 */
#include "AkSoundLoop.h"
#include "AmbienceBoxComponent.h"
#include "AnimNotify_PostInteractionSoundEvent.h"
#include "AudioCustomMeshComponent.h"
#include "InteractionAudioComponent.h"
#include "SoundKit.h"

// The initializer has to reach Super so that subclasses can still override the default subobjects
// of their bases.
UInteractionAudioComponent::UInteractionAudioComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	// _audioComponent is not set here; it starts null because the engine zeroes an object's memory
	// before construction.
	_audioRadius = FNonTunableStat();
}

float UInteractionAudioComponent::GetCalculatedAudioRadius() const
{
	// Zero is a possible radius, so callers must not divide by it unchecked.
	return 0.0f;
}

bool UInteractionAudioComponent::PostAkEvent(UAkAudioEvent* akEvent)
{
	return false;
}

UAmbienceBoxComponent::UAmbienceBoxComponent() {}

UAudioCustomMeshComponent::UAudioCustomMeshComponent() {}

UAnimNotify_PostInteractionSoundEvent::UAnimNotify_PostInteractionSoundEvent()
{
	SoundEvent = nullptr;
	InteractionAudioClass = nullptr;
}

FAkSoundLoop::FAkSoundLoop()
{
	_startEvent = nullptr;
	_endEvent = nullptr;
}

USoundKit::USoundKit() {}

void USoundKit::VEL_LoadAudioBank(UAkAudioBank* bank) {}

void USoundKit::VEL_LoadAudioBankPersistent(UAkAudioBank* bank) {}

void USoundKit::VEL_LoadAudioBankPersistentWithCallback(UAkAudioBank* bank, const FOnAkBankCallback& bankLoadedCallback) {}

EAkResult USoundKit::VEL_LoadAudioBankSynchronous(UAkAudioBank* bank)
{
	// Differs from Success, so a caller testing for Success treats the bank as not loaded.
	return EAkResult::NothingDone;
}

void USoundKit::VEL_LoadAudioBankWithCallback(UAkAudioBank* bank, const FOnAkBankCallback& bankLoadedCallback) {}

void USoundKit::VEL_UnloadAudioBank(UAkAudioBank* bank) {}

void USoundKit::VEL_UnloadAudioBankWithCallback(UAkAudioBank* bank, const FOnAkBankCallback& bankUnloadedCallback) {}

void USoundKit::PostAkAudioEvent(UAkAudioEvent* audioEvent) {}

void USoundKit::PostEventByNameOnComponent(UAkComponent* component, const FString& audioEventName) {}
