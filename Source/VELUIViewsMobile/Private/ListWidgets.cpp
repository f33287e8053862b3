/*
 * Sets the starting layout and state of the paged and expandable list widgets.
 */
#include "UMGBaseTabListWidget.h"
#include "UMGExpandableListWidget.h"
#include "UMGGridPageScrollWidget.h"
#include "UMGPageScrollWidget.h"
#include "UMGScrollListPageButton.h"

UUMGScrollListPageButton::UUMGScrollListPageButton() : PageIndex(0) {}

void UUMGScrollListPageButton::HandleActionButtonClick() {}

void UUMGScrollListPageButton::SetIsSelected(bool selected) {}

// Two rows of six columns give 12 cells to a page. With one page in total, 0 is the only valid
// zero-based index, so TotalPageCount and _currentPageIndex start in agreement.
UUMGPageScrollWidget::UUMGPageScrollWidget()
	: ItemWidth(180.0f), ItemHeight(180.0f), RowCount(2), ColumnCount(6), ItemGapDistance(5), TotalPageCount(1), ButtonWidth(60.0f),
	  _currentPageIndex(0)
{
}

void UUMGPageScrollWidget::HandlePageButtonClicked(int32 pageIndex) {}

UUMGGridPageScrollWidget::UUMGGridPageScrollWidget() {}

UUMGBaseTabListWidget::UUMGBaseTabListWidget() {}

// With both flags false, an empty list is not hidden and the list starts collapsed.
UUMGExpandableListWidget::UUMGExpandableListWidget()
	: ShouldHideExpandableListIfEmpty(false), IsExtendedAtStart(false), HeaderTitle(FText::GetEmpty())
{
}

void UUMGExpandableListWidget::ToggleExpansion() {}
