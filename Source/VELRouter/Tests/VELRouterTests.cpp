/*
 * Pins what the router module exposes through reflection, its default parameter values and its
 * exported symbols. Types are looked up by registered name, without their C++ headers, so a
 * renamed type fails here at run time, not at compile time.
 */
#include "ModuleTest.h"
#include "SubsystemTestSupport.h"

using namespace ReflectionTest;

class VELRouterTest : public TModuleTest<"VELRouter">
{
protected:
	static UScriptStruct* Parameter() { return Types().Struct("TestUStructParameter"); }
};

TEST_F(VELRouterTest, RegistersTheSubsystemAndTheRoutingFixtures)
{
	ExpectGameModule("VELRouter", {.Classes = 1, .Structures = 1, .Enumerations = 1});
	UClass* Router = Types().Class("RouterSubsystem");
	ExpectExportedBlueprintClass(Router, "/Script/Engine.GameInstanceSubsystem");
	// ChildProperties lists properties and Children lists functions, so two nulls mean that the
	// subsystem reflects no members of its own; inherited ones hang on the parent class.
	EXPECT_EQ(Router->ChildProperties, nullptr);
	EXPECT_EQ(Router->Children, nullptr);
	ExpectEnumerators(Types().Enum("ETestRoutingEnum"), {{"Some", 0}, {"Value", 1}});
	ExpectBlueprintStruct(Parameter());
	ExpectOnePerGameInstance(Router);
}

TEST_F(VELRouterTest, EveryMemberIsEditableButOnlyTheEnumerationHasNoBlueprintPin)
{
	// SomeEnum carries EditAnywhere alone, matching the header, while the other four add Blueprint
	// read and write access.
	ExpectOwnProperties(Parameter(),
		{
			{"SomeInt", "int32", EditAnywhereBlueprintReadWrite | PublicMember, "TestUStructParameter"},
			{"SomeEnum", "ETestRoutingEnum", EditAnywhere | PublicMember, "TestUStructParameter"},
			{"SomeString", "FString", EditAnywhereBlueprintReadWrite | PublicMember, "TestUStructParameter"},
			{"SomeBool", "bool", EditAnywhereBlueprintReadWrite | PublicMember, "TestUStructParameter"},
			{"SomeBoolDefaultTrue", "bool", EditAnywhereBlueprintReadWrite | PublicMember, "TestUStructParameter"},
		});
	for (const char* Name : {"SomeBool", "SomeBoolDefaultTrue"})
	{
		// A native bool owns its whole byte; a one-bit bitfield would share one and be read
		// through a mask.
		EXPECT_TRUE(FindProperty<FBoolProperty>(Parameter(), Name)->IsNativeBool()) << Name << " is a full byte";
	}
}

TEST_F(VELRouterTest, DefaultParameterIsZeroEmptyAndFalseDespiteItsName)
{
	// The raw strings keep their inner quotes: text and enumerator defaults are expected quoted,
	// numbers and booleans bare.
	ExpectDefaults(Parameter(),
		{{"SomeInt", "0"}, {"SomeEnum", R"("Some")"}, {"SomeString", R"("")"}, {"SomeBool", "false"}, {"SomeBoolDefaultTrue", "false"}});
}

TEST_F(VELRouterTest, ExportsTheClassTheParameterConstructionAndTheEnumerationAccessor)
{
	ExpectExports("VELRouter",
		{
			"URouterSubsystem::URouterSubsystem()",
			"URouterSubsystem::GetPrivateStaticClass()",
			"FTestUStructParameter::FTestUStructParameter()",
			"FTestUStructParameter::StaticStruct()",
			"UEnum* StaticEnum<ETestRoutingEnum>()",
			"Z_Construct_UEnum_VELRouter_ETestRoutingEnum()",
		});
}
