#pragma once

#include "CoreMinimal.h"
#include "SurvivorCosmeticHelperActor.h"
#include "K37SurvivorCosmeticHelperActor.generated.h"

// The K37 character's survivor-side cosmetic actor; it adds nothing to its base.
UCLASS(Blueprintable)
class AK37SurvivorCosmeticHelperActor : public ASurvivorCosmeticHelperActor
{
	GENERATED_BODY()

public:
	CHARK37_API AK37SurvivorCosmeticHelperActor();
};
