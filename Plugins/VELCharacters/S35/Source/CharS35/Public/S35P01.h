#pragma once

#include "CoreMinimal.h"
#include "Perk.h"
#include "S35P01.generated.h"

// The first perk of the survivor S35: faster vaults for a time per perk level, then a cooldown.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class US35P01 : public UPerk
{
	GENERATED_BODY()

public:
	CHARS35_API US35P01();

	UFUNCTION(BlueprintCallable, BlueprintPure)
	float GetFastVaultsTimeSecondsAtLevel() const;

private:
	// One value per perk level, level 1 first.
	UPROPERTY(EditAnywhere, Category = "S35P01")
	float _fastVaultsTimeSeconds[3];

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "S35P01", meta = (AllowPrivateAccess = "TRUE"))
	float _cooldownDurationSeconds;
};
