#include "Subsystems/Subsystem.h"
#include "TypeTestSupport.h"

using namespace ReflectionTest;

class KilnUHTSecureCallableTest : public ::testing::Test
{
protected:
	void SetUp() override { LoadModule("KilnUHTSecureCallable"); }

	static UClass* Subsystem() { return Find<UClass>("/Script/KilnUHTSecureCallable.KilnUHTSecureCallableSubsystem"); }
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
