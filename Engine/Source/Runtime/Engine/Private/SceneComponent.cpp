/*
 * Gives scene components their starting values and registers their attachment, visibility and
 * transform properties for replication.
 */
#include "Components/SceneComponent.h"
#include "UObject/CoreNet.h"

USceneComponent::USceneComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	bVisible = true;
	// Scale multiplies, so the neutral value is 1; a zero scale would collapse the component to a
	// point.
	RelativeScale3D = FVector(1.0, 1.0, 1.0);
	Mobility = EComponentMobility::Movable;
}

void USceneComponent::GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const
{
	// Adds the base class's replicated properties first; without this call they would drop out of
	// the list for every scene component.
	Super::GetLifetimeReplicatedProps(OutLifetimeProps);
	// These entries carry no condition. A property marked Replicated must also be registered here
	// to be sent.
	DOREPLIFETIME(USceneComponent, AttachParent);
	DOREPLIFETIME(USceneComponent, AttachSocketName);
	DOREPLIFETIME(USceneComponent, AttachChildren);
	DOREPLIFETIME(USceneComponent, bShouldBeAttached);
	DOREPLIFETIME(USceneComponent, bShouldSnapLocationWhenAttached);
	DOREPLIFETIME(USceneComponent, bShouldSnapRotationWhenAttached);
	DOREPLIFETIME(USceneComponent, bAbsoluteLocation);
	DOREPLIFETIME(USceneComponent, bAbsoluteRotation);
	DOREPLIFETIME(USceneComponent, bAbsoluteScale);
	DOREPLIFETIME(USceneComponent, bVisible);
	DOREPLIFETIME(USceneComponent, bHiddenInGame);
	DOREPLIFETIME(USceneComponent, RelativeLocation);
	DOREPLIFETIME(USceneComponent, RelativeRotation);
	DOREPLIFETIME(USceneComponent, RelativeScale3D);
	DOREPLIFETIME(USceneComponent, Mobility);
}
