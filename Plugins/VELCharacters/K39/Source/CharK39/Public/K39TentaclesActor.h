#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "GameplayTagQuery.h"
#include "K39TentacleSkin.h"
#include "UObject/Interface.h"
#include "VELChildActorInterface.h"
#include "K39TentaclesActor.generated.h"

class IObjectStateProvider;
class UAnimationMontageSlave;
class UMontagePlayer;
class USceneComponent;
class UVELAuraComponent;
class UVELSkeletalMeshComponentBudgeted;

// The actor that carries the K39 killer's tentacles: a short and a long mesh with their
// outlines, the montage components and the skins that dress them.
UCLASS(Blueprintable)
class CHARK39_API AK39TentaclesActor : public AActor, public IVELChildActorInterface
{
	GENERATED_BODY()

public:
	AK39TentaclesActor();

	UFUNCTION(BlueprintCallable, BlueprintPure)
	UVELSkeletalMeshComponentBudgeted* GetLongTentaclesMesh() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	UVELSkeletalMeshComponentBudgeted* GetMesh() const;

protected:
	// Bound to the owning player's change of customisations.
	UFUNCTION(BlueprintCallable)
	void HandleOwningPlayerCustomizationsChanged();

public:
	UFUNCTION(BlueprintCallable)
	void SetLongTentaclesVisibility(bool isVisible);

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "K39TentaclesActor")
	UVELSkeletalMeshComponentBudgeted* _skeletalMeshComponent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "K39TentaclesActor")
	UVELSkeletalMeshComponentBudgeted* _longTentaclesMeshComponent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "K39TentaclesActor")
	UVELAuraComponent* _outlineComponentShortTentacles;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "K39TentaclesActor")
	UVELAuraComponent* _outlineComponentLongTentacles;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "K39TentaclesActor")
	UAnimationMontageSlave* _montageFollower;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "K39TentaclesActor")
	UMontagePlayer* _montagePlayer;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentaclesActor")
	FK39TentacleSkin _defaultSkin;

	// Skins by the name of the customisation that selects them.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentaclesActor")
	TMap<FName, FK39TentacleSkin> _skinOverrides;

	UPROPERTY(EditAnywhere, Category = "K39TentaclesActor")
	FGameplayTagQuery _shouldShowLongTentaclesTagQuery;

	// Made but never set as the actor's root: the constructor attaches nothing.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "K39TentaclesActor")
	USceneComponent* _rootComponent;

private:
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K39TentaclesActor", meta = (AllowPrivateAccess = "TRUE"))
	TScriptInterface<IObjectStateProvider> _stateProvider;
};
