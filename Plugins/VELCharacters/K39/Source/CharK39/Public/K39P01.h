#pragma once

#include "CoreMinimal.h"
#include "HexPerk.h"
#include "Templates/SubclassOf.h"
#include "K39P01.generated.h"

class ATotem;
class UStatusEffect;

// The K39 killer's hex perk: basic hits on survivors, counted against a number per perk
// level, hinder them while its totem stands.
UCLASS(Abstract, Blueprintable, meta = (BlueprintSpawnableComponent))
class UK39P01 : public UHexPerk
{
	GENERATED_BODY()

public:
	CHARK39_API UK39P01();

	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

private:
	// Only for the owner's display: a lost update is replaced by the next.
	UFUNCTION(BlueprintCallable, Client, Unreliable)
	void Client_UpdateHudIcon(float percent) const;

	UFUNCTION(BlueprintCallable)
	void OnRep_SurvivorBasicHitsCount() const;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Replicated, Category = "K39P01", meta = (AllowPrivateAccess = "TRUE"))
	ATotem* _boundTotem;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, ReplicatedUsing = OnRep_SurvivorBasicHitsCount, Category = "K39P01",
		meta = (AllowPrivateAccess = "TRUE"))
	int32 _survivorBasicHitsCount;

	// One value per perk level, level 1 first.
	UPROPERTY(EditAnywhere, Category = "K39P01")
	int32 _survivorBasicHitsRequired[3];

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39P01", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UStatusEffect> _hinderedStatusEffectClass;

	// One value per perk level, level 1 first.
	UPROPERTY(EditAnywhere, Category = "K39P01")
	float _hinderedAmount[3];

	// One value per perk level, level 1 first.
	UPROPERTY(EditAnywhere, Category = "K39P01")
	float _hinderedDuration[3];
};
