#pragma once

#include "CoreMinimal.h"
#include "Components/FXSystemComponent.h"
#include "NiagaraComponent.generated.h"

// Plays one instance of a Niagara effect system where it is attached.
UCLASS(EditInlineNew, Blueprintable, HideCategories = (Object, Physics, Collision, Mobility), meta = (BlueprintSpawnableComponent))
class NIAGARA_API UNiagaraComponent : public UFXSystemComponent
{
	GENERATED_BODY()
};
