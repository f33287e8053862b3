#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "K37CheatComponent.generated.h"

// The K37 killer's debugging component; it declares nothing of its own.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class UK37CheatComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	CHARK37_API UK37CheatComponent();
};
