/*
 * Adds five bone names to the detection fan, whose angle range, spot count, ring radius, channel
 * and mesh reference it inherits unchanged.
 */
#pragma once

#include "CoreMinimal.h"
#include "DetectionFanComponent.h"
#include "ArmDetectionFanComponent.generated.h"

// A detection fan shaped by the bones of the right arm and hip.
UCLASS(Blueprintable, BlueprintType, meta = (BlueprintSpawnableComponent))
class ANIMTOOLKIT_API UArmDetectionFanComponent : public UDetectionFanComponent
{
	GENERATED_BODY()

public:
	UArmDetectionFanComponent();

	// Starts as joint_ShoulderRT_01, and the other four start with names of the same pattern. A
	// skeleton with differently named joints needs its own values in all five.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ArmDetectionFanComponent")
	FName _shoulderBone;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ArmDetectionFanComponent")
	FName _elbowBone;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ArmDetectionFanComponent")
	FName _handBone;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ArmDetectionFanComponent")
	FName _indexBone;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ArmDetectionFanComponent")
	FName _hipBone;
};
