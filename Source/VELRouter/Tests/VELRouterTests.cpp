#include "ModuleTest.h"
#include "SubsystemTestSupport.h"

using namespace ReflectionTest;

namespace
{
	constexpr EPropertyFlags EditableInBlueprints = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic;
}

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
	EXPECT_EQ(Router->ChildProperties, nullptr);
	EXPECT_EQ(Router->Children, nullptr);
	ExpectEnumerators(Types().Enum("ETestRoutingEnum"), {{"Some", 0}, {"Value", 1}});
	ExpectBlueprintStruct(Parameter());
	ExpectOnePerGameInstance(Router);
}

TEST_F(VELRouterTest, EveryMemberIsEditableButOnlyTheEnumerationHasNoBlueprintPin)
{
	ExpectOwnProperties(Parameter(), {
		{"SomeInt", "int32", EditableInBlueprints, "TestUStructParameter"},
		{"SomeEnum", "ETestRoutingEnum", CPF_Edit | CPF_NativeAccessSpecifierPublic, "TestUStructParameter"},
		{"SomeString", "FString", EditableInBlueprints, "TestUStructParameter"},
		{"SomeBool", "bool", EditableInBlueprints, "TestUStructParameter"},
		{"SomeBoolDefaultTrue", "bool", EditableInBlueprints, "TestUStructParameter"},
	});
	for (const char* Name : {"SomeBool", "SomeBoolDefaultTrue"})
	{
		EXPECT_TRUE(FindProperty<FBoolProperty>(Parameter(), Name)->IsNativeBool()) << Name << " is a full byte";
	}
}

TEST_F(VELRouterTest, DefaultParameterIsZeroEmptyAndFalseDespiteItsName)
{
	ExpectDefaults(Parameter(), {{"SomeInt", "0"}, {"SomeEnum", R"("Some")"}, {"SomeString", R"("")"}, {"SomeBool", "false"}, {"SomeBoolDefaultTrue", "false"}});
}

TEST_F(VELRouterTest, ExportsTheClassTheParameterConstructionAndTheEnumerationAccessor)
{
	ExpectExports("VELRouter", {
		{"_ZN16URouterSubsystemC1Ev", "URouterSubsystem::URouterSubsystem()"},
		{"_ZN16URouterSubsystem21GetPrivateStaticClassEv", "URouterSubsystem::GetPrivateStaticClass()"},
		{"_ZN21FTestUStructParameterC1Ev", "FTestUStructParameter::FTestUStructParameter()"},
		{"_ZN21FTestUStructParameter12StaticStructEv", "FTestUStructParameter::StaticStruct()"},
		{"_Z10StaticEnumI16ETestRoutingEnumEP5UEnumv", "UEnum* StaticEnum<ETestRoutingEnum>()"},
		{"_Z44Z_Construct_UEnum_VELRouter_ETestRoutingEnumv", "Z_Construct_UEnum_VELRouter_ETestRoutingEnum()"},
	});
}
