#pragma once

#include "CoreMinimal.h"
#include "Perk.h"
#include "Templates/SubclassOf.h"
#include "K39P03.generated.h"

class AVELPlayer;
class UFloatValueStrategy;
class UStatusEffect;

// The K39 killer's third perk: blocks for a time per token and reveals auras within a range.
UCLASS(Abstract, Blueprintable, meta = (BlueprintSpawnableComponent))
class UK39P03 : public UPerk
{
	GENERATED_BODY()

public:
	CHARK39_API UK39P03();

private:
	UFUNCTION(BlueprintCallable, Client, Reliable)
	void Client_OnExitGatePoweredCosmetic();

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39P03", meta = (AllowPrivateAccess = "TRUE"))
	TArray<AVELPlayer*> _hookedPlayers;

	// One value per perk level, level 1 first.
	UPROPERTY(EditAnywhere, Category = "K39P03")
	float _blockDurationPerToken[3];

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39P03", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UStatusEffect> _survivorStatusEffectClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "K39P03", meta = (AllowPrivateAccess = "TRUE"))
	UFloatValueStrategy* _auraRevealRange;
};
