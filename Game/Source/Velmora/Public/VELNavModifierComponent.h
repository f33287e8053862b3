#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "VELNavModifierComponent.generated.h"

// Changes how bots path around its owner.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELMORA_API UVELNavModifierComponent : public UActorComponent
{
	GENERATED_BODY()
};
