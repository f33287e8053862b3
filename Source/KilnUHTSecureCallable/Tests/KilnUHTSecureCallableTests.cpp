#include "ModuleTest.h"
#include "Subsystems/Subsystem.h"

using namespace ReflectionTest;

class KilnUHTSecureCallableTest : public TModuleTest<"KilnUHTSecureCallable">
{
protected:
	static UClass* Subsystem() { return Types().Class("KilnUHTSecureCallableSubsystem"); }
};

TEST_F(KilnUHTSecureCallableTest, RegistersAnEmptyEngineSubsystem)
{
	ExpectGameModule("KilnUHTSecureCallable", {.Classes = 1});
	ExpectExportedBlueprintClass(Subsystem(), "/Script/Engine.EngineSubsystem");
	EXPECT_EQ(Subsystem()->ChildProperties, nullptr);
	EXPECT_EQ(Subsystem()->Children, nullptr);
}

TEST_F(KilnUHTSecureCallableTest, TheEngineGetsOne)
{
	UObject* Instance = NewObject<UObject>(nullptr, Subsystem());
	ASSERT_TRUE(Instance);
	EXPECT_TRUE(static_cast<USubsystem*>(Instance)->ShouldCreateSubsystem(nullptr));
	Instance->ConditionalBeginDestroy();
}

TEST_F(KilnUHTSecureCallableTest, ExportsTheClass)
{
	ExpectExports("KilnUHTSecureCallable", {
		{"_ZN31UKilnUHTSecureCallableSubsystemC1Ev", "UKilnUHTSecureCallableSubsystem::UKilnUHTSecureCallableSubsystem()"},
		{"_ZN31UKilnUHTSecureCallableSubsystem21GetPrivateStaticClassEv", "UKilnUHTSecureCallableSubsystem::GetPrivateStaticClass()"},
	});
}
