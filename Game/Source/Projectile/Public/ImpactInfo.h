/*
 * Declares a plain value structure that Blueprints can read and write, describing one impact.
 */
#pragma once

#include "CoreMinimal.h"
#include "ImpactInfo.generated.h"

class AActor;

// Where and on what a projectile struck.
USTRUCT(BlueprintType)
struct FImpactInfo
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ImpactInfo")
	FVector Location;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ImpactInfo")
	FVector Normal;

	// Null when no actor is recorded; as a UPROPERTY the pointer is visible to the garbage
	// collector.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "ImpactInfo")
	AActor* HitActor = nullptr;
};
