/*
 * Sets the starting values of the decorators and tasks. The engine runs a class's constructor to
 * build its default object, and saved objects normally store only what differs from that, so a
 * changed default also reaches saved content that never set the property.
 */
#include "KVDecorator_Bool.h"
#include "KVDecorator_Number.h"
#include "KVDecorator_Random.h"
#include "KVDecorator_String.h"
#include "KVTask_Branch.h"
#include "KVTask_Log.h"
#include "KVTask_SpawnActor.h"
#include "KVTask_Wait.h"
#include "KVTask_WaitRange.h"

UKVDecorator_Bool::UKVDecorator_Bool()
{
	Key = FGameplayTag();
	Value = false;
}

UKVDecorator_Number::UKVDecorator_Number()
{
	Key = FGameplayTag();
	TestType = EKilnBarkNumberTestType::Equals;
	LValue = 0.0;
	RValue = 0.0;
}

UKVDecorator_Random::UKVDecorator_Random()
{
	PassProbability = 50;
}

UKVDecorator_String::UKVDecorator_String()
{
	Key = FGameplayTag();
	TestType = ESearchCase::CaseSensitive;
	Value = TEXT("");
}

UKVTask_Branch::UKVTask_Branch()
{
	Condition = FKilnBarkNodeTemplate();
	True = FKilnBarkNodeTemplate();
	False = FKilnBarkNodeTemplate();
}

UKVTask_Log::UKVTask_Log()
{
	Verbosity = EKilnBarkLogVerbosity::Log;
	PrintToScreen = false;
	Message = TEXT("");
}

// Location, Rotation and Scale keep the zeroed memory of a new object.
UKVTask_SpawnActor::UKVTask_SpawnActor()
{
	// This entry has the value 1, so zeroed memory alone would not select it, unlike the three
	// vectors left unset above.
	ScaleMethod = ESpawnActorScaleMethod::MultiplyWithRoot;
	CollisionHandlingMethod = ESpawnActorCollisionHandlingMethod::Undefined;
	ActorClass = nullptr;
}

UKVTask_Wait::UKVTask_Wait()
{
	Seconds = 0.0f;
}

UKVTask_WaitRange::UKVTask_WaitRange()
{
	MinSeconds = 1.0f;
	MaxSeconds = 1.0f;
}
