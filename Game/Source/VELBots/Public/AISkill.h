#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "AISkill.generated.h"

// Something a bot knows how to do.
UCLASS(BlueprintType, Blueprintable)
class VELBOTS_API UAISkill : public UObject
{
	GENERATED_BODY()
};
