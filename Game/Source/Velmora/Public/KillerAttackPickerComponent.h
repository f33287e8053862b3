#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "KillerAttackPickerComponent.generated.h"

// Picks which attack a killer makes.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELMORA_API UKillerAttackPickerComponent : public UActorComponent
{
	GENERATED_BODY()
};
