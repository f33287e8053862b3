#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "GameplayTagContainer.h"
#include "ServerCorrectionDisablerComponent.generated.h"

// Switches the server's corrections of its actor on or off, per channel.
UCLASS(Blueprintable, BlueprintType, meta = (BlueprintSpawnableComponent))
class NETTOOLKIT_API UServerCorrectionDisablerComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UServerCorrectionDisablerComponent();

	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool GetServerCorrectionEnabled() const;

	// On every machine.
	UFUNCTION(NetMulticast, Reliable)
	void Multicast_SetServerCorrectionEnabled(const bool enabled, FGameplayTag channel);

	// On this machine only.
	UFUNCTION(BlueprintCallable)
	void SetServerCorrectionEnabled(const bool enabled, FGameplayTag channel);
};
