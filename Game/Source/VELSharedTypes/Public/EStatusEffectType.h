#pragma once

#include "CoreMinimal.h"
#include "EStatusEffectType.generated.h"

// The kind of a status effect.
UENUM(BlueprintType)
enum class EStatusEffectType : uint8
{
	None,
	Buff,
	Debuff,
	Neutral,
};
