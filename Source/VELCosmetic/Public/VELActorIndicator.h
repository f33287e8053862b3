/*
 * Leaves the look of an indicator to Blueprint: a flag holds the activation state, and an event
 * without a C++ body hands a change over to content.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "VELActorIndicator.generated.h"

class ACosmeticHelperActor;

// Points the local player at an actor while it is activated.
UCLASS(Abstract, BlueprintType, Blueprintable)
class VELCOSMETIC_API AVELActorIndicator : public AActor
{
	GENERATED_BODY()

public:
	DECLARE_DYNAMIC_DELEGATE_OneParam(FCosmeticHelperActorSpawnedEvent, const TArray<ACosmeticHelperActor*>&, cosmeticHelperActors);

	AVELActorIndicator();

protected:
	// Does nothing on a class whose Blueprint gives the event no body.
	UFUNCTION(BlueprintCallable, BlueprintImplementableEvent, BlueprintCosmetic)
	void Cosmetic_UpdateIndicatorActivationStatus(const bool isActivated);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELActorIndicator")
	bool _isActivated;
};
