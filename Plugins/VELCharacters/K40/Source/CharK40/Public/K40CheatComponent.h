#pragma once

#include "Components/ActorComponent.h"
#include "CoreMinimal.h"
#include "K40CheatComponent.generated.h"

// The K40 killer's debugging component; its cheats travel as calls of the projectile ability.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class UK40CheatComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	CHARK40_API UK40CheatComponent();
};
