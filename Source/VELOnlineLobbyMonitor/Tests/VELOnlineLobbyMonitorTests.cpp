#include "ModuleTest.h"
#include "SerializationTestSupport.h"
#include "UObject/ScriptClass.h"
#include "VELOnlineLobbyMonitorRowType.h"

using namespace ReflectionTest;

class VELOnlineLobbyMonitorTest : public TModuleTest<"VELOnlineLobbyMonitor">
{
protected:
	static UClass* Monitor() { return Types().Class("VELOnlineLobbyMonitor"); }
	static UClass* Rule() { return Types().Class("VELOnlineLobbyReadyToTravelRule"); }
	static UScriptStruct* Row() { return Types().Struct("VELOnlineLobbyMonitorRowType"); }
};

// Both classes are abstract Blueprint bases: content makes their subclasses, never them.
TEST_F(VELOnlineLobbyMonitorTest, RegistersTwoAbstractBasesAndTheMonitorRow)
{
	ExpectGameModule("VELOnlineLobbyMonitor", {.Classes = 2, .Structures = 1});
	for (UClass* Class : {Monitor(), Rule()})
	{
		SCOPED_TRACE(*Class->GetName());
		EXPECT_EQ(Class->GetSuperClass(), UObject::StaticClass());
		EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Abstract | CLASS_RequiredAPI | CLASS_Native | CLASS_MatchedSerializers));
		EXPECT_EQ(Class->GetMetaData("BlueprintType").View(), "true");
		EXPECT_EQ(Class->GetMetaData("IsBlueprintBase").View(), "true");
		EXPECT_EQ(Class->Children, nullptr);

		testing::internal::CaptureStderr();
		EXPECT_EQ(NewObject<UObject>(nullptr, Class), nullptr);
		EXPECT_TRUE(testing::internal::GetCapturedStderr().find(*Class->GetPathName()) != std::string::npos)
			<< "the refusal names the class";
		UClass* Content = MakeScriptClass(Class);
		ASSERT_TRUE(Content);
		EXPECT_TRUE(NewObject<UObject>(nullptr, Content));
	}
	ExpectOwnProperties(Rule(), {});
	ExpectBlueprintStruct(Row(), Types("Engine").Struct("TableRowBase"));
}

// The rules a monitor made are run-time references: editable on placed objects
// only, never saved, and not owned.
TEST_F(VELOnlineLobbyMonitorTest, RuleInstancesAreRunTimeReferences)
{
	ExpectOwnProperties(Monitor(),
		{{"_ruleInstances", "TArray<UVELOnlineLobbyReadyToTravelRule*>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
			"VELOnlineLobbyMonitor", true}});
	EXPECT_FALSE(PropertyOf(Monitor(), "_ruleInstances")->HasAnyPropertyFlags(CPF_ExportObject | CPF_ContainsInstancedReference));
	ExpectDefaults(Monitor(), {{"_ruleInstances", "[]"}});

	UObject* Watching = NewObject<UObject>(nullptr, MakeScriptClass(Monitor()));
	ValueOf<TArray<UObject*>>(Watching, "_ruleInstances").Add(NewObject<UObject>(nullptr, MakeScriptClass(Rule())));
	EXPECT_TRUE(SavedPropertyNames(SaveObject(Watching)).IsEmpty());
}

// A row names a monitor class by path: the class need not be loaded to save and
// load the row, and the editor offers monitor classes only.
TEST_F(VELOnlineLobbyMonitorTest, TheRowKeepsAMonitorClassPathWithoutLoadingIt)
{
	ExpectOwnProperties(Row(),
		{{"LobbyMonitorClass", "TSoftClassPtr<UVELOnlineLobbyMonitor>", EditAnywhereBlueprintReadWrite | PublicMember,
			"VELOnlineLobbyMonitorRowType"}});
	const FSoftClassProperty* Property = FindProperty<FSoftClassProperty>(Row(), "LobbyMonitorClass");
	EXPECT_TRUE(HasFlags(Property, CPF_UObjectWrapper));
	EXPECT_EQ(Property->MetaClass, Monitor());
	ExpectDefaults(Row(), {{"LobbyMonitorClass", "null"}});

	// The path of a monitor Blueprint not yet in memory: the reloaded row holds the path and brought
	// nothing in; once content loads that class, the same row finds it by the path it kept.
	FStructValue Saved(Row());
	Saved.As<FVELOnlineLobbyMonitorRowType>()->LobbyMonitorClass =
		TSoftClassPtr<UVELOnlineLobbyMonitor>(FSoftObjectPath(FString("/Game/Lobby/BP_RankedMonitor.BP_RankedMonitor_C")));
	FStructValue Loaded(Row());
	LoadStruct(Row(), Loaded.Get(), SaveStruct(Row(), Saved.Get()));
	const auto& Class = Loaded.As<FVELOnlineLobbyMonitorRowType>()->LobbyMonitorClass;
	EXPECT_EQ(Class.ToSoftObjectPath().ToString(), "/Game/Lobby/BP_RankedMonitor.BP_RankedMonitor_C");
	EXPECT_EQ(Class.Get(), nullptr) << "nothing was loaded";
	UClass* Ranked = CreateScriptClass(Monitor(), "/Game/Lobby/BP_RankedMonitor", "BP_RankedMonitor_C");
	ASSERT_TRUE(Ranked);
	EXPECT_EQ(Class.Get(), Ranked);

	TArray<FText> Errors;
	EXPECT_EQ(Loaded.As<FTableRowBase>()->IsDataValid(Errors), EDataValidationResult::NotValidated) << "the engine's row validation";
}

TEST_F(VELOnlineLobbyMonitorTest, ExportsBothClassesWholeAndTheRowsConstruction)
{
	ExpectExports("VELOnlineLobbyMonitor",
		{
			"UVELOnlineLobbyMonitor::UVELOnlineLobbyMonitor()",
			"UVELOnlineLobbyMonitor::UVELOnlineLobbyMonitor(FVTableHelper&)",
			"UVELOnlineLobbyMonitor::GetPrivateStaticClass()",
			"UVELOnlineLobbyReadyToTravelRule::UVELOnlineLobbyReadyToTravelRule()",
			"UVELOnlineLobbyReadyToTravelRule::GetPrivateStaticClass()",
			"FVELOnlineLobbyMonitorRowType::FVELOnlineLobbyMonitorRowType()",
			"FVELOnlineLobbyMonitorRowType::StaticStruct()",
		});
}
