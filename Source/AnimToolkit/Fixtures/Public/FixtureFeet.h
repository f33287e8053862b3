#pragma once

#include "AnimNotifyHandler.h"
#include "CoreMinimal.h"
#include "GroundDetectorActorInterface.h"
#include "UObject/Object.h"
#include "FixtureFeet.generated.h"

class UBaseGroundDetectorComponent;

// Implements the ground-detector interface as its second interface, so that its
// native side does not start where the object does, with one detector per foot.
UCLASS(Blueprintable)
class ANIMTOOLKITFIXTURES_API UFixtureFeet : public UObject, public IAnimNotifyHandler, public IGroundDetectorActorInterface
{
	GENERATED_BODY()

public:
	UFixtureFeet();

	UPROPERTY()
	TArray<UBaseGroundDetectorComponent*> Detectors;

	UBaseGroundDetectorComponent* GetRightFrontFootGroundDetector() const override;
	UBaseGroundDetectorComponent* GetRightFootGroundDetector() const override;
	UBaseGroundDetectorComponent* GetLeftFrontFootGroundDetector() const override;
	UBaseGroundDetectorComponent* GetLeftFootGroundDetector() const override;
};
