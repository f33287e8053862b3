#include "TypeTestSupport.h"

using namespace ReflectionTest;

class MathKitTest : public ::testing::Test
{
protected:
	void SetUp() override { LoadModule("MathKit"); }
};

TEST_F(MathKitTest, RegistersTheConeAndTheMappingChoice)
{
	ExpectGameModule("MathKit", {.Structures = 1, .Enumerations = 1});
	UScriptStruct* Cone = Find<UScriptStruct>("/Script/MathKit.Cone");
	ExpectBlueprintStruct(Cone);
	EXPECT_EQ(Cone->ChildProperties, nullptr) << "a cone holds no data";

	UEnum* Method = Find<UEnum>("/Script/MathKit.ECircleToSquareMethod");
	ExpectEnumerators(Method, {{"SimpleStretching", 0}, {"EllipticalGrid", 1}, {"FGSquircular", 2}});
	EXPECT_EQ(Method->MetaData.Get("BlueprintType"), "true");
}

TEST_F(MathKitTest, ExportsTheConeConstruction)
{
	ExpectExports("MathKit", {
		{"_ZN5FConeC1Ev", "FCone::FCone()"},
		{"_ZN5FCone12StaticStructEv", "FCone::StaticStruct()"},
		{"_Z10StaticEnumI21ECircleToSquareMethodEP5UEnumv", "UEnum* StaticEnum<ECircleToSquareMethod>()"},
	});
}
