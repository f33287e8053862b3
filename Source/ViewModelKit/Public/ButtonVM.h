#pragma once

#include "CoreMinimal.h"
#include "ButtonVMDelegate.h"
#include "MVVMViewModelBase.h"
#include "ShouldBeSelectedDelegate.h"
#include "ButtonVM.generated.h"

class UTexture2D;

// A general button: label, icon, count, the action it announces and the
// question whether it shows as selected. It stands on the engine's view-model
// base directly, so it cannot be created inline.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UButtonVM : public UMVVMViewModelBase
{
	GENERATED_BODY()

public:
	UButtonVM();

	UFUNCTION(BlueprintCallable)
	void ExecuteAction();

	UFUNCTION(BlueprintCallable)
	bool ShouldBeSelected();

	UPROPERTY(BlueprintAssignable, FieldNotify)
	FButtonVMDelegate ActionDelegate;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify)
	FShouldBeSelectedDelegate ShouldBeSelectedDelegate;

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText LabelName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UTexture2D* Icon;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	float IconRotationAngle;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 Count;
};
