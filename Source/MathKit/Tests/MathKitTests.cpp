/*
 * Checks what the module registers, one structure without members and one enumeration with fixed
 * values, and which symbols it exports.
 */
#include "ModuleTest.h"

using namespace ReflectionTest;

using MathKitTest = TModuleTest<"MathKit">;

TEST_F(MathKitTest, RegistersTheConeAndTheMappingChoice)
{
	ExpectGameModule("MathKit", {.Structures = 1, .Enumerations = 1});
	UScriptStruct* Cone = Types().Struct("Cone");
	ExpectBlueprintStruct(Cone);
	EXPECT_EQ(Cone->ChildProperties, nullptr) << "a cone holds no data";

	UEnum* Method = Types().Enum("ECircleToSquareMethod");
	// Names and numbers are checked together, so reordering or renumbering the enumerators fails
	// here.
	ExpectEnumerators(Method, {{"SimpleStretching", 0}, {"EllipticalGrid", 1}, {"FGSquircular", 2}});
	EXPECT_EQ(Method->MetaData.Get("BlueprintType"), "true");
}

TEST_F(MathKitTest, ExportsTheConeConstruction)
{
	ExpectExports("MathKit",
		{
			"FCone::FCone()",
			"FCone::StaticStruct()",
			"UEnum* StaticEnum<ECircleToSquareMethod>()",
		});
}
