#pragma once

#include "CoreMinimal.h"
#include "Perk.h"
#include "PlayersInRangePerk.generated.h"

// A perk that acts on the players within its range.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELCOMPETENCE_API UPlayersInRangePerk : public UPerk
{
	GENERATED_BODY()
};
