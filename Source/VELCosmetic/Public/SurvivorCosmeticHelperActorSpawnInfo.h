#pragma once

#include "CoreMinimal.h"
#include "GameplayTagContainer.h"
#include "UObject/SoftObjectPtr.h"
#include "VELTableRowBase.h"
#include "SurvivorCosmeticHelperActorSpawnInfo.generated.h"

class ASurvivorCosmeticHelperActor;

// A survivor cosmetic entry: the actor class to spawn while the killer's presence carries the tag.
USTRUCT(BlueprintType)
struct FSurvivorCosmeticHelperActorSpawnInfo : public FVELTableRowBase
{
	GENERATED_BODY()

	VELCOSMETIC_API FSurvivorCosmeticHelperActorSpawnInfo();

	UPROPERTY(EditAnywhere, Category = "SurvivorCosmeticHelperActorSpawnInfo")
	FGameplayTag KillerPresenceTag;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SurvivorCosmeticHelperActorSpawnInfo")
	TSoftClassPtr<ASurvivorCosmeticHelperActor> SurvivorCosmeticActorClass;
};
