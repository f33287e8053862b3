#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "ObjectStateProvider.generated.h"

// An object that tells others the state it is in.
UINTERFACE()
class TAGKIT_API UObjectStateProvider : public UInterface
{
	GENERATED_BODY()
};

class TAGKIT_API IObjectStateProvider
{
	GENERATED_BODY()
};
