#pragma once

#include "CoreMinimal.h"
#include "Interfaces/AsyncPhysicsStateProcessor.h"
#include "Interfaces/Interface_AssetUserData.h"
#include "UObject/Object.h"
#include "ActorComponent.generated.h"

class AActor;
class UWorld;

// A reusable part of an actor, made by the actor's constructor or added later.
// Components are instanced per actor by default; one replicates only once whoever
// made it turns its replication on. Every component reports instanced references:
// the stand-in declares the flag, which subclasses inherit, rather than holding
// instanced data of its own.
UCLASS(DefaultToInstanced, BlueprintType, Abstract, Config = Engine, HasInstancedReference)
class ENGINE_API UActorComponent : public UObject, public IInterface_AssetUserData, public IAsyncPhysicsStateProcessor
{
	GENERATED_BODY()

public:
	UActorComponent(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;
	// Calls run where the owning actor's calls run.
	int32 GetFunctionCallspace(UFunction* Function, FFrame* Stack) override;
	bool CallRemoteFunction(UFunction* Function, void* Parms, FFrame* Stack) override;

	// The actor that holds the component.
	AActor* GetOwner() const;
	UWorld* GetWorld() const;
	bool GetIsReplicated() const { return bReplicates; }
	bool IsActive() const { return bIsActive; }

	UFUNCTION(BlueprintCallable, Category = "Components")
	void SetIsReplicated(bool ShouldReplicate);

protected:
	UFUNCTION()
	void OnRep_IsActive();

private:
	UPROPERTY(Replicated, EditDefaultsOnly, Category = ComponentReplication)
	uint8 bReplicates : 1;

	UPROPERTY(Transient, ReplicatedUsing = OnRep_IsActive)
	uint8 bIsActive : 1;
};
