// References to components, whose classes are instanced by default through
// UActorComponent in a dependency module, and what that makes of their holders.
#pragma once

#include "Components/SceneComponent.h"
#include "GameFramework/Actor.h"
#include "FixtureComponents.generated.h"

UCLASS(ClassGroup=(Fixture), meta=(BlueprintSpawnableComponent))
class UFixtureWidgetComponent : public USceneComponent
{
	GENERATED_BODY()
};

// Holds a component reference, so whatever holds it holds one too.
USTRUCT(BlueprintType)
struct FFixtureComponentSlot
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category=Slot)
	UFixtureWidgetComponent* Widget;
};

USTRUCT()
struct FFixtureSlotList
{
	GENERATED_BODY()

	UPROPERTY()
	TArray<FFixtureComponentSlot> Slots;
};

// Nothing in it is instanced: a plain asset, class references and a plain struct.
UCLASS()
class UFixturePlainHolder : public UObject
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, Category=Assets, meta=(AllowPrivateAccess))
	UStaticMesh* Mesh;

	UPROPERTY(EditAnywhere, Category=Assets)
	TSubclassOf<UActorComponent> ComponentClass;

	UPROPERTY(EditAnywhere, Category=Assets)
	TSoftClassPtr<USceneComponent> LazyComponentClass;

	UPROPERTY()
	TArray<TSubclassOf<UActorComponent>> ComponentClasses;

	UPROPERTY()
	UClass* AnyClass;

	UPROPERTY()
	FVector Where;
};

UCLASS()
class AFixtureActor : public AActor
{
	GENERATED_BODY()

public:
	UPROPERTY(VisibleAnywhere, BlueprintReadOnly, Category=Components)
	UFixtureWidgetComponent* RawWidget;

	UPROPERTY(VisibleAnywhere, Category=Components)
	USceneComponent* Root;

	UPROPERTY()
	TWeakObjectPtr<UFixtureWidgetComponent> WeakWidget;

	UPROPERTY()
	TSoftObjectPtr<UFixtureWidgetComponent> SoftWidget;

	UPROPERTY()
	TArray<UFixtureWidgetComponent*> Widgets;

	UPROPERTY()
	TMap<FName, USceneComponent*> NamedComponents;

	UPROPERTY()
	TMap<UActorComponent*, int32> ComponentCounts;

	UPROPERTY()
	FFixtureComponentSlot Slot;

	UPROPERTY()
	FFixtureSlotList SlotList;

	UPROPERTY(Instanced)
	UStaticMesh* InstancedMesh;

	UPROPERTY(EditAnywhere, Instanced, Category=Components)
	TArray<UStaticMesh*> InstancedMeshes;

	// Owns its values; the actors that key them are only looked up.
	UPROPERTY(Instanced)
	TMap<AActor*, UStaticMesh*> InstancedMeshesByActor;

	// Keys of a component class are instanced references by their class, and owned too.
	UPROPERTY(Instanced)
	TMap<USceneComponent*, UStaticMesh*> InstancedMeshesByComponent;

	UFUNCTION(BlueprintCallable, Category=Components)
	UFixtureWidgetComponent* SwapWidget(USceneComponent* Replacement, const TArray<UActorComponent*>& Others);
};

// Inherits the flag from its super without a property of its own.
UCLASS()
class AFixtureChildActor : public AFixtureActor
{
	GENERATED_BODY()
};
