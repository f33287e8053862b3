/*
 * Declares a component with one replicated property for each of two rotator wrappers, so both can
 * go from a server to its clients.
 */
#pragma once

#include "CoreMinimal.h"
#include "Components/ActorComponent.h"
#include "YawAndPitchRotator_NetQuantize16.h"
#include "YawAndPitchRotator_NetQuantize32.h"
#include "FixtureRotatorComponent.generated.h"

// Replicates both rotator wrappers, as a character module's component replicates one.
UCLASS()
class NETTOOLKITFIXTURES_API UFixtureRotatorComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UFixtureRotatorComponent();

	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

	// The Replicated mark and the DOREPLIFETIME entry in GetLifetimeReplicatedProps are both
	// needed for the property to be sent.
	UPROPERTY(Replicated)
	FYawAndPitchRotator_NetQuantize16 Rotation16;

	UPROPERTY(Replicated)
	FYawAndPitchRotator_NetQuantize32 Rotation32;
};
