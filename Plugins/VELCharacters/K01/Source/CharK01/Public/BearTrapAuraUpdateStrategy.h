#pragma once

#include "CoreMinimal.h"
#include "VELAuraUpdateStrategy.h"
#include "BearTrapAuraUpdateStrategy.generated.h"

// Updates the outline of a bear trap.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class UBearTrapAuraUpdateStrategy : public UVELAuraUpdateStrategy
{
	GENERATED_BODY()

public:
	CHARK01_API UBearTrapAuraUpdateStrategy();
};
