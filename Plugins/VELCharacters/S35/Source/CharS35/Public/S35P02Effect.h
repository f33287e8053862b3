#pragma once

#include "CoreMinimal.h"
#include "StatusEffect.h"
#include "S35P02Effect.generated.h"

// The status effect of the second perk of the survivor S35.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class US35P02Effect : public UStatusEffect
{
	GENERATED_BODY()

public:
	CHARS35_API US35P02Effect();
};
