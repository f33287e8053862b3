/*
 * Declares an actor component with two maps that share a key type: one holds handlers with their
 * timers, the other handlers alone. One key can lead to several actions in either map.
 */
#pragma once

#include "CoreMinimal.h"
#include "ActionPredictionKey.h"
#include "Components/ActorComponent.h"
#include "InstantActionList.h"
#include "PendingInstantActionList.h"
#include "UndoableActionsComponent.generated.h"

// Keeps an actor's instant actions by prediction key: those waiting to run and those already predicted.
UCLASS(Blueprintable, BlueprintType, meta = (BlueprintSpawnableComponent))
class UNDOABLEACTIONS_API UUndoableActionsComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UUndoableActionsComponent();

private:
	// Transient keeps the entries out of saved data. UPROPERTY lets the garbage collector reach
	// the handlers inside the nested structures.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "UndoableActionsComponent", meta = (AllowPrivateAccess = "TRUE"))
	TMap<FActionPredictionKey, FPendingInstantActionList> _pendingInstantActionHandlers;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "UndoableActionsComponent", meta = (AllowPrivateAccess = "TRUE"))
	TMap<FActionPredictionKey, FInstantActionList> _predictedInstantActionHandlers;
};
