/*
 * Declares a node that is started with an actor and a component tag and stopped by a second input.
 * The two private handlers have the signatures of the engine's overlap delegates, and the private
 * properties hold the actor and its shapes.
 */
#pragma once

#include "CoreMinimal.h"
#include "Engine/HitResult.h"
#include "KilnFlowNode.h"
#include "KilnFlowOutputDelegate.h"
#include "KilnOverlapMonitorDelegate.h"
#include "KilnFlowNode_OverlapsMonitor.generated.h"

class AActor;
class UPrimitiveComponent;
class UShapeComponent;

// Reports overlaps with the trigger shapes of an actor that carry a tag.
UCLASS(Blueprintable, BlueprintType)
class KILNFLOW_API UKilnFlowNode_OverlapsMonitor : public UKilnFlowNode
{
	GENERATED_BODY()

public:
	UKilnFlowNode_OverlapsMonitor();

	UPROPERTY(BlueprintAssignable, Category = "KilnFlowNode_OverlapsMonitor")
	FKilnFlowOutputDelegate Then;

	UPROPERTY(BlueprintAssignable, Category = "KilnFlowNode_OverlapsMonitor")
	FKilnOverlapMonitorDelegate BeginOverlap;

	UPROPERTY(BlueprintAssignable, Category = "KilnFlowNode_OverlapsMonitor")
	FKilnOverlapMonitorDelegate EndOverlap;

	UFUNCTION(BlueprintCallable)
	void StartMonitoring(AActor* InOwner, FName TriggerComponentTag, bool bMonitorOnlyOnAuthority);

	UFUNCTION(BlueprintCallable)
	void StopMonitoring(bool bTriggerEndOverlap);

private:
	// UFUNCTION is needed even without specifiers, because dynamic delegates find their handler by
	// name through reflection.
	UFUNCTION()
	void OnBeginOverlap(UPrimitiveComponent* OverlappedComp, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex,
		bool bFromSweep, const FHitResult& SweepResult);

	UFUNCTION(BlueprintCallable)
	void OnEndOverlap(UPrimitiveComponent* OverlappedComponent, AActor* OtherActor, UPrimitiveComponent* OtherComp, int32 OtherBodyIndex);

	// As a UPROPERTY the pointer is seen by the garbage collector; Transient keeps it out of saved
	// data.
	UPROPERTY(
		EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnFlowNode_OverlapsMonitor", meta = (AllowPrivateAccess = "TRUE"))
	AActor* Owner;

	// Holds several shapes, since more than one component of an actor can carry the same tag.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Instanced, Category = "KilnFlowNode_OverlapsMonitor",
		meta = (AllowPrivateAccess = "TRUE"))
	TArray<UShapeComponent*> TriggerComponents;
};
