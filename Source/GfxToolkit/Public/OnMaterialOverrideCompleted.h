#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "OnMaterialOverrideCompleted.generated.h"

class UMeshComponent;

// Reports the mesh whose materials an override action changed, and whether it succeeded.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_TwoParams(FOnMaterialOverrideCompleted, UMeshComponent*, mesh, bool, bSuccess);
