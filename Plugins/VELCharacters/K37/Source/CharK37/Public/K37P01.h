#pragma once

#include "CoreMinimal.h"
#include "HexPerk.h"
#include "Templates/SubclassOf.h"
#include "K37P01.generated.h"

class ASurvivor;
class UStatusEffect;

// The K37 killer's hex perk: slows the repairs of the obsession it affects while its totem stands.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class UK37P01 : public UHexPerk
{
	GENERATED_BODY()

public:
	CHARK37_API UK37P01();
	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

private:
	UFUNCTION(BlueprintCallable)
	void Authority_OnObsessionChanged(ASurvivor* newObsession, ASurvivor* previousObsession);

public:
	UFUNCTION(BlueprintCallable, BlueprintPure)
	float GetHexTotemAuraRevealRangeAtLevel() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	float GetRepairSpeedPenaltyValueAtLevel() const;

private:
	UFUNCTION(BlueprintCallable)
	void OnRep_CurrentAffectedObsession();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37P01", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UStatusEffect> _repairSpeedStatusEffectClass;

	// One value per perk level, level 1 first.
	UPROPERTY(EditAnywhere, Category = "K37P01")
	float _repairSpeedPenalty[3];

	// One value per perk level, level 1 first.
	UPROPERTY(EditAnywhere, Category = "K37P01")
	float _hexTotemAuraRevealRange[3];

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, ReplicatedUsing = OnRep_CurrentAffectedObsession, Category = "K37P01",
		meta = (AllowPrivateAccess = "TRUE"))
	ASurvivor* _currentAffectedObsession;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Instanced, Category = "K37P01", meta = (AllowPrivateAccess = "TRUE"))
	UStatusEffect* _authority_repairSpeedStatusEffect;
};
