/*
 * Constructs the button and bug report view models with empty texts. The action and the setters
 * have empty bodies, so calling them leaves the state as constructed.
 */
#include "BugReportRootVM.h"
#include "BugReportVM.h"
#include "ButtonVM.h"

UButtonVM::UButtonVM()
{
	LabelName = FText::GetEmpty();
}

void UButtonVM::ExecuteAction() {}

bool UButtonVM::ShouldBeSelected()
{
	return false;
}

UBugReportRootVM::UBugReportRootVM() {}

void UBugReportRootVM::SetBugReportVM(UBugReportVM* BugReportVM) {}

void UBugReportRootVM::SetIsSubmittingBugReport(bool IsSendingBugReport) {}

UBugReportVM::UBugReportVM()
{
	_title = FText::GetEmpty();
	_description = FText::GetEmpty();
	_stepsToReproduce = FText::GetEmpty();
}
