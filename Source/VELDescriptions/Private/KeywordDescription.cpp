/*
 * Starts a keyword row empty: no texts, no icon, None for both enumerations.
 */
#include "KeywordDescription.h"

FKeywordDescription::FKeywordDescription()
{
	KeywordName = FText::GetEmpty();
	KeywordReminderText = FText::GetEmpty();
	ReminderIconTexture = nullptr;
	KeywordCategory = EKeywordDescriptionCategory::None;
	FormattingId = EKeywordDescriptionTextFormattingId::None;
}
