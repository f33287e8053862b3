#pragma once

#include "CoreMinimal.h"
#include "GameplayTagContainer.h"
#include "ItemAddon.h"
#include "K40Power_NearSurvivorWithAttachedProjectileAddon.generated.h"

class UFloatValueStrategy;

// The base of K40 add-ons whose effect needs the killer near a survivor who carries an attached projectile.
UCLASS(Abstract, Blueprintable, meta = (BlueprintSpawnableComponent))
class UK40Power_NearSurvivorWithAttachedProjectileAddon : public UItemAddon
{
	GENERATED_BODY()

public:
	CHARK40_API UK40Power_NearSurvivorWithAttachedProjectileAddon();

protected:
	UPROPERTY(EditAnywhere, Category = "K40Power_NearSurvivorWithAttachedProjectileAddon")
	FGameplayTag _isNearSurvivorWithProjectileTag;

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "K40Power_NearSurvivorWithAttachedProjectileAddon",
		meta = (AllowPrivateAccess = "TRUE"))
	UFloatValueStrategy* _effectRange;
};
