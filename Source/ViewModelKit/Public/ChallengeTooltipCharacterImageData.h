/*
 * Ties a player role to a character image, held as both a soft and a hard texture reference.
 */
#pragma once

#include "CoreMinimal.h"
#include "EPlayerRole.h"
#include "UObject/ObjectMacros.h"
#include "UObject/SoftObjectPtr.h"
#include "ChallengeTooltipCharacterImageData.generated.h"

class UTexture2D;

// The character image of a challenge tooltip for one player role.
USTRUCT(BlueprintType)
struct VIEWMODELKIT_API FChallengeTooltipCharacterImageData
{
	GENERATED_BODY()

	FChallengeTooltipCharacterImageData();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	EPlayerRole PlayerRole;

	// Does not load the texture or keep it loaded; the hard pointer below does keep its texture in
	// memory.
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSoftObjectPtr<UTexture2D> CharacterImageSoftTexture;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	UTexture2D* CharacterImageTexture;
};
