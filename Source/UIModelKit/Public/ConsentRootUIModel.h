/*
 * Receives the entry to the screen and its two possible answers through separate handlers, which
 * Blueprint can call although C++ keeps them private.
 */
#pragma once

#include "CoreMinimal.h"
#include "UIModelBase.h"
#include "ConsentRootUIModel.generated.h"

// The consent screen.
UCLASS(BlueprintType, Blueprintable)
class UIMODELKIT_API UConsentRootUIModel : public UUIModelBase
{
	GENERATED_BODY()

public:
	UConsentRootUIModel();

private:
	UFUNCTION(BlueprintCallable)
	void OnAcceptButtonClicked();

	UFUNCTION(BlueprintCallable)
	void OnConsentEnter();

	UFUNCTION(BlueprintCallable)
	void OnDeclineButtonClicked();
};
