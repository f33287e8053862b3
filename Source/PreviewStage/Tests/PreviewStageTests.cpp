/*
 * Checks by reflection that the PreviewStage module registers one actor class and one game
 * instance subsystem class, and that neither adds properties or functions to its engine base. The
 * fixture looks both classes up by name, so no header of the module is included. The tests go from
 * registration to the state of a fresh ticker, then to subsystem creation, and last to the
 * exported symbols.
 */
#include "Engine/GameInstance.h"
#include "GameFramework/Actor.h"
#include "ModuleTest.h"
#include "Subsystems/Subsystem.h"
#include "SubsystemTestSupport.h"

using namespace ReflectionTest;

class PreviewStageTest : public TModuleTest<"PreviewStage">
{
protected:
	// Reflected names drop the C++ prefix, so APreviewStageCaptureTicker is found without its A.
	static UClass* Ticker() { return Types().Class("PreviewStageCaptureTicker"); }
	static UClass* Subsystem() { return Types().Class("PreviewStageSubsystem"); }
};

TEST_F(PreviewStageTest, RegistersExactlyTheTickerAndTheSubsystem)
{
	ExpectGameModule("PreviewStage", {.Classes = 2});
	ExpectExportedBlueprintClass(Ticker(), "/Script/Engine.Actor");
	ExpectExportedBlueprintClass(Subsystem(), "/Script/Engine.GameInstanceSubsystem");
	EXPECT_TRUE(Ticker()->HasAllClassFlags(CLASS_Config | CLASS_MatchedSerializers));
	EXPECT_EQ(Ticker()->ClassWithin, UObject::StaticClass());
	EXPECT_EQ(Subsystem()->ClassWithin, UGameInstance::StaticClass()) << "a subsystem lives inside its game instance";
	// These lists hold only what a class declares itself, so null in both means no property and no
	// function beyond the inherited ones.
	for (UClass* Class : {Ticker(), Subsystem()})
	{
		EXPECT_EQ(Class->ChildProperties, nullptr) << *Class->GetName();
		EXPECT_EQ(Class->Children, nullptr) << *Class->GetName();
	}
}

// A placed ticker is a plain actor: no component, and every value as an actor's.
TEST_F(PreviewStageTest, ATickerIsAPlainActor)
{
	const UObject* Placed = NewObject<UObject>(nullptr, Ticker());
	const UObject* Actor = AActor::StaticClass()->GetDefaultObject();
	EXPECT_EQ(static_cast<const AActor*>(Placed)->GetRootComponent(), nullptr);
	// The iterator also visits what AActor inherits, so base object properties are compared too.
	for (TFieldIterator<FProperty> Property(AActor::StaticClass()); Property; ++Property)
	{
		EXPECT_EQ(ValueText(Placed, Property->GetFName().View()), ValueText(Actor, Property->GetFName().View())) << *Property->GetName();
	}
	// A default subobject would have the ticker as its outer, so zero shows that construction
	// makes none.
	int32 Inside = 0;
	ForEachObjectWithOuter(Placed, [&Inside](UObject*) { ++Inside; });
	EXPECT_EQ(Inside, 0);
}

// Created for every game instance, whatever asks, and doing nothing when it starts or ends.
TEST_F(PreviewStageTest, EveryGameInstanceMakesItsOwnSubsystem)
{
	const USubsystem* Defaults = static_cast<const USubsystem*>(Subsystem()->GetDefaultObject());
	// Asked of the class default object, since the question comes before an instance exists.
	EXPECT_TRUE(Defaults->ShouldCreateSubsystem(nullptr));
	EXPECT_TRUE(Defaults->ShouldCreateSubsystem(NewObject<UGameInstance>()));
	ExpectOnePerGameInstance(Subsystem());
}

TEST_F(PreviewStageTest, ExportsBothClassesWhole)
{
	ExpectExports("PreviewStage",
		{
			"APreviewStageCaptureTicker::APreviewStageCaptureTicker()",
			"APreviewStageCaptureTicker::APreviewStageCaptureTicker(FVTableHelper&)",
			"APreviewStageCaptureTicker::GetPrivateStaticClass()",
			"UPreviewStageSubsystem::UPreviewStageSubsystem()",
			"UPreviewStageSubsystem::GetPrivateStaticClass()",
			"Z_Construct_UClass_APreviewStageCaptureTicker()",
			"Z_Construct_UClass_APreviewStageCaptureTicker_NoRegister()",
			"Z_Construct_UClass_UPreviewStageSubsystem()",
			"Z_Construct_UClass_UPreviewStageSubsystem_NoRegister()",
		});
}
