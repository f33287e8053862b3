/*
 * Declares the value that describes one swing. The targeting component's builders return it, and
 * the swing ability keeps a replicated copy, so what is stored here also travels from the server
 * to the clients.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "K39TentacleSwingData.generated.h"

class ASurvivor;
class UPhysicalMaterial;

// One swing as the targeting computes it: where the tentacle hits and where the killer goes.
USTRUCT(BlueprintType)
struct FK39TentacleSwingData
{
	GENERATED_BODY()

	CHARK39_API FK39TentacleSwingData();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingData")
	FVector CollisionPoint;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingData")
	FVector Destination;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingData")
	FRotator SpawnForwardRotation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingData")
	FVector SurfaceNormal;

	// Starts null. Replicated as an object reference, so each client finds its own copy of the
	// survivor here.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingData")
	ASurvivor* TargetSurvivor;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K39TentacleSwingData")
	UPhysicalMaterial* TargetPhysicalMaterial;
};
