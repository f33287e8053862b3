/*
 * Offers one notice for both being in paradise and having escaped; the call itself does not tell
 * them apart.
 */
#pragma once

#include "CoreMinimal.h"
#include "UIModelBase.h"
#include "HudMatchResultRootUIModel.generated.h"

// The display of the match result.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UHudMatchResultRootUIModel : public UUIModelBase
{
	GENERATED_BODY()

public:
	UHudMatchResultRootUIModel();

private:
	UFUNCTION(BlueprintCallable)
	void NotifyInParadiseOrEscaped();
};
