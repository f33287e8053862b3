#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "Image.generated.h"

// Shows a brush: a texture, a material or a sprite.
UCLASS(BlueprintType)
class UMG_API UImage : public UWidget
{
	GENERATED_BODY()

public:
	UImage(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
