/*
 * Extends the base ground detector with a hip transform name, foot measures, a slope limit and a
 * movement component reference. It declares no functions of its own, so callers go through the
 * ones inherited from the base.
 */
#pragma once

#include "BaseGroundDetectorComponent.h"
#include "CoreMinimal.h"
#include "FootGroundDetectorComponent.generated.h"

class UCharacterMovementComponent;

// Finds the ground under a foot, from the foot's length, a trace radius and the steepest walkable slope.
UCLASS(Blueprintable, BlueprintType, meta = (BlueprintSpawnableComponent))
class ANIMTOOLKIT_API UFootGroundDetectorComponent : public UBaseGroundDetectorComponent
{
	GENERATED_BODY()

public:
	UFootGroundDetectorComponent();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FootGroundDetectorComponent", meta = (AllowPrivateAccess = "TRUE"))
	FName _hipTransformName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FootGroundDetectorComponent", meta = (AllowPrivateAccess = "TRUE"))
	FVector _slopeStartOffset;

	// Starts at 25, with a trace radius of 8 and a slope limit of 45; the module's tests hold
	// these three numbers, so a new default has to be changed there too.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FootGroundDetectorComponent", meta = (AllowPrivateAccess = "TRUE"))
	float _footLength;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FootGroundDetectorComponent", meta = (AllowPrivateAccess = "TRUE"))
	float _traceRadius;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "FootGroundDetectorComponent", meta = (AllowPrivateAccess = "TRUE"))
	float _maxWalkableSlopeAngle;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "FootGroundDetectorComponent", meta = (AllowPrivateAccess = "TRUE"))
	UCharacterMovementComponent* _movementComp;
};
