#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "ModifierContainer.generated.h"

// An object that holds gameplay modifiers.
UINTERFACE()
class COMPETENCE_API UModifierContainer : public UInterface
{
	GENERATED_BODY()
};

class COMPETENCE_API IModifierContainer
{
	GENERATED_BODY()
};
