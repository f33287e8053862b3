#pragma once

#include "CoreMinimal.h"
#include "KillerPower.h"
#include "K39Power.generated.h"

class AK39TentaclesActor;
class UInteractionDefinition;

// The K39 killer's power: the tentacle swing, carried by its ability and the tentacles actor.
UCLASS(Blueprintable)
class AK39Power : public AKillerPower
{
	GENERATED_BODY()

public:
	CHARK39_API AK39Power();

	// The interaction with which the killer slashes a survivor; the Blueprint decides.
	UFUNCTION(BlueprintCallable, BlueprintImplementableEvent, BlueprintPure)
	UInteractionDefinition* GetSlashSurvivorInteraction();

	UFUNCTION(BlueprintCallable, BlueprintPure)
	AK39TentaclesActor* GetTentaclesActor() const;

protected:
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39Power")
	AK39TentaclesActor* _tentaclesActor;
};
