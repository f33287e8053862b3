#pragma once

#include "Components/ActorComponent.h"
#include "CoreMinimal.h"
#include "BearTrapKillerComponent.generated.h"

class ABearTrap;

// The killer's side of the bear traps: asks the server to disarm a trap and tells
// every machine that one was disarmed.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class UBearTrapKillerComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	CHARK01_API UBearTrapKillerComponent();

private:
	UFUNCTION(BlueprintCallable, NetMulticast, Reliable)
	void Multicast_DisarmTrap(ABearTrap* trapToDisarm);

public:
	// Declared without validation and kept so: the server accepts any trap a client names.
	UFUNCTION(BlueprintCallable, Server, Reliable)
	void Server_TryDisarmTrap(ABearTrap* trapToDisarm);
};
