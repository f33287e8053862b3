/*
 * Declares a tickable node that is started with an actor and stopped by a second input. It has one
 * handler for each kind of source, and its properties hold the source actor, the current and old
 * pawns and a waiting flag.
 */
#pragma once

#include "CoreMinimal.h"
#include "KilnTickableFlowNode.h"
#include "PawnObserverDelegate.h"
#include "KilnFlowNode_PawnObserver.generated.h"

class AActor;
class APawn;
class APlayerState;

// Follows the pawn of a player controller or player state and reports each change.
UCLASS(Blueprintable, BlueprintType)
class KILNFLOW_API UKilnFlowNode_PawnObserver : public UKilnTickableFlowNode
{
	GENERATED_BODY()

public:
	UKilnFlowNode_PawnObserver();

	UPROPERTY(BlueprintAssignable, Category = "KilnFlowNode_PawnObserver")
	FPawnObserverDelegate PawnChanged;

	UFUNCTION(BlueprintCallable)
	void Start(AActor* Actor);

	UFUNCTION(BlueprintCallable)
	void Stop();

protected:
	// Has no C++ body; a class whose Blueprint doesn't implement it gets false.
	UFUNCTION(BlueprintImplementableEvent, BlueprintCallable, BlueprintPure)
	bool BP_ValidatePawn() const;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnFlowNode_PawnObserver")
	APawn* CurrentPawn;

private:
	// A controller reports the old pawn first, a player state the new one.
	UFUNCTION(BlueprintCallable)
	void OnPawnChanged_PlayerController(APawn* InOldPawn, APawn* InNewPawn);

	UFUNCTION(BlueprintCallable)
	void OnPawnChanged_PlayerState(APlayerState* InPlayerState, APawn* InNewPawn, APawn* InOldPawn);

	// Typed as AActor because player controllers and player states have that base in common.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnFlowNode_PawnObserver", meta = (AllowPrivateAccess = "TRUE"))
	AActor* ActorCache;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnFlowNode_PawnObserver", meta = (AllowPrivateAccess = "TRUE"))
	APawn* OldPawn;

	// Starts false in the constructor; the pawn pointers start null from zeroed memory.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnFlowNode_PawnObserver", meta = (AllowPrivateAccess = "TRUE"))
	bool IsWaitingForPawnReady;
};
