#include "Engine/GameInstance.h"
#include "GameFramework/Actor.h"
#include "ModuleTest.h"
#include "Subsystems/Subsystem.h"
#include "SubsystemTestSupport.h"

using namespace ReflectionTest;

class PreviewStageTest : public TModuleTest<"PreviewStage">
{
protected:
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
	for (TFieldIterator<FProperty> Property(AActor::StaticClass()); Property; ++Property)
	{
		EXPECT_EQ(ValueText(Placed, Property->GetFName().View()), ValueText(Actor, Property->GetFName().View())) << *Property->GetName();
	}
	int32 Inside = 0;
	ForEachObjectWithOuter(Placed, [&Inside](UObject*) { ++Inside; });
	EXPECT_EQ(Inside, 0);
}

// Created for every game instance, whatever asks, and doing nothing when it starts or ends.
TEST_F(PreviewStageTest, EveryGameInstanceMakesItsOwnSubsystem)
{
	const USubsystem* Defaults = static_cast<const USubsystem*>(Subsystem()->GetDefaultObject());
	EXPECT_TRUE(Defaults->ShouldCreateSubsystem(nullptr));
	EXPECT_TRUE(Defaults->ShouldCreateSubsystem(NewObject<UGameInstance>()));
	ExpectOnePerGameInstance(Subsystem());
}

TEST_F(PreviewStageTest, ExportsBothClassesWhole)
{
	ExpectExports("PreviewStage", {
		{"_ZN26APreviewStageCaptureTickerC1Ev", "APreviewStageCaptureTicker::APreviewStageCaptureTicker()"},
		{"_ZN26APreviewStageCaptureTickerC1ER13FVTableHelper", "APreviewStageCaptureTicker::APreviewStageCaptureTicker(FVTableHelper&)"},
		{"_ZN26APreviewStageCaptureTicker21GetPrivateStaticClassEv", "APreviewStageCaptureTicker::GetPrivateStaticClass()"},
		{"_ZN22UPreviewStageSubsystemC1Ev", "UPreviewStageSubsystem::UPreviewStageSubsystem()"},
		{"_ZN22UPreviewStageSubsystem21GetPrivateStaticClassEv", "UPreviewStageSubsystem::GetPrivateStaticClass()"},
		{"_Z45Z_Construct_UClass_APreviewStageCaptureTickerv", "Z_Construct_UClass_APreviewStageCaptureTicker()"},
		{"_Z56Z_Construct_UClass_APreviewStageCaptureTicker_NoRegisterv", "Z_Construct_UClass_APreviewStageCaptureTicker_NoRegister()"},
		{"_Z41Z_Construct_UClass_UPreviewStageSubsystemv", "Z_Construct_UClass_UPreviewStageSubsystem()"},
		{"_Z52Z_Construct_UClass_UPreviewStageSubsystem_NoRegisterv", "Z_Construct_UClass_UPreviewStageSubsystem_NoRegister()"},
	});
}
