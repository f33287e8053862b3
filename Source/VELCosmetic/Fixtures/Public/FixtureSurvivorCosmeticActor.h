#pragma once

#include "CoreMinimal.h"
#include "SurvivorCosmeticHelperActor.h"
#include "FixtureSurvivorCosmeticActor.generated.h"

// A survivor-side cosmetic actor of another library, derived as the character modules derive theirs.
UCLASS()
class VELCOSMETICFIXTURES_API AFixtureSurvivorCosmeticActor : public ASurvivorCosmeticHelperActor
{
	GENERATED_BODY()

public:
	AFixtureSurvivorCosmeticActor();

	UPROPERTY(EditAnywhere, Category = "FixtureSurvivorCosmeticActor")
	FString Outfit;
};
