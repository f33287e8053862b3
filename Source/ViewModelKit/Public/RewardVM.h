#pragma once

#include "CoreMinimal.h"
#include "UObject/SoftObjectPtr.h"
#include "ViewModelBase.h"
#include "RewardVM.generated.h"

class UTexture2D;
class UUserWidget;

// A reward shown by its icon and the widget that animates it.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API URewardVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	URewardVM();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	TSoftObjectPtr<UTexture2D> _icon;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	TSoftClassPtr<UUserWidget> _animationWidgetClass;
};
