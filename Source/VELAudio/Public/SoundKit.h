/*
 * Declares static Blueprint functions in three groups: loading banks, unloading them and posting
 * events. No instance or shared state is involved, so each call gets all it needs from its
 * arguments.
 */
#pragma once

#include "CoreMinimal.h"
#include "AkResult.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "OnAkBankCallback.h"
#include "SoundKit.generated.h"

class UAkAudioBank;
class UAkAudioEvent;
class UAkComponent;

// Blueprint calls that load and unload Wwise sound banks and post Wwise events. All but
// PostAkAudioEvent are presentation only: dedicated servers skip them.
UCLASS(BlueprintType, Blueprintable)
class VELAUDIO_API USoundKit : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	USoundKit();

	UFUNCTION(BlueprintCallable, BlueprintCosmetic)
	static void VEL_LoadAudioBank(UAkAudioBank* bank);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic)
	static void VEL_LoadAudioBankPersistent(UAkAudioBank* bank);

	// The delegate goes in by const reference, which the header tool requires for a delegate to
	// become an input pin.
	UFUNCTION(BlueprintCallable, BlueprintCosmetic)
	static void VEL_LoadAudioBankPersistentWithCallback(UAkAudioBank* bank, const FOnAkBankCallback& bankLoadedCallback);

	// The one call here that hands its result straight back, where the others return nothing or
	// take a callback.
	UFUNCTION(BlueprintCallable, BlueprintCosmetic)
	static EAkResult VEL_LoadAudioBankSynchronous(UAkAudioBank* bank);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic)
	static void VEL_LoadAudioBankWithCallback(UAkAudioBank* bank, const FOnAkBankCallback& bankLoadedCallback);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic)
	static void VEL_UnloadAudioBank(UAkAudioBank* bank);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic)
	static void VEL_UnloadAudioBankWithCallback(UAkAudioBank* bank, const FOnAkBankCallback& bankUnloadedCallback);

	UFUNCTION(BlueprintCallable)
	static void PostAkAudioEvent(UAkAudioEvent* audioEvent);

	// Takes the event as text, so the caller needs no reference to the event asset.
	UFUNCTION(BlueprintCallable, BlueprintCosmetic)
	static void PostEventByNameOnComponent(UAkComponent* component, const FString& audioEventName);
};
