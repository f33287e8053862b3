/*
 * Adds an editable location to the component base and inherits its instancing, so references to
 * this class are instanced too.
 */
#pragma once

#include "Components/ActorComponent.h"
#include "SceneComponent.generated.h"

UCLASS(ClassGroup=(Utility), BlueprintType, HideCategories=(Trigger, PhysicsVolume))
class ENGINE_API USceneComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category=Transform)
	FVector RelativeLocation;
};
