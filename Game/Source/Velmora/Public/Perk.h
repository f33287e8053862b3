/*
 * Declares a modifier container whose perk state the server replicates to clients. Each Replicated
 * field also needs its entry in GetLifetimeReplicatedProps. Counted from 0, the container takes
 * numbers 0 to 5 and this class 6 to 17, so adding or removing a replicated field moves the first
 * number left for derived perks.
 */
#pragma once

#include "CoreMinimal.h"
#include "BaseModifierContainer.h"
#include "VELPlayer.h"
#include "Perk.generated.h"

// A perk a player brings into the match.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELMORA_API UPerk : public UBaseModifierContainer
{
	GENERATED_BODY()

public:
	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

private:
	// The container's six and these twelve: perks number their own replicated values from 18.
	UPROPERTY(Transient, Replicated)
	AVELPlayer* _perkOwner;

	UPROPERTY(Transient, Replicated)
	bool _isPerkEnabled;

	UPROPERTY(Transient, Replicated)
	bool _isPerkActive;

	UPROPERTY(Transient, Replicated)
	bool _isPerkHighlighted;

	UPROPERTY(Transient, Replicated)
	int32 _perkTokens;

	UPROPERTY(Transient, Replicated)
	int32 _perkMaxTokens;

	UPROPERTY(Transient, Replicated)
	int32 _perkActivationCount;

	UPROPERTY(Transient, Replicated)
	float _perkActivationTime;

	UPROPERTY(Transient, Replicated)
	float _perkCooldownDuration;

	UPROPERTY(Transient, Replicated)
	float _perkCooldownEndTime;

	UPROPERTY(Transient, Replicated)
	FName _perkItemId;

	// A dynamic array counts as one replicated property, so it takes a single number whatever its
	// length.
	UPROPERTY(Transient, Replicated)
	TArray<AVELPlayer*> _perkAffectedPlayers;
};
