#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "S40CheatComponent.generated.h"

// The debugging component of the survivor S40.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class US40CheatComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	CHARS40_API US40CheatComponent();
};
