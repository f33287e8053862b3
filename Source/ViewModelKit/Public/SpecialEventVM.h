/*
 * Identifies an event and holds its name, frame labels, progress flags and a sound event string as
 * independent notifying fields for widgets to bind to.
 */
#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "SpecialEventVM.generated.h"

// The special event that an item or a screen belongs to.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API USpecialEventVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	USpecialEventVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FString _eventId;

	// The labels and the id are FString and stay the same in any language, while _eventName is
	// FText and can be translated.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FString _eventBannerFrameLabel;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FString _eventThemeFrameLabel;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _eventName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _hasStarted;

	// Separate from _hasStarted, so it takes both to recognise an event under way: started is true
	// and past is false.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isPastEvent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isLTE;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FString _zovidezeCollectSoundEvent;
};
