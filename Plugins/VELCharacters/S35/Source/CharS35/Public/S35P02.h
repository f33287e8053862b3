#pragma once

#include "CoreMinimal.h"
#include "Perk.h"
#include "Templates/SubclassOf.h"
#include "S35P02.generated.h"

class AVELPlayer;
class UStatusEffect;

// The second perk of the survivor S35: a haste for a duration per perk level, and the buffs it gave.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class US35P02 : public UPerk
{
	GENERATED_BODY()

public:
	CHARS35_API US35P02();

	UFUNCTION(BlueprintCallable, BlueprintPure)
	float GetHasteEffectDurationAtLevel() const;

private:
	// One value per perk level, level 1 first.
	UPROPERTY(EditAnywhere, Category = "S35P02")
	float _hasteEffectDurationSeconds[3];

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "S35P02", meta = (AllowPrivateAccess = "TRUE"))
	float _hasteEffectMovementSpeedIncrease;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "S35P02", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UStatusEffect> _hasteEffectClass;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Instanced, Category = "S35P02", meta = (AllowPrivateAccess = "TRUE"))
	TMap<AVELPlayer*, UStatusEffect*> _survivorBuffs;
};
