#pragma once

#include "CoreMinimal.h"
#include "GameEventData.generated.h"

class AActor;

// What a game event tells its listeners: who caused it and to whom.
USTRUCT(BlueprintType)
struct FGameEventData
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GameEventData")
	AActor* Instigator = nullptr;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "GameEventData")
	AActor* Target = nullptr;
};
