#pragma once

#include "CoreMinimal.h"
#include "GameplayTagContainer.h"
#include "VELPlayerCosmeticHelperSpawnerComponent.h"
#include "SurvivorCosmeticHelperSpawnerComponent.generated.h"

class UDataTable;

// Spawns a survivor's cosmetic helper actors, choosing among the table's entries by
// the tags of the killer's presence, earlier tags of the priority list first.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELCOSMETIC_API USurvivorCosmeticHelperSpawnerComponent : public UVELPlayerCosmeticHelperSpawnerComponent
{
	GENERATED_BODY()

public:
	USurvivorCosmeticHelperSpawnerComponent();

private:
	// Rows of FSurvivorCosmeticHelperActorSpawnInfo.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SurvivorCosmeticHelperSpawnerComponent", meta = (AllowPrivateAccess = "TRUE"))
	UDataTable* _survivorCosmeticActorHelperDB;

	UPROPERTY(EditAnywhere, Category = "SurvivorCosmeticHelperSpawnerComponent")
	TArray<FGameplayTag> _cosmeticPriorityTags;
};
