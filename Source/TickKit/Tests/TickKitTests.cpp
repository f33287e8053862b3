#include "ModuleTest.h"
#include "SubsystemTestSupport.h"

using namespace ReflectionTest;

namespace
{
	struct FSubsystemCase
	{
		const char* Name;
		const char* Base;
	};

	const FSubsystemCase Subsystems[] = {
		{"ExecutionTimeBudgetManagerSystem", "/Script/Engine.GameInstanceSubsystem"},
		{"FrameHikeMonitor", "/Script/Engine.GameInstanceSubsystem"},
		{"RoundRobinTicker", "/Script/Engine.WorldSubsystem"},
		{"TimeBudgeter", "/Script/Engine.WorldSubsystem"},
	};
}

using TickKitTest = TModuleTest<"TickKit">;

TEST_F(TickKitTest, RegistersFourSubsystemsWithoutFunctions)
{
	ExpectGameModule("TickKit", {.Classes = 4, .Structures = 1});
	for (const FSubsystemCase& Case : Subsystems)
	{
		UClass* Class = Types().Class(Case.Name);
		ExpectExportedBlueprintClass(Class, Case.Base);
		EXPECT_EQ(Class->Children, nullptr) << Case.Name << " declares no function";
	}
	for (const char* Name : {"ExecutionTimeBudgetManagerSystem", "FrameHikeMonitor", "TimeBudgeter"})
	{
		EXPECT_EQ(Types().Class(Name)->ChildProperties, nullptr) << Name;
	}

	UScriptStruct* Wrapper = Types().Struct("RoundRobinTickerFunctionWrapper");
	ExpectBlueprintStruct(Wrapper);
	EXPECT_EQ(Wrapper->ChildProperties, nullptr);
}

TEST_F(TickKitTest, RoundRobinTickerKeepsAnEditableMapOfWrappersPerClass)
{
	UClass* Ticker = Types().Class("RoundRobinTicker");
	ExpectOwnProperties(Ticker, {
		{"_robins", "TMap<UClass*, FRoundRobinTickerFunctionWrapper>", CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPrivate,
			"RoundRobinTicker", true},
	});
	FMapProperty* Robins = FindProperty<FMapProperty>(Ticker, "_robins");
	EXPECT_TRUE(CastField<FClassProperty>(Robins->KeyProp)) << "keyed by a raw class pointer";
	EXPECT_EQ(CastField<FStructProperty>(Robins->ValueProp)->Struct, Types().Struct("RoundRobinTickerFunctionWrapper"));
	ExpectDefaults(Ticker, {{"_robins", "[]"}});
}

TEST_F(TickKitTest, SubsystemsAreMadeForEveryOwnerAndFreeWhatTheyHold)
{
	for (const FSubsystemCase& Case : Subsystems)
	{
		if (std::string_view(Case.Base) == "/Script/Engine.GameInstanceSubsystem")
		{
			ExpectOnePerGameInstance(Types().Class(Case.Name));
			continue;
		}
		UObject* Instance = NewObject<UObject>(nullptr, Types().Class(Case.Name));
		ASSERT_TRUE(Instance) << Case.Name << " can be instanced";
		EXPECT_TRUE(static_cast<USubsystem*>(Instance)->ShouldCreateSubsystem(nullptr)) << Case.Name << " keeps its base's answer";
		Instance->ConditionalBeginDestroy();
	}

	// A ticker destroyed with entries frees them.
	UClass* TickerClass = Types().Class("RoundRobinTicker");
	UObject* Ticker = NewObject<UObject>(nullptr, TickerClass);
	FMapProperty* Robins = FindProperty<FMapProperty>(TickerClass, "_robins");
	FScriptMapHelper Map(Robins, Robins->ContainerPtrToValuePtr<void>(Ticker));
	for (UClass* Key : {TickerClass, UObject::StaticClass()}) Map.FindOrAdd(&Key);
	EXPECT_EQ(Map.Num(), 2);
	Ticker->ConditionalBeginDestroy();
}

TEST_F(TickKitTest, ExportsEveryClassAndTheWrapperConstruction)
{
	ExpectExports("TickKit", {
		{"_ZN33UExecutionTimeBudgetManagerSystemC1Ev", "UExecutionTimeBudgetManagerSystem::UExecutionTimeBudgetManagerSystem()"},
		{"_ZN17UFrameHikeMonitorC1Ev", "UFrameHikeMonitor::UFrameHikeMonitor()"},
		{"_ZN17URoundRobinTickerC1Ev", "URoundRobinTicker::URoundRobinTicker()"},
		{"_ZN13UTimeBudgeterC1Ev", "UTimeBudgeter::UTimeBudgeter()"},
		{"_ZN13UTimeBudgeter21GetPrivateStaticClassEv", "UTimeBudgeter::GetPrivateStaticClass()"},
		{"_ZN32FRoundRobinTickerFunctionWrapperC1Ev", "FRoundRobinTickerFunctionWrapper::FRoundRobinTickerFunctionWrapper()"},
		{"_ZN32FRoundRobinTickerFunctionWrapper12StaticStructEv", "FRoundRobinTickerFunctionWrapper::StaticStruct()"},
	});
}
