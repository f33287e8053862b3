/*
 * Offers two unrelated settings values as notifying fields that Blueprint can read and write.
 */
#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "SettingsRootVM.generated.h"

// The settings screen: new feature flags and the menu scale.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API USettingsRootVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	USettingsRootVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _hasNewFeatureFlags;

	// A whole number: a fractional scale such as 1.5 would be cut to 1 on assignment.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _menuScaleFactor;
};
