/*
 * Packs the input keys, the two areas and the display flags of a skill check into one value struct
 * for Blueprint. Its fields are Transient, so they are not saved with an asset.
 */
#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"
#include "UObject/ObjectMacros.h"
#include "SkillCheckInfo.generated.h"

// The skill check a skill-check widget shows.
USTRUCT(BlueprintType)
struct VIEWMODELKIT_API FSkillCheckInfo
{
	GENERATED_BODY()

	FSkillCheckInfo();

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient)
	bool IsSpectating;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient)
	FKey InputKey;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient)
	FKey InputKey2;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient)
	bool IsMirrored;

	// Both areas are stored as a start and a length, not a start and an end: a start of 0.5 with a
	// length of 0.1 reaches 0.6.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient)
	float HitAreaStart;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient)
	float HitAreaLength;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient)
	float BonusAreaStart;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient)
	float BonusAreaLength;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient)
	bool IsReversed;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient)
	bool IsInsane;
};
