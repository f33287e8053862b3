#pragma once

#include "CoreMinimal.h"
#include "EStoreItemUnlockType.generated.h"

// How a store item is unlocked.
UENUM(BlueprintType)
enum class EStoreItemUnlockType : uint8
{
	None,
	Tutorial,
	Store,
	Event,
	ChapterPack,
	HeritagePack,
	SpecialPack,
	ArchiveTome,
	Rift,
	Challenges,
};
