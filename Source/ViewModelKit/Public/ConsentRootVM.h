#pragma once

#include "CoreMinimal.h"
#include "OnConsentAcceptButtonClickedDelegate.h"
#include "OnConsentDeclineButtonClickedDelegate.h"
#include "OnConsentEnteredDelegate.h"
#include "ViewModelBase.h"
#include "ConsentRootVM.generated.h"

// The consent screen: its text and the requests its widget raises.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UConsentRootVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UConsentRootVM();

	// The three requests are callable: any Blueprint that reaches the view model may
	// broadcast them, not only the consent screen's widget. Kept as declared, since
	// content raises them so; a handler cannot tell who raised one.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, BlueprintCallable, FieldNotify)
	FOnConsentEnteredDelegate OnConsentEnterDelegate;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, BlueprintCallable, FieldNotify)
	FOnConsentAcceptButtonClickedDelegate OnConsentAcceptButtonClickedDelegate;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, BlueprintCallable, FieldNotify)
	FOnConsentDeclineButtonClickedDelegate OnConsentDeclineButtonClickedDelegate;

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FString _title;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FString _content;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FString _footer;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isOverride;
};
