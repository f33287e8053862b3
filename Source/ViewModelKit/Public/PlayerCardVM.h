#pragma once

#include "CoreMinimal.h"
#include "UObject/SoftObjectPtr.h"
#include "ViewModelBase.h"
#include "PlayerCardVM.generated.h"

class UTexture2D;
class UUserWidget;

// A badge or banner of a public profile, and the widget that animates it.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UPlayerCardVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UPlayerCardVM();

	UFUNCTION(BlueprintCallable, BlueprintPure, FieldNotify)
	bool IsAnimated() const;

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TSoftObjectPtr<UTexture2D> _icon;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	TSoftClassPtr<UUserWidget> _animationWidgetClass;
};
