// The audio side of the voice-line rules as the editor sees it: audio rule nodes on
// the bases of KilnBark, the cheat's five functions, the fact provider, the
// conversation subsystem of every game instance, and the conversation records.
#include "Engine/GameInstance.h"
#include "ModuleTest.h"
#include "SubsystemTestSupport.h"
#include "UObject/Script.h"
#include "VELVOId.h"

using namespace ReflectionTest;

namespace
{
	FScriptArrayHelper ArrayOf(const UStruct* Owner, void* Container, const char* Name)
	{
		FArrayProperty* Array = CastField<FArrayProperty>(PropertyOf(Owner, Name));
		return FScriptArrayHelper(Array, Array->ContainerPtrToValuePtr<void>(Container));
	}

	// Adds a default element to the array Name of Owner inside Container; returns the element.
	void* AddElement(const UStruct* Owner, void* Container, const char* Name)
	{
		FScriptArrayHelper Elements = ArrayOf(Owner, Container, Name);
		return Elements.GetRawPtr(Elements.AddValue());
	}

	int32 CountInside(const UObject* Outer, const UClass* Class)
	{
		int32 Count = 0;
		ForEachObjectWithOuter(Outer, [&](UObject* Inner) { Count += Inner->IsA(Class); });
		return Count;
	}
}

using VELBarkAudioTest = TModuleTest<"VELBarkAudio">;

TEST_F(VELBarkAudioTest, PackageHoldsEveryTypeOfTheModule)
{
	ExpectGameModule("VELBarkAudio", {.Classes = 9, .Structures = 7, .Enumerations = 6});
	ExpectExports("VELBarkAudio",
		{
			"UVELBarkSimpleConversationVOTask::UVELBarkSimpleConversationVOTask()",
			"UVELBarkCheat_VO::GetPrivateStaticClass()",
			"FVELBarkPossibleConversationVOInfo::FVELBarkPossibleConversationVOInfo()",
		});
	ExpectNotExported("VELBarkAudio", {"UVELBarkSimpleConversationVOTask::GetPrivateStaticClass()"});
}

// Every class is concrete and derives from the KilnBark or game base it extends, so
// class filters on those bases accept it; nodes start at zero, None or empty.
TEST_F(VELBarkAudioTest, ClassesExtendTheirBasesAndStartEmpty)
{
	struct FClassCase
	{
		const char* Name;
		const char* Super;
		std::vector<FExpectedValue> Defaults;
	};
	const FClassCase Cases[] = {
		{"KVDecorator_AudioState", "/Script/KilnBark.KVDecorator", {{"StateGroup", R"("None")"}, {"ExpectedState", R"("None")"}}},
		{"KVDecorator_VOConversation", "/Script/KilnBark.KVDecorator", {{"Id", R"("None")"}, {"Flags", "0"}}},
		{"KVTask_PostAudioEvent", "/Script/KilnBark.KVTask", {}},
		{"KVTask_PostVO", "/Script/KilnBark.KVTask", {{"Target", R"("Self")"}, {"Events", "[]"}, {"PostOnTarget", "false"}}},
		{"KVTask_StartVOConversation", "/Script/KilnBark.KVTask", {{"PlayOnce", "false"}, {"Conversations", "[]"}}},
		{"KVTask_StopVOConversation", "/Script/KilnBark.KVTask",
			{{"Target", R"("Self")"}, {"Type", R"("None")"}, {"IsInterrupt", "false"}, {"SpecificPriority", "0"}, {"SpecificIds", "[]"}}},
		{"VELBarkCheat_VO", "/Script/VELBark.VELBarkCheat_Base", {}},
		{"VELBarkFact_Audio", "/Script/KilnBark.KilnBarkFactProvider", {}},
		{"VELBarkSimpleConversationVOTask", "/Script/Engine.GameInstanceSubsystem", {}},
	};
	for (const FClassCase& Case : Cases)
	{
		UClass* Class = Types().Class(Case.Name);
		SCOPED_TRACE(Case.Name);
		EXPECT_EQ(Class->GetSuperClass()->GetPathName().View(), Case.Super);
		EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Abstract | CLASS_MinimalAPI));
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_RequiredAPI), std::string_view(Case.Name) != "VELBarkSimpleConversationVOTask");
		EXPECT_EQ(Class->GetMetaData("IsBlueprintBase").View(), "true");
		ExpectDefaults(Class, Case.Defaults);
		for (TFieldIterator<FProperty> It(Class, false); It; ++It)
		{
			EXPECT_EQ(It->PropertyFlags & (EditAnywhereBlueprintReadWrite | PublicMember), EditAnywhereBlueprintReadWrite | PublicMember)
				<< *It->GetName();
			EXPECT_EQ(It->GetMetaData("Category").View(), Class->GetName().View()) << *It->GetName();
		}
		if (!Class->IsChildOf(UGameInstanceSubsystem::StaticClass())) { EXPECT_TRUE(NewObject<UObject>(nullptr, Class)); }
	}
	EXPECT_EQ(Types().Class("KVTask_PostAudioEvent")->ChildProperties, nullptr) << "it names no event";
	EXPECT_TRUE(CastField<FByteProperty>(PropertyOf(Types().Class("KVDecorator_VOConversation"), "Flags")));
	EXPECT_EQ(CastField<FByteProperty>(PropertyOf(Types().Class("KVDecorator_VOConversation"), "Flags"))->Enum, nullptr)
		<< "a plain byte: every value 0-255 is accepted";
	EXPECT_EQ(CastField<FEnumProperty>(PropertyOf(Types().Class("KVDecorator_AudioState"), "StateGroup"))->GetEnum(),
		Types("VELAudio").Enum("EVELAudioStateGroup"));
}

// Exactly the five controls, none a console command; each takes its argument and does nothing.
TEST_F(VELBarkAudioTest, TheVoiceOverCheatHasExactlyItsFiveFunctions)
{
	UClass* Cheat = Types().Class("VELBarkCheat_VO");
	EXPECT_EQ(FunctionNames(Cheat),
		(TArray<FString>{"InterruptActiveConversation", "SetIgnorePlayLimits", "SetPreferredConversation", "SetPreferredLine",
			"StopActiveConversation"}));
	ExpectFunction(Cheat, {"InterruptActiveConversation", BlueprintCallable | FUNC_Public, {}});
	ExpectFunction(Cheat, {"SetIgnorePlayLimits", BlueprintCallable | FUNC_Public, {{"value", "bool", InParam}}});
	ExpectFunction(Cheat, {"SetPreferredConversation", BlueprintCallable | FUNC_Public, {{"conversationId", "FString", InParam}}});
	ExpectFunction(Cheat, {"SetPreferredLine", BlueprintCallable | FUNC_Public, {{"lineId", "FString", InParam}}});
	ExpectFunction(Cheat, {"StopActiveConversation", BlueprintCallable | FUNC_Public, {}});

	// With a default and another argument, each thunk takes its one parameter from where the caller
	// put it and reads to the end of the list; the call changes nothing.
	UObject* Object = NewObject<UObject>(nullptr, MakeScriptClass(Cheat));
	const std::vector<std::string> Before = AllValues(Object);
	for (const FString& Name : FunctionNames(Cheat))
	{
		UFunction* Function = FunctionOf(Cheat, *Name);
		FProperty* Param = Function->ChildProperties ? CastField<FProperty>(Function->ChildProperties) : nullptr;
		for (const bool bOther : {false, true})
		{
			SCOPED_TRACE(std::string(*Name) + (bOther ? " with another argument" : ""));
			FParameterRecord Record(Function);
			if (Param && bOther) { ASSERT_TRUE(SetNonDefault(Param, Param->ContainerPtrToValuePtr<void>(Record.Get()), Object)); }
			FFrame Frame(Object, Function, static_cast<uint8*>(Record.Get()));
			Function->Invoke(Object, Frame, nullptr);
			EXPECT_EQ(Frame.PropertyChainForCompiledIn, nullptr);
			EXPECT_EQ(Frame.MostRecentProperty, Param);
			EXPECT_EQ(Frame.MostRecentPropertyAddress, Param ? Param->ContainerPtrToValuePtr<uint8>(Record.Get()) : nullptr);
			EXPECT_EQ(AllValues(Object), Before);
		}
	}
}

// Concrete and accepting every outer, the subsystem exists once in every game instance.
TEST_F(VELBarkAudioTest, EveryGameInstanceOwnsOneConversationSubsystem)
{
	UClass* Subsystem = Types().Class("VELBarkSimpleConversationVOTask");
	ExpectOnePerGameInstance(
		Subsystem, [Subsystem](UGameInstanceSubsystem* Made) { EXPECT_EQ(CountInside(Made->GetOuter(), Subsystem), 1); });
}

TEST_F(VELBarkAudioTest, ConversationRecordsStartEmptyAndCopyDeep)
{
	struct FStructCase
	{
		const char* Name;
		std::vector<FExpectedValue> Defaults;
	};
	const FStructCase Cases[] = {
		{"VELBarkAudioEvent", {{"_akEvent", "null"}}},
		{"VELBarkAudioSoftEvent", {{"_akEvent", "null"}}},
		{"VELBarkAudioSoftVOEvent", {{"Weight", "0"}, {"MaxDistance", "0.0"}, {"Event", R"({"_akEvent":null})"}}},
		{"VELBarkConversationLine", {{"VO", R"({"Id":"None"})"}, {"Weight", "0"}}},
		{"VELBarkConversationVOPostInfo",
			{{"Type", R"("Spatialized")"}, {"PostTarget", R"("Self")"}, {"UseDelay", "false"}, {"DelaySeconds", "0.0"},
				{"SubtitleDistance", "0.0"}, {"Lines", "[]"}}},
		{"VELBarkConversationAutoInterruptInfo",
			{{"MaxDistanceBetweenActors", "0.0"}, {"UseHeightRange", "false"},
				{"HeightRange", R"({"MinHeight":-500.0,"MaxHeight":500.0})"}}},
		{"VELBarkPossibleConversationVOInfo",
			{{"Id", R"("None")"}, {"EnableAutoInterrupt", "false"}, {"PlayOnce", "false"}, {"Priority", "0"}, {"Weight", "0"},
				{"Posts", "[]"}}},
	};
	for (const FStructCase& Case : Cases)
	{
		UScriptStruct* Struct = Types().Struct(Case.Name);
		ExpectBlueprintStruct(Struct);
		ExpectDefaults(Struct, Case.Defaults);
	}
	// The auto-interrupt height range is the outside structure's own default, not zero.
	UScriptStruct* Possible = Types().Struct("VELBarkPossibleConversationVOInfo");
	FStructValue Default(Possible);
	EXPECT_EQ(ValueText(Possible, Default.Get(), "AutoInterrupt"),
		R"({"MaxDistanceBetweenActors":0.0,"UseHeightRange":false,"HeightRange":{"MinHeight":-500.0,"MaxHeight":500.0}})");

	// Weights: a possible conversation's is 32-bit, a line's a byte.
	EXPECT_TRUE(CastField<FIntProperty>(PropertyOf(Possible, "Weight")));
	EXPECT_TRUE(CastField<FByteProperty>(PropertyOf(Types().Struct("VELBarkConversationLine"), "Weight")));

	// A conversation with one post of two lines, the second named; its copy is its own.
	UScriptStruct* Post = Types().Struct("VELBarkConversationVOPostInfo");
	UScriptStruct* Line = Types().Struct("VELBarkConversationLine");
	FStructValue Source(Possible);
	ValueOf<int32>(Possible, Source.Get(), "Weight") = 300;
	void* FirstPost = AddElement(Possible, Source.Get(), "Posts");
	AddElement(Post, FirstPost, "Lines");
	ValueOf<FVELVOId>(Line, AddElement(Post, FirstPost, "Lines"), "VO").Id = FName("Line_B");
	FStructValue Copy(Possible);
	Possible->CopyScriptStruct(Copy.Get(), Source.Get());
	const std::string Posts = R"([{"Type":"Spatialized","PostTarget":"Self","UseDelay":false,"DelaySeconds":0.0,"SubtitleDistance":0.0,)"
							  R"("Lines":[{"VO":{"Id":"None"},"Weight":0},{"VO":{"Id":"Line_B"},"Weight":0}]}])";
	EXPECT_EQ(ValueText(Possible, Copy.Get(), "Weight"), "300");
	EXPECT_EQ(ValueText(Possible, Copy.Get(), "Posts"), Posts);
	void* CopiedPost = ArrayOf(Possible, Copy.Get(), "Posts").GetRawPtr(0);
	ValueOf<FVELVOId>(Line, ArrayOf(Post, CopiedPost, "Lines").GetRawPtr(1), "VO").Id = FName("Changed");
	EXPECT_EQ(ValueText(Possible, Source.Get(), "Posts"), Posts) << "the copy owns its posts and lines";
}

TEST_F(VELBarkAudioTest, EnumerationsHoldTheirEntries)
{
	ExpectEnumerators(Types().Enum("EVELBarkAudioFlags"), {{"None", 0}, {"Repeatable", 1}, {"NonInterruptible", 2}});
	ExpectEnumerators(Types().Enum("EVELBarkAudioPlayEventType"), {{"None", 0}, {"Start", 1}, {"Finish", 2}, {"Interrupt", 3}});
	ExpectEnumerators(Types().Enum("EVELBarkAudioType"), {{"None", 0}, {"VoiceOver", 1}, {"SoundEffect", 2}});
	ExpectEnumerators(Types().Enum("EVELBarkVOConversationFlag"), {{"None", 0}, {"IsPlaying", 1}, {"HasPlayed", 2}});
	ExpectEnumerators(Types().Enum("EVELBarkConversationPostType"), {{"Spatialized", 0}, {"Ambient", 1}, {"Adaptive", 2}});
	ExpectEnumerators(Types().Enum("EVELBarkConversationStopType"),
		{{"None", 0}, {"All", 1}, {"SpecificIds", 2}, {"LowerPriority", 3}, {"SpecificPriority", 4}, {"HigherPriority", 5}});
}

// What the module takes from the game: a cheat base to derive from in another library,
// a one-byte target enumeration with a value 0, and a height range with its own default.
TEST_F(VELBarkAudioTest, TheGameTypesItUsesAreThere)
{
	UClass* CheatBase = Types("VELBark").Class("VELBarkCheat_Base");
	EXPECT_TRUE(CheatBase->HasAllClassFlags(CLASS_Abstract | CLASS_MinimalAPI));
	ExpectExports("VELBark",
		{
			"UVELBarkCheat_Base::UVELBarkCheat_Base()",
			"UVELBarkCheat_Base::UVELBarkCheat_Base(FVTableHelper&)",
			"Z_Construct_UClass_UVELBarkCheat_Base()",
		});
	UEnum* Target = Types("VELBark").Enum("EVELBarkTargetObject");
	EXPECT_EQ(Target->CppForm, UEnum::ECppForm::EnumClass);
	EXPECT_TRUE(Target->IsValidEnumValue(0));
	EXPECT_EQ(CastField<FEnumProperty>(PropertyOf(Types().Class("KVTask_PostVO"), "Target"))->GetUnderlyingProperty()->ElementSize, 1);
	ExpectDefaults(Types("QueryHub").Struct("ActorPairQueryHeightRange"), {{"MinHeight", "-500.0"}, {"MaxHeight", "500.0"}});
}
