#pragma once

#include "CoreMinimal.h"
#include "ENarrativeCollectionObjectPreviewMenu.generated.h"

// Which preview the narrative collection menu shows.
UENUM(BlueprintType)
enum class ENarrativeCollectionObjectPreviewMenu : uint8
{
	None,
	Collectible,
	Reward,
};
