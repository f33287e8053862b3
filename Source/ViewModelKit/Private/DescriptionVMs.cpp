/*
 * Constructs a keyword description with empty texts; the styled title is empty too.
 */
#include "KeywordDescriptionVM.h"

UKeywordDescriptionVM::UKeywordDescriptionVM()
{
	_keywordName = FText::GetEmpty();
	_keywordDescription = FText::GetEmpty();
}

FText UKeywordDescriptionVM::GetKeywordStyledTitleText() const
{
	return FText::GetEmpty();
}
