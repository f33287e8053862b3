/*
 * Declares a component that pairs a skeletal mesh reference with a list of bone or socket names
 * and answers a vector for one name.
 */
#pragma once

#include "Components/ActorComponent.h"
#include "CoreMinimal.h"
#include "BoneSocketLocalVelocityEvaluator.generated.h"

class USkeletalMeshComponent;

// Answers the local velocity of the tracked bones and sockets of a skeletal mesh.
UCLASS(Blueprintable, BlueprintType, meta = (BlueprintSpawnableComponent))
class ANIMTOOLKIT_API UBoneSocketLocalVelocityEvaluator : public UActorComponent
{
	GENERATED_BODY()

public:
	UBoneSocketLocalVelocityEvaluator();

	// A pure node has no execution pin, so its value may be computed again for each node that
	// reads it. BlueprintCosmetic keeps the call from running on a dedicated server.
	UFUNCTION(BlueprintCallable, BlueprintPure, BlueprintCosmetic)
	FVector GetLocalVelocity(const FName boneSocketName) const;

private:
	UPROPERTY(
		EditAnywhere, BlueprintReadWrite, Instanced, Category = "BoneSocketLocalVelocityEvaluator", meta = (AllowPrivateAccess = "TRUE"))
	USkeletalMeshComponent* _meshComponent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BoneSocketLocalVelocityEvaluator", meta = (AllowPrivateAccess = "TRUE"))
	TArray<FName> _trackedBoneSocketNames;
};
