#pragma once

#include "Components/ActorComponent.h"
#include "CoreMinimal.h"
#include "Templates/SubclassOf.h"
#include "KilnAssetViewCompositeSkeletalMeshComponent.generated.h"

class UAnimInstance;
class USkeletalMesh;
class USkeletalMeshComponent;

// Assembles a subject from a core skeletal mesh and further meshes, each attached to a
// mesh of the composite at a socket and animated by its own class. The meshes are made
// at run time and owned by the component.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class KILNASSETVIEWER_API UKilnAssetViewCompositeSkeletalMeshComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable)
	USkeletalMeshComponent* AddSkeletalMesh(USkeletalMeshComponent* ParentSkeletalMesh, USkeletalMesh* SkeletalMesh,
		TSubclassOf<UAnimInstance> AnimationClass, FName AttachSocket);

private:
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Instanced, Category = "KilnAssetViewCompositeSkeletalMeshComponent",
		meta = (AllowPrivateAccess = "TRUE"))
	USkeletalMeshComponent* CoreSkeletalMesh;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Instanced, Category = "KilnAssetViewCompositeSkeletalMeshComponent",
		meta = (AllowPrivateAccess = "TRUE"))
	TArray<USkeletalMeshComponent*> SubSkeletalMeshes;
};
