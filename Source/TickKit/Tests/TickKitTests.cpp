/*
 * Checks four subsystems and one structure through reflection, then makes the subsystems under
 * their owners. The table of names and bases drives the registration test, while the later tests
 * look up single classes by name. The last test lists symbols that the module must export.
 */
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
	// RoundRobinTicker is left out because it declares the _robins map, which the next test
	// covers.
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
	ExpectOwnProperties(Ticker,
		{
			{"_robins", "TMap<UClass*, FRoundRobinTickerFunctionWrapper>", EditAnywhereBlueprintReadWrite | PrivateMember,
				"RoundRobinTicker", true},
		});
	FMapProperty* Robins = FindProperty<FMapProperty>(Ticker, "_robins");
	// CastField gives null when the property is of another kind, so a changed key type fails this
	// check.
	EXPECT_TRUE(CastField<FClassProperty>(Robins->KeyProp)) << "keyed by a raw class pointer";
	// A structure type has one registry object, so comparing pointers is enough to prove the value
	// type.
	EXPECT_EQ(CastField<FStructProperty>(Robins->ValueProp)->Struct, Types().Struct("RoundRobinTickerFunctionWrapper"));
	ExpectDefaults(Ticker, {{"_robins", "[]"}});
}

// Each game instance or world gets its own of each subsystem, as the bases decide;
// a ticker holds no wrapper until it is given one, and frees those it is given.
TEST_F(TickKitTest, SubsystemsAreMadeForEveryOwnerAndFreeWhatTheyHold)
{
	ExpectOnePerGameInstance(Types().Class("ExecutionTimeBudgetManagerSystem"));
	ExpectOnePerGameInstance(Types().Class("FrameHikeMonitor"));
	ExpectOnePerWorld(Types().Class("TimeBudgeter"));
	UClass* TickerClass = Types().Class("RoundRobinTicker");
	FMapProperty* Robins = FindProperty<FMapProperty>(TickerClass, "_robins");
	ExpectOnePerWorld(TickerClass, [Robins, TickerClass](UWorldSubsystem* Ticker) {
		// The helper edits the map through its property, since _robins is private and the ticker's
		// C++ type is not included here.
		FScriptMapHelper Map(Robins, Robins->ContainerPtrToValuePtr<void>(Ticker));
		EXPECT_EQ(Map.Num(), 0);
		// Two different classes give two entries; a repeated key would find the existing entry and
		// leave the count at 1. The entries stay in the map, so destroying the ticker has to free
		// them.
		for (UClass* Key : {TickerClass, UObject::StaticClass()}) Map.FindOrAdd(&Key);
		EXPECT_EQ(Map.Num(), 2);
	});
}

TEST_F(TickKitTest, ExportsEveryClassAndTheWrapperConstruction)
{
	ExpectExports("TickKit",
		{
			"UExecutionTimeBudgetManagerSystem::UExecutionTimeBudgetManagerSystem()",
			"UFrameHikeMonitor::UFrameHikeMonitor()",
			"URoundRobinTicker::URoundRobinTicker()",
			"UTimeBudgeter::UTimeBudgeter()",
			"UTimeBudgeter::GetPrivateStaticClass()",
			"FRoundRobinTickerFunctionWrapper::FRoundRobinTickerFunctionWrapper()",
			"FRoundRobinTickerFunctionWrapper::StaticStruct()",
		});
}
