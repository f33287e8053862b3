/*
 * Constructs the mobile button and tab widgets with their starting texts, index, flag and
 * opacities. The two boolean queries return constants and read no member, so the event and
 * tutorial calls do not alter their answers.
 */
#include "MobileBaseUserWidget.h"
#include "UMGBaseButtonWidget.h"
#include "UMGBaseTabButtonWidget.h"
#include "UMGFriendButtonWidget.h"
#include "UMGFriendTabButtonWidget.h"
#include "UMGMarlowMatchConfigPageScrollItem.h"
#include "UMGMarlowMatchConfigTab.h"
#include "UMGMarlowRequestRoleButton.h"

UMobileBaseUserWidget::UMobileBaseUserWidget() {}

void UMobileBaseUserWidget::FinishTutorialVisuals() {}

bool UMobileBaseUserWidget::IsInTutorialState()
{
	return false;
}

void UMobileBaseUserWidget::PropagateOnHighlightWidgetClicked(const FName onBoardingID) {}

void UMobileBaseUserWidget::TriggerTutorialVisuals() {}

void UMobileBaseUserWidget::TryBroadcastOnHighlightWidgetClicked() {}

void UMobileBaseUserWidget::TutorialAnimationFinished() {}

UUMGBaseButtonWidget::UUMGBaseButtonWidget() : ButtonText(FText::GetEmpty()) {}

void UUMGBaseButtonWidget::HandleButtonClickedEvent() {}

void UUMGBaseButtonWidget::HandleButtonHoveredEvent() {}

void UUMGBaseButtonWidget::HandleButtonLongPressEvent() {}

void UUMGBaseButtonWidget::HandleButtonPressedEvent() {}

void UUMGBaseButtonWidget::HandleButtonReleasedEvent() {}

// The two zeros are separate, one a number and one a string: a subclass that starts TabIndex at 3
// must set _tabTextParameter itself if they are to match.
UUMGBaseTabButtonWidget::UUMGBaseTabButtonWidget() : TabIndex(0), TitleOfTab(FText::GetEmpty()), _tabTextParameter(TEXT("0")) {}

UUMGFriendTabButtonWidget::UUMGFriendTabButtonWidget() {}

// Object memory starts zeroed, so without this initializer the flag would read false.
UUMGFriendButtonWidget::UUMGFriendButtonWidget() : _isInteractable(true) {}

UUMGMarlowRequestRoleButton::UUMGMarlowRequestRoleButton() {}

bool UUMGMarlowRequestRoleButton::GetIsActive() const
{
	return false;
}

void UUMGMarlowRequestRoleButton::SetIsActive(bool isActive) {}

UUMGMarlowMatchConfigTab::UUMGMarlowMatchConfigTab() {}

// The pair sets an unselected item at 70 percent opacity against a fully opaque selected one.
UUMGMarlowMatchConfigPageScrollItem::UUMGMarlowMatchConfigPageScrollItem() : _unselectedOpacity(0.7f), _selectedOpacity(1.0f) {}
