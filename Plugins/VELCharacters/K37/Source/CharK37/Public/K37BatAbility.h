/*
 * Gathers what the bat form needs on top of a killer ability: components that ignore collisions
 * with players, windows and pallets, a teleport interaction with its targets, a flight velocity
 * strategy and a separate capsule size. Editable class properties name the types to use, and
 * transient pointers hold the runtime objects. The interaction and the target list replicate from
 * server to clients, while the Cosmetic events hand the teleport's start, progress and end to
 * Blueprint.
 */
#pragma once

#include "CoreMinimal.h"
#include "KillerAbilityComponent.h"
#include "Templates/SubclassOf.h"
#include "K37BatAbility.generated.h"

class AActor;
class UFloatValueStrategy;
class UIgnorePalletsCollisionsComponent;
class UIgnorePlayersCollisionsComponent;
class UIgnoreWindowsCollisionsComponent;
class UK37BatAbilityFlyVelocityCalculationStrategy;
class UK37TeleportInteraction;
class UK37TeleportPalletTarget;
class UK37TeleportWindowTarget;
class UTargetableComponent;
class UTargetingComponent;

// The bat form's ability: flight with its own movement and a teleport to pallets and windows.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class CHARK37_API UK37BatAbility : public UKillerAbilityComponent
{
	GENERATED_BODY()

public:
	UK37BatAbility();
	// A property marked Replicated or ReplicatedUsing also has to be registered here; without
	// that, Unreal does not send it.
	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

protected:
	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnTeleportStarted(AActor* targetActor);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnTeleportProgressChanged(const float progressPercentage, AActor* targetActor);

	UFUNCTION(BlueprintCallable, BlueprintCosmetic, BlueprintImplementableEvent)
	void Cosmetic_OnTeleportFinished(AActor* targetActor);

public:
	UFUNCTION(BlueprintCallable, BlueprintPure)
	float GetMaxRangeForTeleport() const;

private:
	// Runs on a client when a changed target list arrives. The entries are component pointers, so
	// one can be null there until its component is known to that client.
	UFUNCTION(BlueprintCallable)
	void OnRep_TeleportTargets();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37BatAbility", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UK37TeleportInteraction> _teleportInteractionClass;

	// Only a reference is sent, so it resolves on a client only if the interaction itself is
	// replicated or has a stable network name.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Replicated, Category = "K37BatAbility", meta = (AllowPrivateAccess = "TRUE"))
	UK37TeleportInteraction* _teleportInteraction;

	// Unlike the window and pallet components, this one has no class property beside it for
	// choosing a subclass.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Instanced, Category = "K37BatAbility", meta = (AllowPrivateAccess = "TRUE"))
	UIgnorePlayersCollisionsComponent* _ignorePlayersCollisionsComponent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37BatAbility", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UIgnoreWindowsCollisionsComponent> _ignoreWindowsCollisionsComponentClass;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Instanced, Category = "K37BatAbility", meta = (AllowPrivateAccess = "TRUE"))
	UIgnoreWindowsCollisionsComponent* _ignoreWindowsCollisionsComponent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37BatAbility", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UIgnorePalletsCollisionsComponent> _ignorePalletsCollisionsComponentClass;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Instanced, Category = "K37BatAbility", meta = (AllowPrivateAccess = "TRUE"))
	UIgnorePalletsCollisionsComponent* _ignorePalletsCollisionsComponent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37BatAbility", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UTargetingComponent> _teleportTargetingComponentClass;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Instanced, Category = "K37BatAbility", meta = (AllowPrivateAccess = "TRUE"))
	UTargetingComponent* _teleportTargetingComponent;

	// Instanced lets the editor create the strategy inside this ability and edit it in place, so
	// abilities do not share one object. The range limits are strategies, not plain floats, so a
	// value can be computed when it is asked for.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "K37BatAbility", meta = (AllowPrivateAccess = "TRUE"))
	UFloatValueStrategy* _minRangeForTeleport;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "K37BatAbility", meta = (AllowPrivateAccess = "TRUE"))
	UFloatValueStrategy* _maxRangeForTeleport;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37BatAbility", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UK37TeleportPalletTarget> _teleportPalletTargetClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37BatAbility", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UK37TeleportWindowTarget> _teleportWindowTargetClass;

	// Transient keeps the list out of saved data, and UPROPERTY lets the garbage collector track
	// the pointers.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, ReplicatedUsing = OnRep_TeleportTargets, Category = "K37BatAbility",
		meta = (AllowPrivateAccess = "TRUE"))
	TArray<UTargetableComponent*> _teleportTargets;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37BatAbility", meta = (AllowPrivateAccess = "TRUE"))
	TSubclassOf<UK37BatAbilityFlyVelocityCalculationStrategy> _flyVelocityCalculationStrategyClass;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Instanced, Category = "K37BatAbility", meta = (AllowPrivateAccess = "TRUE"))
	UK37BatAbilityFlyVelocityCalculationStrategy* _flyVelocityCalculationStrategy;

	// Unreal measures the half height from the capsule's centre to its tip, rounded cap included,
	// and raises it to the radius if it is smaller: a half height of 20 with a radius of 30
	// becomes 30. Tune the two together.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37BatAbility", meta = (AllowPrivateAccess = "TRUE"))
	float _killerCapsuleHalfHeightInBatForm;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37BatAbility", meta = (AllowPrivateAccess = "TRUE"))
	float _killerCapsuleRadiusInBatForm;
};
