#pragma once

#include "CoreMinimal.h"
#include "GameFramework/SpringArmComponent.h"
#include "KilnAssetViewSpringArmComponent.generated.h"

// The spring arm of the viewer's camera and sockets, with every setting of the engine's.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class KILNASSETVIEWER_API UKilnAssetViewSpringArmComponent : public USpringArmComponent
{
	GENERATED_BODY()
};
