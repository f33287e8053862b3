#pragma once

#include "CoreMinimal.h"
#include "Blueprint/UserWidget.h"
#include "CommonButtonBase.generated.h"

class UCommonButtonBase;

// Announces something that happened to a button, passing the button.
DECLARE_DYNAMIC_MULTICAST_DELEGATE_OneParam(FCommonButtonBaseClicked, UCommonButtonBase*, Button);

// Base of the buttons that content builds as widget Blueprints.
UCLASS(Abstract, Blueprintable)
class COMMONUI_API UCommonButtonBase : public UUserWidget
{
	GENERATED_BODY()

public:
	UCommonButtonBase(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
