#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "EditorCollectionMetadata.generated.h"

// What the editor keeps about one entry of an animation collection.
USTRUCT(BlueprintType)
struct ANIMTOOLKIT_API FEditorCollectionMetadata
{
	GENERATED_BODY()

	FEditorCollectionMetadata();
};
