/*
 * Declares an actor component with a Start, which takes the component to move, a target and a
 * duration, and a Stop without arguments.
 */
#pragma once

#include "Components/ActorComponent.h"
#include "CoreMinimal.h"
#include "MoveComponentToComponent.generated.h"

class USceneComponent;

// Moves one scene component onto another over a duration.
UCLASS(Blueprintable, BlueprintType, meta = (BlueprintSpawnableComponent))
class ANIMTOOLKIT_API UMoveComponentToComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UMoveComponentToComponent();

	// The target is const and the moved component is not.
	UFUNCTION(BlueprintCallable)
	void Start(USceneComponent* componentToMove, const USceneComponent* target, const float duration);

	UFUNCTION(BlueprintCallable)
	void Stop();
};
