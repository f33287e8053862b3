#include "ModuleTest.h"
#include "SubsystemTestSupport.h"

using namespace ReflectionTest;

class VELGammaTest : public TModuleTest<"VELGamma">
{
protected:
	static UClass* Gamma() { return Types().Class("GammaSubsystem"); }
};

TEST_F(VELGammaTest, RegistersASubsystemWithAnEditableInterpolationSpeed)
{
	ExpectGameModule("VELGamma", {.Classes = 1});
	ExpectExportedBlueprintClass(Gamma(), "/Script/Engine.GameInstanceSubsystem");
	EXPECT_EQ(Gamma()->Children, nullptr) << "no functions";
	ExpectOwnProperties(Gamma(), {
		{"_gammaInterpSpeed", "float", CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPrivate, "GammaSubsystem", true},
	});
	ExpectDefaults(Gamma(), {{"_gammaInterpSpeed", "1.0"}});
}

TEST_F(VELGammaTest, EveryGameInstanceGetsOneWithTheDefaultSpeed)
{
	ExpectOnePerGameInstance(Gamma(), [](UGameInstanceSubsystem* Made) { ExpectValues(Made, {{"_gammaInterpSpeed", "1.0"}}); });
}

TEST_F(VELGammaTest, ExportsTheClass)
{
	ExpectExports("VELGamma", {
		{"_ZN15UGammaSubsystemC1Ev", "UGammaSubsystem::UGammaSubsystem()"},
		{"_ZN15UGammaSubsystem21GetPrivateStaticClassEv", "UGammaSubsystem::GetPrivateStaticClass()"},
	});
}
