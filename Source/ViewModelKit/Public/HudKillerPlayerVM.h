#pragma once

#include "CoreMinimal.h"
#include "HudPlayerBaseVM.h"
#include "HudKillerPlayerVM.generated.h"

// The killer of the in-match display.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UHudKillerPlayerVM : public UHudPlayerBaseVM
{
	GENERATED_BODY()

public:
	UHudKillerPlayerVM();
};
