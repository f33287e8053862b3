#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "HudPlayerBaseSubUIModel.generated.h"

class UHudPlayerBaseSubVM;

// One optional element of a player's entry in the display, holding that element's view model.
UCLASS(Abstract, BlueprintType, Blueprintable)
class UIMODELKIT_API UHudPlayerBaseSubUIModel : public UObject
{
	GENERATED_BODY()

public:
	UHudPlayerBaseSubUIModel();

private:
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	UHudPlayerBaseSubVM* _subVM;
};
