/*
 * Declares a component that keeps its timer's data in one replicated property. The server's copy
 * is the source, and clients receive it whole and are told through OnRep_TimerDataUpdated. The
 * constructor leaves the component's replication off, so whoever creates a timer must turn it on
 * before data can reach a client.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "ReplicationTimerData.h"
#include "TimerObject.generated.h"

class AActor;

// One gameplay timer of an actor, run by the authority and sent to clients as one value.
UCLASS(Blueprintable, BlueprintType, meta = (BlueprintSpawnableComponent))
class NETTOOLKIT_API UTimerObject : public UActorComponent
{
	GENERATED_BODY()

public:
	UTimerObject();

	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

	UFUNCTION(BlueprintCallable)
	void Authority_Clear();

	UFUNCTION(BlueprintCallable)
	void Authority_Pause();

	UFUNCTION(BlueprintCallable)
	void Authority_SetPaused(bool paused);

	UFUNCTION(BlueprintCallable)
	void Authority_Start(float duration);

	UFUNCTION(BlueprintCallable)
	void Authority_Unpause();

	// Static, so Blueprints can call it without already holding a timer.
	UFUNCTION(BlueprintCallable)
	static UTimerObject* CreateTimer(AActor* owner);

	UFUNCTION(BlueprintCallable, BlueprintPure)
	float GetDuration() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	float GetElapsedTime() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	float GetElapsedTimePercent() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	float GetRemainingTime() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	float GetRemainingTimePercent() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool IsDone() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool IsPaused() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool IsTimerActive() const;

private:
	// Must stay a UFUNCTION, because the property finds it by name. The parameter is the value
	// held before the update; the new one is already in _replicationData.
	UFUNCTION(BlueprintCallable)
	void OnRep_TimerDataUpdated(FReplicationTimerData oldData);

	// Transient keeps the data out of saved assets, and EditInstanceOnly shows it on placed
	// instances but not on class defaults.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, ReplicatedUsing = OnRep_TimerDataUpdated, Category = "TimerObject",
		meta = (AllowPrivateAccess = "TRUE"))
	FReplicationTimerData _replicationData;
};
