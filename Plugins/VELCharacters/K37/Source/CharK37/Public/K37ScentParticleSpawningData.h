/*
 * Bundles a location and a rotation, so that the particle can replicate both under a single
 * notify.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "K37ScentParticleSpawningData.generated.h"

// Where a scent-trail particle is placed.
USTRUCT(BlueprintType)
struct FK37ScentParticleSpawningData
{
	GENERATED_BODY()

	CHARK37_API FK37ScentParticleSpawningData();

	// The default constructors of FVector and FRotator leave their values unset, so the struct's
	// constructor has to fill both.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37ScentParticleSpawningData")
	FVector Location;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37ScentParticleSpawningData")
	FRotator Rotation;
};
