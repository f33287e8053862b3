#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "GameplayTagContainer.h"
#include "ModifierContainer.h"
#include "BaseModifierContainer.generated.h"

// Holds gameplay modifiers and applies them while it is active: the base of perks, add-ons and status effects.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class COMPETENCE_API UBaseModifierContainer : public UActorComponent, public IModifierContainer
{
	GENERATED_BODY()

public:
	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

private:
	UPROPERTY(Transient, Replicated)
	AActor* _modifierOwner;

	UPROPERTY(Transient, Replicated)
	bool _isModifierActive;

	UPROPERTY(Transient, Replicated)
	int32 _modifierLevel;

	UPROPERTY(Transient, Replicated)
	FGameplayTagContainer _modifierTags;
};
