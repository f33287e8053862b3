/*
 * Carries the player's three texts and two attachment choices as bindable fields, with no submit
 * operation of its own.
 */
#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "BugReportVM.generated.h"

// A bug report as the player writes it, and what goes with it.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UBugReportVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UBugReportVM();

private:
	// FText is what editable text widgets hand over, so typed input needs no conversion.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _title;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _description;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	FText _stepsToReproduce;

	// Only records the choice; the image itself is not held here.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _sendScreenshot;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _sendLogs;
};
