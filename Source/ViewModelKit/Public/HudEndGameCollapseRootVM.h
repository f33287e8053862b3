#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "HudEndGameCollapseRootVM.generated.h"

// The end-game collapse: its progress, full at first, and whether it runs slowly.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UHudEndGameCollapseRootVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UHudEndGameCollapseRootVM();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	float _currentProgress;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	bool _isSlowMode;
};
