#include "Subsystems/Subsystem.h"
#include "TypeTestSupport.h"

using namespace ReflectionTest;

class VELGammaTest : public ::testing::Test
{
protected:
	void SetUp() override { LoadModule("VELGamma"); }

	static UClass* Gamma() { return Find<UClass>("/Script/VELGamma.GammaSubsystem"); }
	static float InterpSpeed(const UObject* Object) { return FindProperty<FFloatProperty>(Gamma(), "_gammaInterpSpeed")->GetPropertyValue_InContainer(Object); }
};

TEST_F(VELGammaTest, RegistersASubsystemWithAnEditableInterpolationSpeed)
{
	ExpectGameModule("VELGamma", {.Classes = 1});
	ExpectExportedBlueprintClass(Gamma(), "/Script/Engine.GameInstanceSubsystem");
	EXPECT_EQ(Gamma()->Children, nullptr) << "no functions";
	ExpectOwnProperties(Gamma(), {
		{"_gammaInterpSpeed", "float", CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPrivate, "GammaSubsystem", true},
	});
	EXPECT_EQ(InterpSpeed(Gamma()->GetDefaultObject()), 1.0f);
}

TEST_F(VELGammaTest, EveryGameInstanceGetsOneWithTheDefaultSpeed)
{
	UObject* Instance = NewObject<UObject>(nullptr, Gamma());
	ASSERT_TRUE(Instance);
	EXPECT_TRUE(static_cast<USubsystem*>(Instance)->ShouldCreateSubsystem(nullptr));
	EXPECT_EQ(InterpSpeed(Instance), 1.0f);
	Instance->ConditionalBeginDestroy();
}

TEST_F(VELGammaTest, ExportsTheClass)
{
	ExpectExports("VELGamma", {
		{"_ZN15UGammaSubsystemC1Ev", "UGammaSubsystem::UGammaSubsystem()"},
		{"_ZN15UGammaSubsystem21GetPrivateStaticClassEv", "UGammaSubsystem::GetPrivateStaticClass()"},
	});
}
