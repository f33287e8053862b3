#pragma once

#include "Components/SceneComponent.h"
#include "SpringArmComponent.generated.h"

// Holds its children at a distance from its parent, pulling them in when something is
// in the way; a camera on it can lag behind the arm's movement.
UCLASS(BlueprintType, Blueprintable, HideCategories = (Mobility), meta = (BlueprintSpawnableComponent))
class ENGINE_API USpringArmComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	USpringArmComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
