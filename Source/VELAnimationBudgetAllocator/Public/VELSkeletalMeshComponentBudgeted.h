/*
 * Declares a Blueprint-spawnable skeletal mesh component that adds two switches and two strategy
 * slots to the plug-in's budgeted component. The switches are plain values, while each strategy is
 * an object edited in place on its component. Both interfaces are extra native bases, so an
 * interface pointer addresses a different part of the object than the component pointer does.
 */
#pragma once

#include "CoreMinimal.h"
#include "AnimationDependency.h"
#include "SkeletalMeshComponentBudgeted.h"
#include "SleepableSkeletalMesh.h"
#include "VELSkeletalMeshComponentBudgeted.generated.h"

class UAnimBudgeterSignificanceStrategy;
class USignificanceStrategy;

// A budgeted skeletal mesh that registers itself with the budgeter and rates its own significance.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELANIMATIONBUDGETALLOCATOR_API UVELSkeletalMeshComponentBudgeted : public USkeletalMeshComponentBudgeted,
																		  public IAnimationDependency,
																		  public ISleepableSkeletalMesh
{
	GENERATED_BODY()

public:
	UVELSkeletalMeshComponentBudgeted();

	UFUNCTION(BlueprintCallable)
	void ForceTickPoseAndRefreshBones(float deltaTime);

	UFUNCTION(BlueprintCallable)
	void SetAnimationDependency(USkeletalMeshComponent* meshDependency);

private:
	// AllowPrivateAccess is what lets Blueprints reach a private member; the header tool rejects a
	// Blueprint-visible private property without it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELSkeletalMeshComponentBudgeted", meta = (AllowPrivateAccess = "TRUE"))
	bool _autoRegisterToAnimBudgeter;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELSkeletalMeshComponentBudgeted", meta = (AllowPrivateAccess = "TRUE"))
	bool _autoComputeSignificance;

	// Instanced gives each component its own strategy object instead of a reference shared with
	// other components.
	UPROPERTY(
		EditAnywhere, BlueprintReadWrite, Instanced, Category = "VELSkeletalMeshComponentBudgeted", meta = (AllowPrivateAccess = "TRUE"))
	USignificanceStrategy* _significanceStrategy;

	UPROPERTY(
		EditAnywhere, BlueprintReadWrite, Instanced, Category = "VELSkeletalMeshComponentBudgeted", meta = (AllowPrivateAccess = "TRUE"))
	UAnimBudgeterSignificanceStrategy* _animBudgeterSignificanceStrategy;
};
