#pragma once

#include "CoreMinimal.h"
#include "GameplayTagContainer.h"
#include "TargetableComponent.h"
#include "K40SecurityDoorTargetableComponent.generated.h"

// Makes a K40 security door a target of the killer's teleport.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class UK40SecurityDoorTargetableComponent : public UTargetableComponent
{
	GENERATED_BODY()

public:
	CHARK40_API UK40SecurityDoorTargetableComponent();

protected:
	UPROPERTY(EditAnywhere, Category = "K40SecurityDoorTargetableComponent")
	FGameplayTag _survivorInteractingAuraType;
};
