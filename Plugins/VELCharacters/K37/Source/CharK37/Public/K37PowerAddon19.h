#pragma once

#include "CoreMinimal.h"
#include "ItemAddon.h"
#include "Templates/SubclassOf.h"
#include "K37PowerAddon19.generated.h"

class AFlamePillarExitGateMinigame;

// A K37 add-on that sets up the flame-pillar minigame at the exit gates.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class CHARK37_API UK37PowerAddon19 : public UItemAddon
{
	GENERATED_BODY()

public:
	UK37PowerAddon19();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37PowerAddon19", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<AFlamePillarExitGateMinigame> _flamePillarExitGateMinigameClass;
};
