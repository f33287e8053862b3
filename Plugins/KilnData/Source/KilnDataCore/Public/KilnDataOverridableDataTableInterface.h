#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "KilnDataOverridableDataTableInterface.generated.h"

// Marks objects whose data tables can be overridden.
UINTERFACE()
class KILNDATACORE_API UKilnDataOverridableDataTableInterface : public UInterface
{
	GENERATED_BODY()
};

class KILNDATACORE_API IKilnDataOverridableDataTableInterface
{
	GENERATED_BODY()
};
