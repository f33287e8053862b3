/*
 * Supplies the answers a render setting gives until a derived class overrides them.
 */
#include "MoviePipelineSetting.h"

UMoviePipelineSetting::UMoviePipelineSetting() : bEnabled(true) {}

FText UMoviePipelineSetting::GetDisplayText() const
{
	// GetClass is the runtime class, so a derived setting shows its own name.
	return FText::FromString(GetClass()->GetName());
}

FText UMoviePipelineSetting::GetCategoryText() const
{
	return FText::FromString("Settings");
}

FText UMoviePipelineSetting::GetFooterText() const
{
	return FText::GetEmpty();
}
