#pragma once

#include "CoreMinimal.h"
#include "HitResult.generated.h"

// What a trace or a sweep hit. A new result hit nothing and reached the end of its path.
USTRUCT(BlueprintType)
struct ENGINE_API FHitResult
{
	GENERATED_BODY()

	FHitResult() : bBlockingHit(false), Time(1.0f), Location(0.0, 0.0, 0.0), Normal(0.0, 0.0, 0.0) {}

	UPROPERTY()
	bool bBlockingHit;

	// How far along the path the hit lies, from 0 at the start to 1 at the end.
	UPROPERTY()
	float Time;

	// Where the moving shape stood at the hit.
	UPROPERTY()
	FVector Location;

	UPROPERTY()
	FVector Normal;
};
