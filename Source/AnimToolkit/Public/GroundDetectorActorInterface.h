#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "GroundDetectorActorInterface.generated.h"

class UBaseGroundDetectorComponent;

// An actor that carries one ground detector per foot.
UINTERFACE()
class ANIMTOOLKIT_API UGroundDetectorActorInterface : public UInterface
{
	GENERATED_BODY()
};

class ANIMTOOLKIT_API IGroundDetectorActorInterface
{
	GENERATED_BODY()

public:
	// PURE_VIRTUAL gives the getter a body that ends in a fatal error, so the interface links
	// while an implementer still has to override it.
	UFUNCTION()
	virtual UBaseGroundDetectorComponent* GetRightFrontFootGroundDetector() const
		PURE_VIRTUAL(IGroundDetectorActorInterface::GetRightFrontFootGroundDetector, return nullptr;);

	UFUNCTION()
	virtual UBaseGroundDetectorComponent* GetRightFootGroundDetector() const
		PURE_VIRTUAL(IGroundDetectorActorInterface::GetRightFootGroundDetector, return nullptr;);

	UFUNCTION()
	virtual UBaseGroundDetectorComponent* GetLeftFrontFootGroundDetector() const
		PURE_VIRTUAL(IGroundDetectorActorInterface::GetLeftFrontFootGroundDetector, return nullptr;);

	UFUNCTION()
	virtual UBaseGroundDetectorComponent* GetLeftFootGroundDetector() const
		PURE_VIRTUAL(IGroundDetectorActorInterface::GetLeftFootGroundDetector, return nullptr;);
};
