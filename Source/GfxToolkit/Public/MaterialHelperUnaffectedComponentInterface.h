#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "MaterialHelperUnaffectedComponentInterface.generated.h"

// Marks components whose materials the material helper leaves alone.
UINTERFACE()
class GFXTOOLKIT_API UMaterialHelperUnaffectedComponentInterface : public UInterface
{
	GENERATED_BODY()
};

class GFXTOOLKIT_API IMaterialHelperUnaffectedComponentInterface
{
	GENERATED_BODY()
};
