#pragma once

#include "Components/SceneComponent.h"
#include "Containers/EnumAsByte.h"
#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "DetectionFanComponent.generated.h"

class USkeletalMeshComponent;

// A fan of detection spots on a skeletal mesh: an angle range, a number of spots
// on a ring, and the collision channel the spots test.
UCLASS(Blueprintable, BlueprintType, meta = (BlueprintSpawnableComponent))
class ANIMTOOLKIT_API UDetectionFanComponent : public USceneComponent
{
	GENERATED_BODY()

public:
	UDetectionFanComponent();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectionFanComponent")
	FFloatRange _angleRange;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectionFanComponent")
	FVector _originWorldOffset;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectionFanComponent")
	int32 _numberOfSpots;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectionFanComponent")
	float _defaultRingRadius;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DetectionFanComponent")
	TEnumAsByte<ECollisionChannel> _collisionChannel;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "DetectionFanComponent")
	USkeletalMeshComponent* _meshComponent;
};
