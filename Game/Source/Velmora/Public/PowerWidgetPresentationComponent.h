/*
 * Declares a component that Blueprints can add and whose constructor takes an object initializer.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "PowerWidgetPresentationComponent.generated.h"

// Presents a power on the player's screen.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELMORA_API UPowerWidgetPresentationComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	// The default argument lets the constructor also be called without an initializer.
	UPowerWidgetPresentationComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
