#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "VELBarkCheat_Base.generated.h"

// Base of the debugging controls over voice lines; subclasses add the controls.
UCLASS(Abstract, BlueprintType, Blueprintable, MinimalAPI)
class UVELBarkCheat_Base : public UObject
{
	GENERATED_BODY()

public:
	VELBARK_API UVELBarkCheat_Base();
	VELBARK_API ~UVELBarkCheat_Base() override = default;
};
