#pragma once

#include "CoreMinimal.h"
#include "Perk.h"
#include "SpawningEffectPerk.generated.h"

// A perk that puts status effects on players.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELCOMPETENCE_API USpawningEffectPerk : public UPerk
{
	GENERATED_BODY()
};
