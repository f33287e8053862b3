/*
 * Gives the kinds of keyword fixed numbers that fit one byte.
 */
#pragma once

#include "CoreMinimal.h"
#include "EKeywordDescriptionCategory.generated.h"

// What a keyword describes.
UENUM(BlueprintType)
enum class EKeywordDescriptionCategory : uint8
{
	None = 0,
	Perk = 1,
	BasicMechanic = 2,
	StatusEffect = 3,
};
