#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "NiagaraSystem.generated.h"

// An effect asset: the emitters that a Niagara component plays together.
UCLASS(MinimalAPI, BlueprintType)
class UNiagaraSystem : public UObject
{
	GENERATED_BODY()

public:
	NIAGARA_API UNiagaraSystem(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
