#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "KVTask.h"
#include "Templates/SubclassOf.h"
#include "KVTask_SpawnActor.generated.h"

class AActor;

// Spawns an actor. Location, rotation and scale are left zero by the constructor: a
// new task spawns at a zero scale until content sets one.
UCLASS(BlueprintType, Blueprintable, MinimalAPI)
class UKVTask_SpawnActor : public UKVTask
{
	GENERATED_BODY()

public:
	KILNBARK_API UKVTask_SpawnActor();
	KILNBARK_API ~UKVTask_SpawnActor() override = default;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KVTask_SpawnActor")
	FVector Location;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KVTask_SpawnActor")
	FRotator Rotation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KVTask_SpawnActor")
	FVector Scale;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KVTask_SpawnActor")
	ESpawnActorScaleMethod ScaleMethod;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KVTask_SpawnActor")
	ESpawnActorCollisionHandlingMethod CollisionHandlingMethod;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KVTask_SpawnActor")
	TSubclassOf<AActor> ActorClass;
};
