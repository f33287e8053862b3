#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "EEditorCollectionType.generated.h"

// The three kinds of entries of an animation collection.
UENUM(BlueprintType)
enum EEditorCollectionType
{
	Animation,
	Blendspace,
	Selector,
};
