#pragma once

#include "BaseGroundDetectorComponent.h"
#include "CoreMinimal.h"
#include "FromBoneGroundDetectorComponent.generated.h"

// Finds the ground under a bone, traced from an offset of the bone.
UCLASS(Blueprintable, BlueprintType, meta = (BlueprintSpawnableComponent))
class ANIMTOOLKIT_API UFromBoneGroundDetectorComponent : public UBaseGroundDetectorComponent
{
	GENERATED_BODY()

public:
	UFromBoneGroundDetectorComponent();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FromBoneGroundDetectorComponent", meta = (AllowPrivateAccess = "TRUE"))
	FVector _startOffset;
};
