#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "KilnDataRequester.generated.h"

// Marks objects that request game data.
UINTERFACE()
class KILNDATAMANAGEMENT_API UKilnDataRequester : public UInterface
{
	GENERATED_BODY()
};

class KILNDATAMANAGEMENT_API IKilnDataRequester
{
	GENERATED_BODY()
};
