// Default subobjects: an actor whose component holds a subobject of its own, and
// instanced references, alone and in a fixed array, that only templates set.
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "GameFramework/Actor.h"
#include "FixtureSubobjects.generated.h"

UCLASS(EditInlineNew)
class ENGINEFIXTURES_API UFixtureInnerObject : public UObject
{
	GENERATED_BODY()

public:
	UPROPERTY(EditAnywhere, Category = Inner)
	int32 Depth;
};

UCLASS(meta = (BlueprintSpawnableComponent))
class ENGINEFIXTURES_API UFixturePartComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UFixturePartComponent();

	UPROPERTY(EditAnywhere, Category = Part)
	int32 Setting;

	UPROPERTY(VisibleAnywhere, Instanced, Category = Part)
	UFixtureInnerObject* Inner;

	UPROPERTY(EditAnywhere, Instanced, Category = Part)
	UFixtureInnerObject* Extra;

	UPROPERTY(EditAnywhere, Instanced, Category = Part)
	UFixtureInnerObject* Spares[2];
};

UCLASS()
class ENGINEFIXTURES_API AFixturePartActor : public AActor
{
	GENERATED_BODY()

public:
	AFixturePartActor();

	UPROPERTY(VisibleAnywhere, Category = Parts)
	UFixturePartComponent* Part;

	UPROPERTY(VisibleAnywhere, Transient, Category = Parts)
	UFixturePartComponent* Scratch;
};
