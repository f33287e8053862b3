#pragma once

#include "CoreMinimal.h"
#include "VELPlayerCosmeticHelperActor.h"
#include "FixtureKillerCosmeticActor.generated.h"

// A killer-side cosmetic actor of another library, derived as the character modules derive theirs.
UCLASS()
class VELCOSMETICFIXTURES_API AFixtureKillerCosmeticActor : public AVELPlayerCosmeticHelperActor
{
	GENERATED_BODY()

public:
	AFixtureKillerCosmeticActor();

	UPROPERTY(EditAnywhere, Category = "FixtureKillerCosmeticActor")
	int32 Charges;
};
