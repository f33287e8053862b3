#pragma once

#include "CoreMinimal.h"
#include "KillerAbilityComponent.h"
#include "CyclicKillerFormSwitchingAbility.generated.h"

// Switches its killer from form to form in a cycle.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELKILLERABILITIES_API UCyclicKillerFormSwitchingAbility : public UKillerAbilityComponent
{
	GENERATED_BODY()

public:
	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

private:
	UPROPERTY(Transient, Replicated)
	int32 _currentFormIndex;
};
