#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "AnimNotify.generated.h"

// An event placed on an animation's timeline. Notifies are shared by every
// playback of the animation, so the class is const.
UCLASS(Blueprintable, Const, HideCategories = Object, CollapseCategories, MinimalAPI)
class UAnimNotify : public UObject
{
	GENERATED_BODY()

public:
	ENGINE_API UAnimNotify(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
