/*
 * Runs the killer's swing across the network. The owning client sends the swing data with its
 * result through one server call and reports a collision through another. The server's copies then
 * travel back as replicated properties, of which only the quick-time event flag has a notify
 * function; the others change silently and have to be read when needed. Around this sit the
 * authored parts: interaction classes for charging, launching and cancelling, stats, aim-limiting
 * curves, and the effect class for the powered-up mode. The target indicator is run-time state and
 * is not replicated.
 */
#pragma once

#include "CoreMinimal.h"
#include "EK39TentacleSwingResult.h"
#include "GameEventData.h"
#include "GameplayTagContainer.h"
#include "KillerAbilityComponent.h"
#include "K39TentacleSwingData.h"
#include "NonTunableStat.h"
#include "Templates/SubclassOf.h"
#include "K39TentacleSwingAbility.generated.h"

class AActor;
class AK39TentacleTargetIndicator;
class UCurveFloat;
class UInteractionDefinition;
class UStatusEffect;
class UTimerObject;
class UTurnLimitationStrategy;

// The K39 killer's tentacle swing: the owning client computes a swing and sends it to the
// server, which replicates it with its result to every machine.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class CHARK39_API UK39TentacleSwingAbility : public UKillerAbilityComponent
{
	GENERATED_BODY()

public:
	UK39TentacleSwingAbility();

	// Each property marked Replicated or ReplicatedUsing below must be registered here, or its
	// changes do not reach clients; the base class call must stay so that inherited properties
	// keep replicating.
	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

private:
	// Unreal calls this on a client after the new flag value has been written. Setting the flag in
	// C++ on the server does not call it, so work needed there has to be started separately.
	UFUNCTION(BlueprintCallable)
	void OnRep_HasBegunQuickTimeEvent();

	// Bound by name as the handler of the killer's stun event.
	UFUNCTION()
	void OnStun(const FGameplayTag gameplayTag, const FGameEventData& gameEventData);

	// Both server calls are accepted from the owning client as sent, without
	// validation, as declared: the server keeps the swing and its result.
	UFUNCTION(BlueprintCallable, Server, Reliable)
	void Server_CacheSwingData(FK39TentacleSwingData swingData, EK39TentacleSwingResult swingResult);

public:
	// Reliable calls on one component arrive in the order they were made, so a collision sent
	// after Server_CacheSwingData is handled after it. The actor travels as a network reference
	// and becomes null if the server cannot resolve it, which is why the hit itself is a separate
	// flag.
	UFUNCTION(BlueprintCallable, Server, Reliable)
	void Server_SetHasHitCollision(bool hasHitCollision, AActor* hitActor);

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbility", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<AK39TentacleTargetIndicator> _tentacleTargetIndicatorClass;

	// Each machine has its own value, since this is not replicated; test it for null before use.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39TentacleSwingAbility", meta = (AllowPrivateAccess = "TRUE"))
	AK39TentacleTargetIndicator* _tentacleTargetIndicator;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbility", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UInteractionDefinition> _chargeTentacleInteractionClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbility", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UInteractionDefinition> _launchTentacleInteractionClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbility", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UInteractionDefinition> _cancelSwingInteractionClass;

	// Written on the server and copied to clients; a client's own write is not sent back, so
	// changes have to go through Server_CacheSwingData.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Replicated, Category = "K39TentacleSwingAbility", meta = (AllowPrivateAccess = "TRUE"))
	FK39TentacleSwingData _cachedTentacleSwingData;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Replicated, Category = "K39TentacleSwingAbility", meta = (AllowPrivateAccess = "TRUE"))
	bool _hasSuccessfullySwungAtLeastOnce;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Replicated, Category = "K39TentacleSwingAbility", meta = (AllowPrivateAccess = "TRUE"))
	EK39TentacleSwingResult _cachedTentacleSwingResult;

	// The ability data class has a plain float of the same name, as it does for _slidingDuration.
	// They are separate fields of different types, and changing one does not by itself change the
	// other.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbility", meta = (AllowPrivateAccess = "TRUE"))
	FNonTunableStat _maximumTentacleSwingRange;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbility", meta = (AllowPrivateAccess = "TRUE"))
	FNonTunableStat _maximumSwingCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbility", meta = (AllowPrivateAccess = "TRUE"))
	FNonTunableStat _adjustingStateDuration;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbility", meta = (AllowPrivateAccess = "TRUE"))
	FNonTunableStat _slidingDuration;

	// Instanced, so each ability owns its own strategy object, edited in place, instead of sharing
	// one between abilities.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "K39TentacleSwingAbility", meta = (AllowPrivateAccess = "TRUE"))
	UTurnLimitationStrategy* _turnLimitationStrategy;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbility", meta = (AllowPrivateAccess = "TRUE"))
	UCurveFloat* _mouseLimitationCurve;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbility", meta = (AllowPrivateAccess = "TRUE"))
	UCurveFloat* _controllerLimitationCurve;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbility", meta = (AllowPrivateAccess = "TRUE"))
	UCurveFloat* _angleDistanceCurve;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbility", meta = (AllowPrivateAccess = "TRUE"))
	UCurveFloat* _swingHeightCurve;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbility", meta = (AllowPrivateAccess = "TRUE"))
	UCurveFloat* _swingHeightCurveSurvivor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbility", meta = (AllowPrivateAccess = "TRUE"))
	float _stunFailSafeDuration;

	// Replicating the pointer only tells clients which object is meant; the timer's inner state
	// reaches them only if the timer object itself is replicated.
	UPROPERTY(
		EditAnywhere, BlueprintReadWrite, Instanced, Replicated, Category = "K39TentacleSwingAbility", meta = (AllowPrivateAccess = "TRUE"))
	UTimerObject* _recentlySwingingTimer;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbility", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UStatusEffect> _k39KillerPowerupModeEffectClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingAbility", meta = (AllowPrivateAccess = "TRUE"))
	FGameplayTagContainer _swingCooldownStateTags;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Replicated, Category = "K39TentacleSwingAbility", meta = (AllowPrivateAccess = "TRUE"))
	float _powerupWithdrawalAdditionalTimer;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, ReplicatedUsing = OnRep_HasBegunQuickTimeEvent, Category = "K39TentacleSwingAbility",
		meta = (AllowPrivateAccess = "TRUE"))
	bool _hasBegunQuickTimeEvent;
};
