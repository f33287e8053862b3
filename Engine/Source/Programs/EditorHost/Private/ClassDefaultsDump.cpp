/*
 * Writes two JSON arrays read from a class's default object: its replicated properties and its
 * default subobjects. Both functions ask for the default object without creating it, so dumping
 * does not construct one as a side effect. A null class or a missing default object still gives a
 * complete, empty array.
 */
#include "ClassDefaultsDump.h"
#include "JsonWriter.h"
#include "UObject/CoreNet.h"
#include "UObject/UObjectGlobals.h"

namespace
{
	const char* ConditionName(ELifetimeCondition Condition)
	{
		switch (Condition)
		{
		case COND_None: return "None";
		case COND_InitialOnly: return "InitialOnly";
		case COND_OwnerOnly: return "OwnerOnly";
		case COND_SkipOwner: return "SkipOwner";
		case COND_SimulatedOnly: return "SimulatedOnly";
		case COND_AutonomousOnly: return "AutonomousOnly";
		case COND_Never: return "Never";
		}
		// A condition without a case above is still written, under this name.
		return "Unknown";
	}
}

void WriteReplicated(FJsonWriter& Writer, UClass* Class)
{
	Writer.BeginArray();
	const UObject* Default = Class ? Class->GetDefaultObject(false) : nullptr;
	if (Default)
	{
		for (const FLifetimeProperty& Entry : GetLifetimeReplicatedPropsOf(Default))
		{
			// RepIndex is a position in ClassReps. An index outside it leaves Property null, and
			// the entry is still written with its index but a null name and notify function.
			const FProperty* Property = Class->ClassReps.IsValidIndex(Entry.RepIndex) ? Class->ClassReps[Entry.RepIndex].Property : nullptr;
			Writer.BeginObject();
			Writer.Key("property");
			if (Property) Writer.String(Property->GetFName().View());
			else Writer.Null();
			Writer.Key("index");
			Writer.Int(Entry.RepIndex);
			Writer.Key("condition");
			Writer.String(ConditionName(Entry.Condition));
			Writer.Key("notify");
			Writer.String(Entry.RepNotifyCondition == REPNOTIFY_Always ? "Always" : "OnChanged");
			Writer.Key("notify_function");
			if (Property && !Property->RepNotifyFunc.IsNone()) Writer.String(Property->RepNotifyFunc.View());
			else Writer.Null();
			Writer.Key("push");
			Writer.Bool(Entry.bIsPushBased);
			Writer.EndObject();
		}
	}
	Writer.EndArray();
}

void WriteSubobjects(FJsonWriter& Writer, UClass* Class)
{
	Writer.BeginArray();
	if (const UObject* Default = Class ? Class->GetDefaultObject(false) : nullptr)
	{
		ForEachObjectWithOuter(Default, [&Writer](UObject* Subobject) {
			// Other objects can have the default object as their outer; only those flagged as
			// default subobjects are listed.
			if (!Subobject->HasAnyFlags(RF_DefaultSubObject)) return;
			Writer.BeginObject();
			Writer.Key("name");
			Writer.String(Subobject->GetFName().View());
			Writer.Key("class");
			Writer.String(Subobject->GetClass()->GetPathName().View());
			Writer.EndObject();
		});
	}
	Writer.EndArray();
}
