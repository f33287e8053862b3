/*
 * Declares an animation instance with a weak reference to a skeletal mesh component, and a pure
 * getter and a setter beside it.
 */
#pragma once

#include "Animation/AnimInstance.h"
#include "Components/SkeletalMeshComponent.h"
#include "CoreMinimal.h"
#include "UObject/WeakObjectPtr.h"
#include "SlaveAnimInstance.generated.h"

// An animation instance that follows the pose of a master skeletal mesh.
UCLASS(Blueprintable, BlueprintType)
class ANIMTOOLKIT_API USlaveAnimInstance : public UAnimInstance
{
	GENERATED_BODY()

public:
	USlaveAnimInstance();

	UFUNCTION(BlueprintCallable, BlueprintPure)
	USkeletalMeshComponent* GetMasterMesh() const;

	UFUNCTION(BlueprintCallable)
	void SetMasterMesh(USkeletalMeshComponent* masterMesh);

protected:
	// A weak reference does not keep the component alive and resolves to null once it is
	// destroyed.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "SlaveAnimInstance")
	TWeakObjectPtr<USkeletalMeshComponent> _masterMesh;
};
