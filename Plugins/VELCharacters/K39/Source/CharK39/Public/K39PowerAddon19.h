/*
 * Announces a survivor's scream over the network, with a range and a duration set in Blueprint
 * children.
 */
#pragma once

#include "CoreMinimal.h"
#include "ItemAddon.h"
#include "K39PowerAddon19.generated.h"

class ASurvivor;

// A K39 add-on: the scream of survivors within a range.
UCLASS(Abstract, Blueprintable, meta = (BlueprintSpawnableComponent))
class UK39PowerAddon19 : public UItemAddon
{
	GENERATED_BODY()

public:
	CHARK39_API UK39PowerAddon19();

protected:
	// Reaches the clients only when the server calls it; called on a client, it runs on that
	// machine alone.
	UFUNCTION(BlueprintCallable, NetMulticast, Reliable)
	virtual void Multicast_SurvivorScream(const ASurvivor* survivor) const;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39PowerAddon19")
	float _addonEffectRange;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39PowerAddon19")
	float _screamDuration;
};
