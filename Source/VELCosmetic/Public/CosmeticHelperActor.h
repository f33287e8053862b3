/*
 * Declares the base actor that is given another actor through SetLinkedActor and offers it to
 * subclasses through protected getters.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "CosmeticHelperActor.generated.h"

class UAkComponent;

// Carries the cosmetic side of the actor it is linked to.
UCLASS(BlueprintType, Blueprintable)
class VELCOSMETIC_API ACosmeticHelperActor : public AActor
{
	GENERATED_BODY()

public:
	ACosmeticHelperActor();

	UFUNCTION(BlueprintCallable)
	void SetLinkedActor(AActor* actor);

protected:
	UFUNCTION(BlueprintCallable, BlueprintPure)
	AActor* GetActor() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	UAkComponent* GetAudioComponent() const;

	// Blueprint supplies the body, so C++ must not define one; BlueprintCosmetic keeps it from
	// running on dedicated servers.
	UFUNCTION(BlueprintCallable, BlueprintImplementableEvent, BlueprintCosmetic)
	void Cosmetic_OnActorLinked(AActor* actorLinked);
};
