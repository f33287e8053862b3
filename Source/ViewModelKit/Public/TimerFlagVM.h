/*
 * Describes a countdown flag by its look, its end date and the way the remaining time is written.
 * The date and the text are separate fields, so changing _endDate does not by itself alter
 * _timerText. A store item view model holds two of these inline.
 */
#pragma once

#include "CoreMinimal.h"
#include "EFlagItemType.h"
#include "EFlagSize.h"
#include "EFlagType.h"
#include "ERemainingTimeFormat.h"
#include "ViewModelBase.h"
#include "TimerFlagVM.generated.h"

// A flag with a countdown, shown on store items and trial characters; a new one is
// a short limited-item flag showing two units.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UTimerFlagVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UTimerFlagVM();

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EFlagType _flagType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EFlagSize _flagSize;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	EFlagItemType _itemType;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FString _timerText;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _shouldTick;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _shouldExpandWithHover;

	// Stores a moment, not a duration, and has no time zone; the remaining time comes out right if
	// it is measured with the same clock, local or UTC, that produced this date.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FDateTime _endDate;

	// Set independently of _numberOfUnitsInDisplay, so code that changes the format should also
	// consider the unit count.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	ERemainingTimeFormat _displayFormat;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	int32 _numberOfUnitsInDisplay;
};
