/*
 * Gives actor components a transform, an attachment to a parent component and visibility flags,
 * all held as replicated properties. The attachment is recorded from both ends, as a parent with a
 * socket name and as a list of children, so a change to one end concerns the other.
 */
#pragma once

#include "Components/ActorComponent.h"
#include "Containers/EnumAsByte.h"
#include "Engine/EngineTypes.h"
#include "SceneComponent.generated.h"

// A component with a place in its actor: a transform relative to the component
// it is attached to, and a visibility.
UCLASS(BlueprintType, HideCategories = (Trigger, PhysicsVolume))
class ENGINE_API USceneComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	USceneComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// Each property marked Replicated below also has to be registered in this override, since the
	// marker alone does not send it.
	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

private:
	UPROPERTY(Replicated)
	USceneComponent* AttachParent;

	UPROPERTY(Replicated)
	FName AttachSocketName;

	// Transient keeps this list out of saved data, whereas AttachParent and AttachSocketName lack
	// that mark.
	UPROPERTY(Replicated, Transient)
	TArray<USceneComponent*> AttachChildren;

	UPROPERTY(Replicated, Transient)
	uint8 bShouldBeAttached : 1;

	UPROPERTY(Replicated, Transient)
	uint8 bShouldSnapLocationWhenAttached : 1;

	UPROPERTY(Replicated, Transient)
	uint8 bShouldSnapRotationWhenAttached : 1;

	UPROPERTY(Replicated, EditAnywhere, Category = Transform)
	uint8 bAbsoluteLocation : 1;

	UPROPERTY(Replicated, EditAnywhere, Category = Transform)
	uint8 bAbsoluteRotation : 1;

	UPROPERTY(Replicated, EditAnywhere, Category = Transform)
	uint8 bAbsoluteScale : 1;

	UPROPERTY(Replicated, EditAnywhere, Category = Rendering)
	uint8 bVisible : 1;

	UPROPERTY(Replicated, EditAnywhere, Category = Rendering)
	uint8 bHiddenInGame : 1;

	UPROPERTY(Replicated, EditAnywhere, Category = Transform)
	FVector RelativeLocation;

	UPROPERTY(Replicated, EditAnywhere, Category = Transform)
	FRotator RelativeRotation;

	UPROPERTY(Replicated, EditAnywhere, Category = Transform)
	FVector RelativeScale3D;

	// The enum's underlying type is int; the wrapper stores it in one byte.
	UPROPERTY(Replicated, EditAnywhere, Category = Mobility)
	TEnumAsByte<EComponentMobility::Type> Mobility;
};
