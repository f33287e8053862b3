#pragma once

#include "CoreMinimal.h"
#include "BaseSurvivorAnimInstance.h"
#include "K40SurvivorAnimInstance.generated.h"

// A survivor's animation around an attached K40 projectile.
UCLASS(Blueprintable)
class UK40SurvivorAnimInstance : public UBaseSurvivorAnimInstance
{
	GENERATED_BODY()

public:
	CHARK40_API UK40SurvivorAnimInstance();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SurvivorAnimInstance")
	bool _isSelfRemovingProjectile;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SurvivorAnimInstance")
	bool _isBeingPickedUpWithProjectile;
};
