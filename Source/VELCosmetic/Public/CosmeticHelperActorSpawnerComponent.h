/*
 * Declares a component that pairs an editable list of soft classes with a transient list of
 * actors. Interested code passes a delegate to the register function, and two private getters
 * return actors as arrays by value.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "UObject/SoftObjectPtr.h"
#include "Templates/SubclassOf.h"
#include "CosmeticHelperActorSpawnerComponent.generated.h"

class ACosmeticHelperActor;

// Spawns the cosmetic helper actors of its owner from a list of classes and keeps them.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class VELCOSMETIC_API UCosmeticHelperActorSpawnerComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	// A dynamic delegate binds by function name, so the bound function must be a UFUNCTION taking
	// this array.
	DECLARE_DYNAMIC_DELEGATE_OneParam(FCosmeticHelperActorSpawnedEvent, const TArray<ACosmeticHelperActor*>&, cosmeticHelperActors);
	DECLARE_DYNAMIC_MULTICAST_DELEGATE(FOnCosmeticHelperActorsSpawnedDelegate);

	UCosmeticHelperActorSpawnerComponent();

	// Called with the spawned actors once they exist.
	UFUNCTION(BlueprintCallable)
	void RegisterCallbackOnCosmeticHelperActorsSpawned(const FCosmeticHelperActorSpawnedEvent& callback);

private:
	// Private and not virtual: a derived component cannot call it from C++, and a function of the
	// same name there hides it instead of overriding it.
	UFUNCTION(BlueprintCallable, BlueprintPure)
	TArray<ACosmeticHelperActor*> GetCosmeticHelperActorByClass(const TSubclassOf<ACosmeticHelperActor> cosmeticHelperActorClassType) const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	TArray<ACosmeticHelperActor*> GetCosmeticHelperActors() const;

	// Soft class pointers store paths, so listing a class here does not load it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "CosmeticHelperActorSpawnerComponent", meta = (AllowPrivateAccess = "TRUE"))
	TArray<TSoftClassPtr<ACosmeticHelperActor>> _actorCosmeticHelperActorClasses;

	// Transient keeps the actors out of saved data, and UPROPERTY lets the garbage collector track
	// the pointers.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "CosmeticHelperActorSpawnerComponent",
		meta = (AllowPrivateAccess = "TRUE"))
	TArray<ACosmeticHelperActor*> _actorCosmeticHelperActors;
};
