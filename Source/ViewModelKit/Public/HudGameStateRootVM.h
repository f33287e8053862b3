/*
 * Exposes the game type as a bindable field, so widgets can adapt to it without asking the game
 * themselves.
 */
#pragma once

#include "CoreMinimal.h"
#include "EGameType.h"
#include "ViewModelBase.h"
#include "HudGameStateRootVM.generated.h"

// The type of the game being played.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UHudGameStateRootVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UHudGameStateRootVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EGameType _gameType;
};
