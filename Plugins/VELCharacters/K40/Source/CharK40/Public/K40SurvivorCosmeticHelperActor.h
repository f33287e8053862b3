#pragma once

#include "CoreMinimal.h"
#include "SurvivorCosmeticHelperActor.h"
#include "K40SurvivorCosmeticHelperActor.generated.h"

// A survivor's cosmetic actor of the K40 character; it adds nothing to its base.
UCLASS(Blueprintable)
class AK40SurvivorCosmeticHelperActor : public ASurvivorCosmeticHelperActor
{
	GENERATED_BODY()

public:
	CHARK40_API AK40SurvivorCosmeticHelperActor();
};
