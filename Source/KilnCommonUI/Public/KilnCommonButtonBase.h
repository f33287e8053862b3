#pragma once

#include "CoreMinimal.h"
#include "CommonButtonBase.h"
#include "KilnCommonButtonBase.generated.h"

// A common button that also reports press and release, each as an event of its own.
UCLASS(Blueprintable, BlueprintType)
class KILNCOMMONUI_API UKilnCommonButtonBase : public UCommonButtonBase
{
	GENERATED_BODY()

public:
	UKilnCommonButtonBase();

protected:
	UPROPERTY(BlueprintAssignable, Category = "KilnCommonButtonBase")
	FCommonButtonBaseClicked OnButtonBasePressed;

	UPROPERTY(BlueprintAssignable, Category = "KilnCommonButtonBase")
	FCommonButtonBaseClicked OnButtonBaseReleased;
};
