#include "KilnCommonButtonBase.h"
#include "KilnCommonTabListWidgetBase.h"

// The states a button's style is chosen by; kept by name for the widget Blueprints' styles.
namespace KilnCommonButtonState
{
	const FName Disabled(TEXT("Disabled"));
	const FName Hovered(TEXT("Hovered"));
	const FName Locked(TEXT("Locked"));
	const FName Pressed(TEXT("Pressed"));
	const FName Selected(TEXT("Selected"));
}

UKilnCommonButtonBase::UKilnCommonButtonBase() {}

UKilnCommonTabListWidgetBase::UKilnCommonTabListWidgetBase() {}

void UKilnCommonTabListWidgetBase::OnHandleTabButtonSelected(UCommonButtonBase* SelectedTabButton, int32 ButtonIndex) {}
