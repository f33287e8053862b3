#pragma once

#include "CoreMinimal.h"
#include "ItemAddon.h"
#include "K39PowerAddon20.generated.h"

class APallet;

// A K39 add-on: the destruction of a pallet on the last swing.
UCLASS(Abstract, Blueprintable, meta = (BlueprintSpawnableComponent))
class UK39PowerAddon20 : public UItemAddon
{
	GENERATED_BODY()

public:
	CHARK39_API UK39PowerAddon20();

private:
	UFUNCTION(BlueprintCallable, NetMulticast, Reliable)
	void Multicast_DestroyPallet(APallet* pallet);

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39PowerAddon20", meta = (AllowPrivateAccess = "TRUE"))
	bool _isOnLastSwing;
};
