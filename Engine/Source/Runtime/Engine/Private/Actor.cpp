#include "GameFramework/Actor.h"
#include "Engine/World.h"
#include "Net/NetDriverStandIn.h"
#include "UObject/CoreNet.h"

AActor::AActor() : AActor(FObjectInitializer::Get()) {}

AActor::AActor(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	bCanBeDamaged = true;
	Role = ROLE_Authority;
	RemoteRole = ROLE_None;
}

void AActor::BeginPlay()
{
	bActorHasBegunPlay = true;
}

void AActor::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(AActor, bReplicateMovement);
	DOREPLIFETIME(AActor, bHidden);
	DOREPLIFETIME(AActor, bTearOff);
	DOREPLIFETIME(AActor, bCanBeDamaged);
	DOREPLIFETIME(AActor, RemoteRole);
	DOREPLIFETIME(AActor, Owner);
	DOREPLIFETIME(AActor, Role);
	DOREPLIFETIME(AActor, Instigator);
}

int32 AActor::GetFunctionCallspace(UFunction* Function, FFrame* Stack)
{
	const ENetMode NetMode = GetNetMode();
	if (NetMode == NM_Standalone) return FunctionCallspace::Local;
	// Presentation only: a dedicated server shows nothing. This holds for the static
	// functions of libraries too, which a Blueprint calls from its own actor.
	if (Function->HasAnyFunctionFlags(FUNC_BlueprintCosmetic) && NetMode == NM_DedicatedServer) return FunctionCallspace::Absorbed;
	if (Function->HasAnyFunctionFlags(FUNC_BlueprintAuthorityOnly) && !HasAuthority()) return FunctionCallspace::Absorbed;
	if (Function->HasAnyFunctionFlags(FUNC_Static) || !Function->HasAnyFunctionFlags(FUNC_Net)) return FunctionCallspace::Local;

	const bool bIsServer = NetMode == NM_DedicatedServer || NetMode == NM_ListenServer;
	if (!HasAuthority())
	{
		// A proxy sends server calls on (the network refuses those of actors the
		// client does not own) and runs client and multicast calls itself.
		return Function->HasAnyFunctionFlags(FUNC_NetServer) ? FunctionCallspace::Remote : FunctionCallspace::Local;
	}
	if (Function->HasAnyFunctionFlags(FUNC_NetMulticast))
	{
		return bIsServer ? FunctionCallspace::Local | FunctionCallspace::Remote : FunctionCallspace::Local;
	}
	// A client call goes to the owning client; an actor no client owns runs it here.
	if (Function->HasAnyFunctionFlags(FUNC_NetClient) && bIsServer && GetNetConnection()) return FunctionCallspace::Remote;
	return FunctionCallspace::Local;
}

bool AActor::CallRemoteFunction(UFunction* Function, void* Parms, FFrame* Stack)
{
	FNetDriverStandIn* Driver = GetWorld() ? GetWorld()->GetNetDriver() : nullptr;
	if (!Driver) return false;
	Driver->ProcessRemoteFunction(this, Function, Parms, this);
	return true;
}

UWorld* AActor::GetWorld() const
{
	for (UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
	{
		if (UWorld* World = Cast<UWorld>(Outer)) return World;
	}
	return nullptr;
}

ENetMode AActor::GetNetMode() const
{
	const UWorld* World = GetWorld();
	return World ? World->GetNetMode() : NM_Standalone;
}

void AActor::SetRoles(ENetRole InRole, ENetRole InRemoteRole)
{
	Role = InRole;
	RemoteRole = InRemoteRole;
}

void AActor::SetOwner(AActor* NewOwner)
{
	Owner = NewOwner;
}

FNetConnectionStandIn* AActor::GetNetConnection() const
{
	return Owner ? Owner->GetNetConnection() : nullptr;
}

void AActor::SetReplicates(bool bInReplicates)
{
	bReplicates = bInReplicates;
	if (bReplicates && RemoteRole == ROLE_None) RemoteRole = ROLE_SimulatedProxy;
}

void AActor::OnRep_Owner() {}
