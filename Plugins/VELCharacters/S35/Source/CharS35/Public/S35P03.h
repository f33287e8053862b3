/*
 * Holds the state of a range-based perk: the effect classes to apply, the effect instances per
 * survivor and for the owner, and a flag that is the only property this class itself replicates.
 */
#pragma once

#include "CoreMinimal.h"
#include "PlayersInRangePerk.h"
#include "UObject/SoftObjectPtr.h"
#include "Templates/SubclassOf.h"
#include "UObject/WeakObjectPtr.h"
#include "S35P03.generated.h"

class ASurvivor;
class UStatusEffect;

// The third perk of the survivor S35: hastes the survivors in range and puts an effect on its owner.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class US35P03 : public UPlayersInRangePerk
{
	GENERATED_BODY()

public:
	CHARS35_API US35P03();

	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

private:
	// Must stay a UFUNCTION, because replication finds the notify by its name.
	UFUNCTION(BlueprintCallable)
	void OnRep_IsStatusEffectActiveOnOwningSurvivor();

	// In C++ the notify runs on clients when a changed value arrives; setting the flag on the
	// server does not call it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, ReplicatedUsing = OnRep_IsStatusEffectActiveOnOwningSurvivor, Category = "S35P03",
		meta = (AllowPrivateAccess = "TRUE"))
	bool _isStatusEffectActiveOnOwningSurvivor;

	// The constructor leaves this null, so a Blueprint has to choose the class.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "S35P03", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UStatusEffect> _hasteEffectClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "S35P03", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UStatusEffect> _ownerEffectClass;

	// The fields named _authority_ are kept only where the match is decided.
	UPROPERTY(EditInstanceOnly, Transient, Instanced, Category = "S35P03")
	TMap<TWeakObjectPtr<ASurvivor>, UStatusEffect*> _authority_playerStatusEffectsMap;

	// A strong reference, unlike the weak map keys above, which can go stale.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "S35P03", meta = (AllowPrivateAccess = "TRUE"))
	ASurvivor* _authority_healedSurvivorAffected;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Instanced, Category = "S35P03", meta = (AllowPrivateAccess = "TRUE"))
	UStatusEffect* _authority_ownerStatusEffect;
};
