#pragma once

#include "CoreMinimal.h"
#include "HudPlayerBaseSubUIModel.h"
#include "HudSurvivorActivitySubUIModel.generated.h"

class UHudSurvivorActivitySubVM;

// What a survivor is doing, as the display shows it.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UHudSurvivorActivitySubUIModel : public UHudPlayerBaseSubUIModel
{
	GENERATED_BODY()

public:
	UHudSurvivorActivitySubUIModel();

private:
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	UHudSurvivorActivitySubVM* _survivorActivitySubVM;
};
