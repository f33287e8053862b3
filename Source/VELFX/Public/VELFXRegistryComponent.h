/*
 * Offers effect control to Blueprint as 28 reflected functions, split into callable commands and
 * pure const queries. Most per-effect functions take the UVELFXInstance pointer as their key,
 * while two lookups start from a Niagara component instead. Tags and visibility have functions for
 * the actor as a whole, and visibility locks are addressed per effect.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "GameplayTagContainer.h"
#include "VELFXAttachParams.h"
#include "VELFXRegistryComponent.generated.h"

// Pointers need no full type, so a forward declaration keeps the Niagara headers out of this one.
class UNiagaraComponent;
class UVELFXInstance;

// Keeps an actor's effect instances, spawns their Niagara components, and holds
// the actor's effect tags and the effects' visibility and visibility locks.
UCLASS(BlueprintType, Blueprintable, MinimalAPI, meta = (BlueprintSpawnableComponent))
class UVELFXRegistryComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	// Under MinimalAPI only members marked VELFX_API can be linked from other modules. The
	// functions below lack the mark, but reflection and Blueprint can still call them.
	VELFX_API UVELFXRegistryComponent();
	VELFX_API ~UVELFXRegistryComponent() override;

	// A const reference is an input pin in Blueprint, yet reflection still gives the function
	// FUNC_HasOutParms.
	UFUNCTION(BlueprintCallable)
	void AddFXTag(const FGameplayTag& tag);

	UFUNCTION(BlueprintCallable)
	void AppendFXTags(const FGameplayTagContainer& tags);

	// Pure nodes have no execution pin and can run again for each node that reads them, so these
	// queries must stay free of side effects.
	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool ContainsFXComponent(UVELFXInstance* system, UNiagaraComponent* component) const;

	// The non-const reference makes outSystem an output pin next to the bool result.
	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool ContainsFXComponentSlow(UNiagaraComponent* component, UVELFXInstance*& outSystem) const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool ContainsFXSystem(UVELFXInstance* system) const;

	UFUNCTION(BlueprintCallable)
	void DestroyAllFXComponents();

	UFUNCTION(BlueprintCallable)
	void DestroyFXComponent(UVELFXInstance* system);

	UFUNCTION(BlueprintCallable, BlueprintPure)
	UVELFXInstance* FindFXSystemForComponent(UNiagaraComponent* component) const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	TArray<UNiagaraComponent*> GetAllFXComponents() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	TArray<UVELFXInstance*> GetAllFXSystems() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	int32 GetFXComponentNum(UVELFXInstance* system) const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	TArray<UNiagaraComponent*> GetFXComponents(UVELFXInstance* system) const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	int32 GetFXSystemNum() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	FGameplayTagContainer GetFXTags() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool GetFXVisibility() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	int32 GetTotalFXComponentNum() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool HasFXSystems() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool IsSystemVisibilityLocked(UVELFXInstance* system) const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool IsSystemVisible(UVELFXInstance* system) const;

	UFUNCTION(BlueprintCallable)
	void LockAndSetSystemVisibility(UVELFXInstance* system, bool visibility);

	UFUNCTION(BlueprintCallable)
	void LockSystemVisibility(UVELFXInstance* system);

	UFUNCTION(BlueprintCallable)
	void RemoveFXTag(const FGameplayTag& tag);

	UFUNCTION(BlueprintCallable)
	void RemoveFXTags(const FGameplayTagContainer& tags);

	UFUNCTION(BlueprintCallable)
	void SetFXTags(const FGameplayTagContainer& tags);

	UFUNCTION(BlueprintCallable)
	void SetFXVisibility(const bool visible);

	UFUNCTION(BlueprintCallable)
	UNiagaraComponent* SpawnFXComponent(UVELFXInstance* system, UObject* worldContext);

	UFUNCTION(BlueprintCallable)
	UNiagaraComponent* SpawnFXComponentAttached(UVELFXInstance* system, const FVELFXAttachParams& params);

	UFUNCTION(BlueprintCallable)
	void UnlockSystemVisibility(UVELFXInstance* system);

private:
	// AllowPrivateAccess is required here: the header tool rejects BlueprintReadWrite on a private
	// member without it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, meta = (AllowPrivateAccess = "TRUE"), Category = "VELFXRegistryComponent")
	FGameplayTagContainer _defaultTags;
};
