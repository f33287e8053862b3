#pragma once

#include "CoreMinimal.h"
#include "VELTableRowBase.h"
#include "K37CastleSpawnData.generated.h"

// A data-table row of castle positions: for one map, whether to spawn the vista, and the castle's
// location, rotation and uniform scale.
USTRUCT(BlueprintType)
struct FK37CastleSpawnData : public FVELTableRowBase
{
	GENERATED_BODY()

	CHARK37_API FK37CastleSpawnData();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37CastleSpawnData")
	FName _mapId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37CastleSpawnData")
	bool bSpawnVista;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37CastleSpawnData")
	FVector _location;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37CastleSpawnData")
	FRotator _rotation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37CastleSpawnData")
	float _uniformScale;
};
