#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "KillerDependentObjectInterface.generated.h"

// An object that exists only for the killer that placed it.
UINTERFACE()
class VELMORA_API UKillerDependentObjectInterface : public UInterface
{
	GENERATED_BODY()
};

class VELMORA_API IKillerDependentObjectInterface
{
	GENERATED_BODY()
};
