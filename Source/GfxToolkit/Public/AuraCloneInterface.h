#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "AuraCloneInterface.generated.h"

// Marks a mesh component that stands for a copy of a source mesh and carries one aura material.
UINTERFACE()
class GFXTOOLKIT_API UAuraCloneInterface : public UInterface
{
	GENERATED_BODY()
};

class GFXTOOLKIT_API IAuraCloneInterface
{
	GENERATED_BODY()
};
