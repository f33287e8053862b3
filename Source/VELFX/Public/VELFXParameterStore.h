#pragma once

#include "CoreMinimal.h"
#include "NiagaraParameterStore.h"
#include "VELFXParameterStore.generated.h"

// The user parameters an effect instance hands to its Niagara system.
USTRUCT(BlueprintType)
struct FVELFXParameterStore : public FNiagaraParameterStore
{
	GENERATED_BODY()

	VELFX_API FVELFXParameterStore();
};
