#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "ChargeableComponent.generated.h"

// A charge that fills and empties over time.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELMORA_API UChargeableComponent : public UActorComponent
{
	GENERATED_BODY()
};
