#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "NiagaraParameterStore.generated.h"

// The parameter values handed to a Niagara system. Polymorphic: stores of other
// libraries derive from it and are destroyed through it.
USTRUCT()
struct NIAGARA_API FNiagaraParameterStore
{
	GENERATED_BODY()

	FNiagaraParameterStore();
	FNiagaraParameterStore(const FNiagaraParameterStore& Other) = default;
	FNiagaraParameterStore& operator=(const FNiagaraParameterStore& Other) = default;
	virtual ~FNiagaraParameterStore();
};
