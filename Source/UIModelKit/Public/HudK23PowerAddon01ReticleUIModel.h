#pragma once

#include "CoreMinimal.h"
#include "UIModelBase.h"
#include "HudK23PowerAddon01ReticleUIModel.generated.h"

// The display of the reticle of K23's first power add-on.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UHudK23PowerAddon01ReticleUIModel : public UUIModelBase
{
	GENERATED_BODY()

public:
	UHudK23PowerAddon01ReticleUIModel();
};
