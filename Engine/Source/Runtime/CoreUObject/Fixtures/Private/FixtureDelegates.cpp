/*
 * Broadcasters pass their arguments on to delegates, and the listener's handlers count each call
 * and keep or return something made from the arguments, which shows what ran and with what.
 */
#include "FixtureBroadcaster.h"
#include "FixtureListener.h"
#include "FixtureOtherBroadcaster.h"

void UFixtureBroadcaster::Ping(const FString& Message)
{
	OnPinged.Broadcast(Message);
}

void UFixtureBroadcaster::Change(int32 Value)
{
	OnChanged.Broadcast(Value);
}

bool UFixtureBroadcaster::Ask()
{
	// The answer stays false unless the bound function sets it.
	bool bAnswer = false;
	Query.Execute(bAnswer);
	return bAnswer;
}

int32 UFixtureBroadcaster::Score(const FString& Text, int32& Bonus)
{
	return Scorer.Execute(Text, Bonus);
}

void UFixtureOtherBroadcaster::Ping(int32 Count, bool bLoud)
{
	OnPinged.Broadcast(Count, bLoud);
}

void UFixtureListener::HandleChanged(int32 NewValue)
{
	++Calls;
	LastValue = NewValue;
}

void UFixtureListener::HandlePinged(const FString& Message)
{
	++Calls;
	LastMessage = Message;
}

void UFixtureListener::HandleOtherPinged(int32 Count, bool bLoud)
{
	++Calls;
	// The sign carries the flag: a count of 3 is kept as 3 when loud and as -3 when not.
	LastValue = bLoud ? Count : -Count;
}

void UFixtureListener::AnswerQuery(bool& ReturnValue)
{
	++Calls;
	ReturnValue = true;
}

int32 UFixtureListener::ScoreText(const FString& Text, int32& Bonus)
{
	++Calls;
	Bonus = 10;
	return Text.Len();
}
