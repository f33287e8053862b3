#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "KilnOverlapMonitorDelegate.generated.h"

class AActor;
class USceneComponent;

// An actor that overlapped a monitored trigger, and the trigger's scene component.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FKilnOverlapMonitorDelegate, AActor*, Actor, USceneComponent*, SceneComponent);
