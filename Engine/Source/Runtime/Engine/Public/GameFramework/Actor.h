#pragma once

#include "CoreMinimal.h"
#include "Containers/EnumAsByte.h"
#include "Engine/EngineTypes.h"
#include "UObject/Object.h"
#include "Actor.generated.h"

class APawn;
class FNetConnectionStandIn;
class USceneComponent;
class UWorld;

// An object placed or spawned in a world. An actor replicates once marked to:
// the server is its authority, clients hold proxies of it, and its remote calls
// travel by their flags between the server and the client that owns it.
UCLASS(BlueprintType, Blueprintable, Config = Engine)
class ENGINE_API AActor : public UObject
{
	GENERATED_BODY()

public:
	AActor();
	explicit AActor(const FObjectInitializer& ObjectInitializer);

	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;
	int32 GetFunctionCallspace(UFunction* Function, FFrame* Stack) override;
	bool CallRemoteFunction(UFunction* Function, void* Parms, FFrame* Stack) override;

	UWorld* GetWorld() const;
	ENetMode GetNetMode() const;
	ENetRole GetLocalRole() const { return Role; }
	ENetRole GetRemoteRole() const { return RemoteRole; }
	bool HasAuthority() const { return GetLocalRole() == ROLE_Authority; }
	// Sets the part this machine plays for the actor and the part the other side plays.
	void SetRoles(ENetRole InRole, ENetRole InRemoteRole);

	// The component that places the actor in its world; null until a constructor or content sets one.
	USceneComponent* GetRootComponent() const { return RootComponent; }

	AActor* GetOwner() const { return Owner; }
	void SetOwner(AActor* NewOwner);
	// On the server, the connection of the player that owns the actor through its owners.
	virtual FNetConnectionStandIn* GetNetConnection() const;

	bool GetIsReplicated() const { return bReplicates; }
	// Marking an actor to replicate makes it a simulated proxy on clients.
	void SetReplicates(bool bInReplicates);
	// Whether only the connection that owns the actor receives it.
	bool bOnlyRelevantToOwner = false;

	UFUNCTION()
	virtual void OnRep_Owner();

	// The engine's call once the actor enters play: runs BeginPlay.
	void DispatchBeginPlay() { BeginPlay(); }
	// Whether the actor's own begin-play ran; an override that does not call it leaves this false.
	bool HasActorBegunPlay() const { return bActorHasBegunPlay; }

protected:
	virtual void BeginPlay();

protected:
	UPROPERTY(Replicated)
	uint8 bReplicateMovement : 1;

	UPROPERTY(Replicated, EditAnywhere, Category = Rendering)
	uint8 bHidden : 1;

	UPROPERTY(Replicated)
	uint8 bTearOff : 1;

	UPROPERTY(Replicated, EditAnywhere, Category = Actor)
	uint8 bCanBeDamaged : 1;

	UPROPERTY(Replicated)
	TEnumAsByte<ENetRole> RemoteRole;

	UPROPERTY(ReplicatedUsing = OnRep_Owner)
	AActor* Owner;

	UPROPERTY(Replicated)
	TEnumAsByte<ENetRole> Role;

	UPROPERTY(Replicated, BlueprintReadWrite, Category = Actor)
	APawn* Instigator;

	UPROPERTY()
	USceneComponent* RootComponent;

private:
	UPROPERTY(EditDefaultsOnly, Category = Replication)
	uint8 bReplicates : 1;

	bool bActorHasBegunPlay = false;
};
