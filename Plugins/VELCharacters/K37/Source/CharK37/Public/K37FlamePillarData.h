/*
 * A data asset that flame pillars and the exit-gate minigame refer to by pointer, so an edit
 * reaches each user of the same asset. Shape and sounds are single fields, while state lengths sit
 * in a list of rows.
 */
#pragma once

#include "CoreMinimal.h"
#include "Engine/DataAsset.h"
#include "K37FlamePillarStateData.h"
#include "K37FlamePillarData.generated.h"

class UAkAudioEvent;

// A flame pillar's shape, the length of each of its states, and its sounds.
UCLASS(Blueprintable)
class CHARK37_API UK37FlamePillarData : public UDataAsset
{
	GENERATED_BODY()

public:
	UK37FlamePillarData();

private:
	// Each row pairs a state with its duration. An array does not enforce unique keys, so keep one
	// row per timed state: a state could otherwise be left out or entered twice.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37FlamePillarData", meta = (AllowPrivateAccess = "TRUE"))
	TArray<FK37FlamePillarStateData> flamePillarStateData;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37FlamePillarData", meta = (AllowPrivateAccess = "TRUE"))
	float _radius;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37FlamePillarData", meta = (AllowPrivateAccess = "TRUE"))
	float _height;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37FlamePillarData", meta = (AllowPrivateAccess = "TRUE"))
	float _verticalOffset;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37FlamePillarData", meta = (AllowPrivateAccess = "TRUE"))
	UAkAudioEvent* _onSpawnAkEvent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K37FlamePillarData", meta = (AllowPrivateAccess = "TRUE"))
	UAkAudioEvent* _onStartEruptingAkEvent;
};
