#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "PaperSprite.generated.h"

// A two-dimensional image cut from a texture, as an asset.
UCLASS(BlueprintType)
class PAPER2D_API UPaperSprite : public UObject
{
	GENERATED_BODY()

public:
	UPaperSprite(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
