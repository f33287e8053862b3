/*
 * Checks, through reflection and the export list, that the module registers one class, an engine
 * subsystem that adds no properties or functions. The fixture's template argument names the module
 * under test.
 */
#include "ModuleTest.h"
#include "SubsystemTestSupport.h"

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
	// ChildProperties and Children head the lists of members the class itself declares, so
	// inherited members do not count here.
	EXPECT_EQ(Subsystem()->ChildProperties, nullptr);
	EXPECT_EQ(Subsystem()->Children, nullptr);
}

TEST_F(KilnUHTSecureCallableTest, TheEngineGetsOne)
{
	ExpectOnePerEngine(Subsystem());
}

TEST_F(KilnUHTSecureCallableTest, ExportsTheClass)
{
	ExpectExports("KilnUHTSecureCallable",
		{
			"UKilnUHTSecureCallableSubsystem::UKilnUHTSecureCallableSubsystem()",
			"UKilnUHTSecureCallableSubsystem::GetPrivateStaticClass()",
		});
}
