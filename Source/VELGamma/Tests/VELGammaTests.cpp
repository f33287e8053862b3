/*
 * Checks the gamma module from its registered class and single property, through the instance a
 * game creates, to its exported symbols.
 */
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
	// The property is private, yet editable and visible to Blueprint through AllowPrivateAccess.
	ExpectOwnProperties(Gamma(),
		{
			{"_gammaInterpSpeed", "float", EditAnywhereBlueprintReadWrite | PrivateMember, "GammaSubsystem", true},
		});
	ExpectDefaults(Gamma(), {{"_gammaInterpSpeed", "1.0"}});
}

TEST_F(VELGammaTest, EveryGameInstanceGetsOneWithTheDefaultSpeed)
{
	// The callback receives the created subsystem, so the speed is checked on a live object and
	// not only on the class defaults.
	ExpectOnePerGameInstance(Gamma(), [](UGameInstanceSubsystem* Made) { ExpectValues(Made, {{"_gammaInterpSpeed", "1.0"}}); });
}

TEST_F(VELGammaTest, ExportsTheClass)
{
	ExpectExports("VELGamma",
		{
			"UGammaSubsystem::UGammaSubsystem()",
			"UGammaSubsystem::GetPrivateStaticClass()",
		});
}
