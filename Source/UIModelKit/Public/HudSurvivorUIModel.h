/*
 * Extends the common player entry with a view model of the survivor's type, leaving the bound
 * player and the sub-models to the base class.
 */
#pragma once

#include "CoreMinimal.h"
#include "HudPlayerBaseUIModel.h"
#include "HudSurvivorUIModel.generated.h"

class UHudSurvivorPlayerVM;

// A survivor's entry.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UHudSurvivorUIModel : public UHudPlayerBaseUIModel
{
	GENERATED_BODY()

public:
	UHudSurvivorUIModel();

private:
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	UHudSurvivorPlayerVM* _survivorPlayerVM;
};
