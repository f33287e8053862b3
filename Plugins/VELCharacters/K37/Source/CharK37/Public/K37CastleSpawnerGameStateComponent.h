/*
 * Holds the settings for placing a castle actor, along with a pointer to the spawned one.
 * Placement comes either from a data table keyed by map or from the three fallback values.
 */
#pragma once

#include "CoreMinimal.h"
#include "KillerSpecificGameStateComponent.h"
#include "UObject/SoftObjectPtr.h"
#include "K37CastleSpawnerGameStateComponent.generated.h"

class AActor;
class UDataTable;

// On the game state of a K37 match: the castle to spawn, where on each map, and where when the map has no row.
UCLASS(Blueprintable, meta = (BlueprintSpawnableComponent))
class UK37CastleSpawnerGameStateComponent : public UKillerSpecificGameStateComponent
{
	GENERATED_BODY()

public:
	CHARK37_API UK37CastleSpawnerGameStateComponent();

private:
	// A soft class reference stores a path and does not load the class by itself; Get returns null
	// until something has loaded it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37CastleSpawnerGameStateComponent", meta = (AllowPrivateAccess = "TRUE"))
	TSoftClassPtr<AActor> _castleClass;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37CastleSpawnerGameStateComponent", meta = (AllowPrivateAccess = "TRUE"))
	FVector fallbackSpawnLocation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37CastleSpawnerGameStateComponent", meta = (AllowPrivateAccess = "TRUE"))
	FRotator fallbackSpawnRotation;

	// One factor for all three axes, like the uniform scale of a table row; 1 keeps the authored
	// size.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37CastleSpawnerGameStateComponent", meta = (AllowPrivateAccess = "TRUE"))
	float fallbackSpawnScale;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K37CastleSpawnerGameStateComponent",
		meta = (AllowPrivateAccess = "TRUE"))
	AActor* _spawnedCastle;

	// The property accepts a table of any row struct; FK37CastleSpawnData is the one that carries
	// a map id with a castle's placement.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37CastleSpawnerGameStateComponent", meta = (AllowPrivateAccess = "TRUE"))
	UDataTable* _perMapCastlePositions;
};
