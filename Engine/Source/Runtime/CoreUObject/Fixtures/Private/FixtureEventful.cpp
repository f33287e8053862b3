/*
 * Native bodies for Score and Reset, and plain wrappers through which C++ code can raise the
 * events.
 */
#include "FixtureEventful.h"

UFixtureEventful::UFixtureEventful() : Level(3), Label("native") {}

int32 UFixtureEventful::Score_Implementation(int32 Base) const
{
	return Base * 2;
}

void UFixtureEventful::Reset_Implementation()
{
	Level = 0;
}

void UFixtureEventful::CallOnPinged(int32 Times)
{
	OnPinged(Times);
}

bool UFixtureEventful::CallShouldTick() const
{
	return ShouldTick();
}

FString UFixtureEventful::CallDescribe(const FString& Prefix, int32& OutCount)
{
	return Describe(Prefix, OutCount);
}

int32 UFixtureEventful::CallScore(int32 Base) const
{
	// Calls Score and not Score_Implementation, so the call goes through the event.
	return Score(Base);
}
