/*
 * Pairs an editable list of soft classes with a list of actors, and lets Blueprint read the actors
 * as a whole or by class.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "UObject/SoftObjectPtr.h"
#include "Templates/SubclassOf.h"
#include "VELPlayerCosmeticHelperSpawnerComponent.generated.h"

class AVELPlayerCosmeticHelperActor;

// Spawns the cosmetic helper actors of a player from a list of classes and keeps them.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELCOSMETIC_API UVELPlayerCosmeticHelperSpawnerComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UVELPlayerCosmeticHelperSpawnerComponent();

	UFUNCTION(BlueprintCallable, BlueprintPure)
	TArray<AVELPlayerCosmeticHelperActor*> GetCosmeticHelperActorByClass(
		const TSubclassOf<AVELPlayerCosmeticHelperActor> cosmeticHelperActorClassType) const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	TArray<AVELPlayerCosmeticHelperActor*> GetCosmeticHelperActors() const;

private:
	// Soft pointers keep the listed classes from being loaded together with this component, so a
	// class must be loaded before an actor can be made from it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELPlayerCosmeticHelperSpawnerComponent", meta = (AllowPrivateAccess = "TRUE"))
	TArray<TSoftClassPtr<AVELPlayerCosmeticHelperActor>> _playerCosmeticHelperActorClasses;

	// Transient, so the list is not saved; being a UPROPERTY, it is visible to the garbage
	// collector.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "VELPlayerCosmeticHelperSpawnerComponent",
		meta = (AllowPrivateAccess = "TRUE"))
	TArray<AVELPlayerCosmeticHelperActor*> _playerCosmeticHelperActors;
};
