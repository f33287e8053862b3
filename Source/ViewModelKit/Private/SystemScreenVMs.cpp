#include "TimerFlagVM.h"
#include "TrialCharacterDescriptionData.h"

UTimerFlagVM::UTimerFlagVM()
{
}

FTrialCharacterDescriptionData::FTrialCharacterDescriptionData()
{
	EventName = FText::GetEmpty();
	RoleText = FText::GetEmpty();
}
