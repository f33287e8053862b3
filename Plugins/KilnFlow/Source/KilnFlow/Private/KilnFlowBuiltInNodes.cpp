/*
 * Defines the constructors and functions of the ready-made nodes. Each constructor leaves
 * bIsNodeAsync at the true that the base class sets, and only the iteration gate and the pawn
 * observer give starting values of their own. The functions return nothing, so an output delegate
 * is the way for a node to hand on a result.
 */
#include "KilnFlowNode_GetCommandlineParamValue.h"
#include "KilnFlowNode_GetEnvironmentVariable.h"
#include "KilnFlowNode_IterationGate.h"
#include "KilnFlowNode_OverlapsMonitor.h"
#include "KilnFlowNode_PawnObserver.h"
#include "KilnFlowNode_PlayLevelSequence.h"
#include "KilnFlowNode_PlayerControllerLoginMonitor.h"
#include "KilnFlowNode_WaitForInstance.h"
#include "KilnFlowNode_WaitForPlayerState.h"

UKilnFlowNode_GetCommandlineParamValue::UKilnFlowNode_GetCommandlineParamValue() {}

void UKilnFlowNode_GetCommandlineParamValue::Get(const FString& ParamName) {}

UKilnFlowNode_GetEnvironmentVariable::UKilnFlowNode_GetEnvironmentVariable() {}

void UKilnFlowNode_GetEnvironmentVariable::Get(const FString& EnvironmentVariableName) {}

// A gate that nobody configures has target 0 and operator EqualTo.
UKilnFlowNode_IterationGate::UKilnFlowNode_IterationGate() : DesiredCompletionCount(0), GateOperator(EFlowNodeGateOperator::EqualTo) {}

void UKilnFlowNode_IterationGate::Increment() {}

// Owner and TriggerComponents need no initialiser, because the engine zeroes a UObject's memory
// before its constructor runs.
UKilnFlowNode_OverlapsMonitor::UKilnFlowNode_OverlapsMonitor() {}

void UKilnFlowNode_OverlapsMonitor::StartMonitoring(AActor* InOwner, FName TriggerComponentTag, bool bMonitorOnlyOnAuthority) {}

void UKilnFlowNode_OverlapsMonitor::StopMonitoring(bool bTriggerEndOverlap) {}

// The parameter list must stay the same as that of the engine's component begin-overlap delegate,
// or the function can't be bound to it.
void UKilnFlowNode_OverlapsMonitor::OnBeginOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp,
	int32 OtherBodyIndex, bool bFromSweep, const FHitResult& SweepResult)
{
}

// The engine's end-overlap delegate has no sweep data, hence the shorter list.
void UKilnFlowNode_OverlapsMonitor::OnEndOverlap(
	UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex)
{
}

UKilnFlowNode_PawnObserver::UKilnFlowNode_PawnObserver() : IsWaitingForPawnReady(false) {}

void UKilnFlowNode_PawnObserver::Start(AActor* Actor) {}

void UKilnFlowNode_PawnObserver::Stop() {}

void UKilnFlowNode_PawnObserver::OnPawnChanged_PlayerController(APawn* InOldPawn, APawn* InNewPawn) {}

// The new pawn comes before the old one here, as in the engine's player-state delegate. Both are
// APawn pointers, so the compiler won't notice a swap.
void UKilnFlowNode_PawnObserver::OnPawnChanged_PlayerState(APlayerState* InPlayerState, APawn* InNewPawn, APawn* InOldPawn) {}

UKilnFlowNode_PlayerControllerLoginMonitor::UKilnFlowNode_PlayerControllerLoginMonitor() {}

void UKilnFlowNode_PlayerControllerLoginMonitor::Enable() {}

UKilnFlowNode_PlayLevelSequence::UKilnFlowNode_PlayLevelSequence() {}

void UKilnFlowNode_PlayLevelSequence::PlaySequence(ALevelSequenceActor* InLevelSequenceActor, float InPlayRate) {}

void UKilnFlowNode_PlayLevelSequence::OnFinished() {}

UKilnFlowNode_WaitForInstance::UKilnFlowNode_WaitForInstance() {}

void UKilnFlowNode_WaitForInstance::Execute(UObject* InInstance, float RetryDelay) {}

UKilnFlowNode_WaitForPlayerState::UKilnFlowNode_WaitForPlayerState() {}

void UKilnFlowNode_WaitForPlayerState::Execute(UObject* InRequester, float RetryDelay) {}
