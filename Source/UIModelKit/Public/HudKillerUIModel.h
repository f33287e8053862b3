/*
 * Extends the common player entry with a view model pointer of the killer's own type, since the
 * base class keeps its _playerVM private.
 */
#pragma once

#include "CoreMinimal.h"
#include "HudPlayerBaseUIModel.h"
#include "HudKillerUIModel.generated.h"

class UHudKillerPlayerVM;

// The killer's entry.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UHudKillerUIModel : public UHudPlayerBaseUIModel
{
	GENERATED_BODY()

public:
	UHudKillerUIModel();

private:
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, meta = (AllowPrivateAccess = "TRUE"))
	UHudKillerPlayerVM* _killerPlayerVM;
};
