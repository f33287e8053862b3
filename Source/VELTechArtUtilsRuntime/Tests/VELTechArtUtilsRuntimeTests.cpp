/*
 * Checks the module's reflected types, their defaults and its exports. Types are found by
 * registered name through the fixture's helpers; FSplineData is also used as a C++ type, which is
 * why its header is included.
 */
#include "ModuleTest.h"
#include "SplineData.h"

using namespace ReflectionTest;

class VELTechArtUtilsRuntimeTest : public TModuleTest<"VELTechArtUtilsRuntime">
{
protected:
	static UClass* MeshComponent() { return Types().Class("SplineHdaMeshComponent"); }
	static UScriptStruct* ParamValue() { return Types().Struct("HdaParamValue"); }
	static UScriptStruct* SplineData() { return Types().Struct("SplineData"); }
};

TEST_F(VELTechArtUtilsRuntimeTest, RegistersAPlainStaticMeshComponentUnderItsOwnName)
{
	ExpectGameModule("VELTechArtUtilsRuntime", {.Classes = 1, .Structures = 2, .Enumerations = 1});
	UClass* Component = MeshComponent();
	ExpectExportedBlueprintClass(Component, "/Script/Engine.StaticMeshComponent");
	EXPECT_EQ(Component->ChildProperties, nullptr);
	EXPECT_EQ(Component->Children, nullptr);
	// The header asks for neither flag, so both must come down from the engine's component
	// classes.
	EXPECT_TRUE(Component->HasAllClassFlags(CLASS_EditInlineNew | CLASS_DefaultToInstanced));
	EXPECT_TRUE(Component->HasMetaData("BlueprintSpawnableComponent"));
	// Inherited likewise, since the header hides no categories. The list is separated by spaces,
	// so this is four entries, one of them the nested Components|Activation.
	EXPECT_EQ(Component->GetMetaData("HideCategories"), "Object Activation Components|Activation Trigger");

	UObject* Instance = NewObject<UObject>(nullptr, Component);
	EXPECT_TRUE(Instance->IsA(Types("Engine").Class("StaticMeshComponent")));
	// Starts destruction now instead of leaving the component to a later garbage collection.
	Instance->ConditionalBeginDestroy();
}

TEST_F(VELTechArtUtilsRuntimeTest, ParameterTypesAreTheFourValueKinds)
{
	// Name and number are both checked, so swapping the values of Int and Bool fails even though
	// four kinds remain.
	ExpectEnumerators(Types().Enum("EHdaParamType"), {{"Float", 0}, {"Int", 1}, {"Bool", 2}, {"String", 3}});
	ExpectBlueprintStruct(ParamValue());
	ExpectOwnProperties(ParamValue(),
		{
			{"Name", "FName", EditAnywhereBlueprintReadWrite | PublicMember, "HdaParamValue"},
			{"Type", "EHdaParamType", EditAnywhereBlueprintReadWrite | PublicMember, "HdaParamValue"},
			{"FloatValue", "float", EditAnywhereBlueprintReadWrite | PublicMember, "HdaParamValue"},
			{"IntValue", "int32", EditAnywhereBlueprintReadWrite | PublicMember, "HdaParamValue"},
			{"BoolValue", "bool", EditAnywhereBlueprintReadWrite | PublicMember, "HdaParamValue"},
			{"StringValue", "FString", EditAnywhereBlueprintReadWrite | PublicMember, "HdaParamValue"},
		});
	ExpectBlueprintStruct(SplineData());
	ExpectOwnProperties(SplineData(),
		{
			{"Points", "TArray<FTransform>", EditAnywhereBlueprintReadWrite | PublicMember, "SplineData"},
			{"RelativeTransform", "FTransform", EditAnywhereBlueprintReadWrite | PublicMember, "SplineData"},
		});
}

TEST_F(VELTechArtUtilsRuntimeTest, NewInputsAreAFloatParameterAndAnEmptyIdentitySpline)
{
	ExpectDefaults(ParamValue(),
		{
			{"Name", R"("None")"},
			{"Type", R"("Float")"},
			{"FloatValue", "0.0"},
			{"IntValue", "0"},
			{"BoolValue", "false"},
			{"StringValue", R"("")"},
		});

	// RelativeTransform is left out of the text comparison and checked below as a transform, where
	// Equals allows for small rounding differences.
	ExpectDefaults(SplineData(), {{"Points", "[]"}});
	FStructValue Spline(SplineData());
	EXPECT_TRUE(Spline.As<FSplineData>()->RelativeTransform.Equals(FTransform::Identity()));
}

TEST_F(VELTechArtUtilsRuntimeTest, ExportsItsTypes)
{
	// Both structures carry the export macro as a whole, so their constructors are exported
	// without a marking of their own.
	ExpectExports("VELTechArtUtilsRuntime",
		{
			"USplineHdaMeshComponent::USplineHdaMeshComponent()",
			"USplineHdaMeshComponent::GetPrivateStaticClass()",
			"FHdaParamValue::FHdaParamValue()",
			"FHdaParamValue::StaticStruct()",
			"FSplineData::FSplineData()",
			"FSplineData::StaticStruct()",
			"UEnum* StaticEnum<EHdaParamType>()",
		});
}
