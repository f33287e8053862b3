/*
 * Combines the Niagara component with an interface that has no functions: the type alone is the
 * mark, and other code finds it with an interface check or cast.
 */
#pragma once

#include "CoreMinimal.h"
#include "MaterialHelperUnaffectedComponentInterface.h"
#include "NiagaraComponent.h"
#include "MaterialHelperUnaffectedNiagaraComponent.generated.h"

// A Niagara effect whose materials the material helper leaves alone.
UCLASS(Blueprintable, BlueprintType, meta = (BlueprintSpawnableComponent))
class GFXTOOLKIT_API UMaterialHelperUnaffectedNiagaraComponent : public UNiagaraComponent,
																 public IMaterialHelperUnaffectedComponentInterface
{
	GENERATED_BODY()

public:
	UMaterialHelperUnaffectedNiagaraComponent();
};
