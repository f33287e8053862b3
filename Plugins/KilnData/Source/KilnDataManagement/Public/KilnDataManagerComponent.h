/*
 * Declares a component whose fields fall into two groups. The default slots and the version flag
 * are saved and can be edited on a class or an instance; the others are transient, so a loaded
 * component starts with them at their defaults. Of its own fields only the spawn overrides
 * replicate.
 */
#pragma once

#include "Components/ActorComponent.h"
#include "CoreMinimal.h"
#include "DataRegistryType.h"
#include "KilnDataWeakPtr.h"
#include "KilnDefinitionDataContainer.h"
#include "KilnDefinitionDataSlot.h"
#include "KilnDataManagerComponent.generated.h"

class UKilnDataRegistry;

// Holds an owner's game-data slots: those it starts with, the overrides of one
// spawned instance, and the run-time bookkeeping of slots and registries.
UCLASS(BlueprintType, Blueprintable, meta = (BlueprintSpawnableComponent))
class KILNDATAMANAGEMENT_API UKilnDataManagerComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UKilnDataManagerComponent();

	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

private:
	// AllowPrivateAccess is what lets a private property be BlueprintReadWrite; the header tool
	// rejects the pair without it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, meta = (AllowPrivateAccess = "TRUE"))
	FKilnDefinitionDataContainer DefaultFilledSlots;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, meta = (AllowPrivateAccess = "TRUE"))
	bool bListenToDataRegistryVersionChanged;

	// Replicated needs its entry in GetLifetimeReplicatedProps. It names no notify function, so a
	// client gets no callback from this property when a new value arrives.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Replicated, Transient, meta = (AllowPrivateAccess = "TRUE"))
	FKilnDefinitionDataContainer SpawnOverrideFilledSlots;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	bool bRuntimeDataInitialized;

	// Keys are equal only if registry type and tag both match, so one tag can appear under several
	// registries.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	TMap<FKilnDefinitionDataSlot, FName> RuntimeSlots;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	TMap<FKilnDefinitionDataSlot, FKilnDataWeakPtr> RuntimeSlotsData;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	TSet<FDataRegistryType> BoundDataRegistryTypes;

	// As a UPROPERTY, the set keeps its registries referenced for the garbage collector.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	TSet<UKilnDataRegistry*> InvalidatedRegistries;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	TMap<FKilnDefinitionDataSlot, FName> PendingNewSlots;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	int32 CurrentDataLockCount;
};
