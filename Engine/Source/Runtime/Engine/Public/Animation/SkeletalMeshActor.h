/*
 * Declares an actor that owns one skeletal mesh component and exposes it through a getter.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "SkeletalMeshActor.generated.h"

class USkeletalMeshComponent;

// An actor placed for its animated skeletal mesh alone.
UCLASS()
class ENGINE_API ASkeletalMeshActor : public AActor
{
	GENERATED_BODY()

public:
	ASkeletalMeshActor(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	USkeletalMeshComponent* GetSkeletalMeshComponent() const { return SkeletalMeshComponent; }

private:
	// VisibleAnywhere fixes the pointer in the editor while the component's own properties stay
	// editable.
	UPROPERTY(VisibleAnywhere, Category = Mesh)
	USkeletalMeshComponent* SkeletalMeshComponent;
};
