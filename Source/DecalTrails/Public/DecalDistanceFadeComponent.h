/*
 * Holds a fade distance beside two runtime caches, a list of decal components and a player
 * controller. UDecalSplineComponent refers to one through its DecalDistanceFade property.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "UObject/WeakObjectPtr.h"
#include "DecalDistanceFadeComponent.generated.h"

class AVELPlayerController;
class UDecalComponent;

// Fades the decals it collects by their distance from the local player.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class DECALTRAILS_API UDecalDistanceFadeComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UDecalDistanceFadeComponent();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "DecalDistanceFadeComponent")
	float DecalFadeDistance;

private:
	// Transient keeps the list out of saved data, and UPROPERTY lets the garbage collector see the
	// raw pointers in it.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Instanced, Transient, Category = "DecalDistanceFadeComponent",
		meta = (AllowPrivateAccess = "TRUE"))
	TArray<UDecalComponent*> _cachedDecalCollection;

	// The weak pointer doesn't keep the controller alive, so check it before each use.
	UPROPERTY(
		EditInstanceOnly, BlueprintReadWrite, Transient, Category = "DecalDistanceFadeComponent", meta = (AllowPrivateAccess = "TRUE"))
	TWeakObjectPtr<AVELPlayerController> _cachedPlayerController;
};
