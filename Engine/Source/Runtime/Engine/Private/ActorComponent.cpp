/*
 * Gives a component its networking through the actor that holds it: the world, the callspace and
 * the net driver are all reached by way of GetOwner(). A component with no actor above it has no
 * world, runs its functions locally and sends no remote call.
 */
#include "Components/ActorComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "Net/NetDriverStandIn.h"
#include "UObject/CoreNet.h"

UActorComponent::UActorComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

void UActorComponent::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	DOREPLIFETIME(UActorComponent, bReplicates);
	DOREPLIFETIME(UActorComponent, bIsActive);
}

int32 UActorComponent::GetFunctionCallspace(UFunction* Function, FFrame* Stack)
{
	AActor* Owner = GetOwner();
	return Owner ? Owner->GetFunctionCallspace(Function, Stack) : FunctionCallspace::Local;
}

bool UActorComponent::CallRemoteFunction(UFunction* Function, void* Parms, FFrame* Stack)
{
	AActor* Owner = GetOwner();
	FNetDriverStandIn* Driver = Owner && Owner->GetWorld() ? Owner->GetWorld()->GetNetDriver() : nullptr;
	if (!Driver) return false;
	// The owner settles the routing and the connection, while the component travels along as the
	// object to run the function on.
	Driver->ProcessRemoteFunction(Owner, Function, Parms, this);
	return true;
}

AActor* UActorComponent::GetOwner() const
{
	// Climbs the whole outer chain, so a component nested inside another object still finds its
	// actor.
	for (UObject* Outer = GetOuter(); Outer; Outer = Outer->GetOuter())
	{
		if (AActor* Actor = Cast<AActor>(Outer)) return Actor;
	}
	return nullptr;
}

UWorld* UActorComponent::GetWorld() const
{
	const AActor* Owner = GetOwner();
	return Owner ? Owner->GetWorld() : nullptr;
}

void UActorComponent::SetIsReplicated(bool ShouldReplicate)
{
	bReplicates = ShouldReplicate;
}

void UActorComponent::OnRep_IsActive() {}
