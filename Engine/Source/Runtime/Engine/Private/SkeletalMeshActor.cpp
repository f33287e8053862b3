#include "Animation/SkeletalMeshActor.h"
#include "Components/SkeletalMeshComponent.h"

ASkeletalMeshActor::ASkeletalMeshActor(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	// Default subobjects can be created only during construction, and subclasses and saved data
	// refer to this one by its name.
	SkeletalMeshComponent = CreateDefaultSubobject<USkeletalMeshComponent>(TEXT("SkeletalMeshComponent0"));
}
