/*
 * Exposes the player's lean as one enum value, so the prompts cannot be told of two lean states at
 * once.
 */
#pragma once

#include "CoreMinimal.h"
#include "ELeanState.h"
#include "ViewModelBase.h"
#include "HudK16PeekingPromptsViewModel.generated.h"

// The lean state behind the K16 killer's peeking prompts.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UHudK16PeekingPromptsViewModel : public UViewModelBase
{
	GENERATED_BODY()

public:
	UHudK16PeekingPromptsViewModel();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	ELeanState _playerLeanState;
};
