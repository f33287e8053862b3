#pragma once

#include "CoreMinimal.h"
#include "Perk.h"
#include "CompromiseGeneratorPerk.generated.h"

// A perk that sets generators back.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELCOMPETENCE_API UCompromiseGeneratorPerk : public UPerk
{
	GENERATED_BODY()
};
