/*
 * Pairs the report being edited with a flag for its submission, each with a Blueprint-callable
 * setter.
 */
#pragma once

#include "CoreMinimal.h"
#include "ViewModelBase.h"
#include "BugReportRootVM.generated.h"

class UBugReportVM;

// The bug-report screen: the report being edited and whether it is being sent.
UCLASS(BlueprintType, Blueprintable)
class VIEWMODELKIT_API UBugReportRootVM : public UViewModelBase
{
	GENERATED_BODY()

public:
	UBugReportRootVM();

	UFUNCTION(BlueprintCallable)
	void SetBugReportVM(UBugReportVM* BugReportVM);

	UFUNCTION(BlueprintCallable)
	void SetIsSubmittingBugReport(bool IsSendingBugReport);

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	bool _isSubmittingBugReport;

	// A strong reference, so the report is not garbage collected while this screen holds it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, FieldNotify, meta = (AllowPrivateAccess = "TRUE"))
	UBugReportVM* _bugReportVM;
};
