#include "HdaParamValue.h"
#include "SplineData.h"
#include "TypeTestSupport.h"

using namespace ReflectionTest;

namespace
{
	constexpr EPropertyFlags EditableInBlueprints = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic;
}

class VELTechArtUtilsRuntimeTest : public ::testing::Test
{
protected:
	void SetUp() override { LoadModule("VELTechArtUtilsRuntime"); }

	static UClass* MeshComponent() { return Find<UClass>("/Script/VELTechArtUtilsRuntime.SplineHdaMeshComponent"); }
	static UScriptStruct* ParamValue() { return Find<UScriptStruct>("/Script/VELTechArtUtilsRuntime.HdaParamValue"); }
	static UScriptStruct* SplineData() { return Find<UScriptStruct>("/Script/VELTechArtUtilsRuntime.SplineData"); }
};

TEST_F(VELTechArtUtilsRuntimeTest, RegistersAPlainStaticMeshComponentUnderItsOwnName)
{
	ExpectGameModule("VELTechArtUtilsRuntime", {.Classes = 1, .Structures = 2, .Enumerations = 1});
	UClass* Component = MeshComponent();
	ExpectExportedBlueprintClass(Component, "/Script/Engine.StaticMeshComponent");
	EXPECT_EQ(Component->ChildProperties, nullptr);
	EXPECT_EQ(Component->Children, nullptr);
	EXPECT_TRUE(Component->HasAllClassFlags(CLASS_EditInlineNew | CLASS_DefaultToInstanced));
	EXPECT_TRUE(Component->HasMetaData("BlueprintSpawnableComponent"));
	EXPECT_EQ(Component->GetMetaData("HideCategories"), "Object Activation Components|Activation Trigger");

	UObject* Instance = NewObject<UObject>(nullptr, Component);
	ASSERT_TRUE(Instance);
	EXPECT_TRUE(Instance->IsA(Find<UClass>("/Script/Engine.StaticMeshComponent")));
	Instance->ConditionalBeginDestroy();
}

TEST_F(VELTechArtUtilsRuntimeTest, ParameterTypesAreTheFourValueKinds)
{
	ExpectEnumerators(Find<UEnum>("/Script/VELTechArtUtilsRuntime.EHdaParamType"), {{"Float", 0}, {"Int", 1}, {"Bool", 2}, {"String", 3}});
	ExpectBlueprintStruct(ParamValue());
	ExpectOwnProperties(ParamValue(), {
		{"Name", "FName", EditableInBlueprints, "HdaParamValue"},
		{"Type", "EHdaParamType", EditableInBlueprints, "HdaParamValue"},
		{"FloatValue", "float", EditableInBlueprints, "HdaParamValue"},
		{"IntValue", "int32", EditableInBlueprints, "HdaParamValue"},
		{"BoolValue", "bool", EditableInBlueprints, "HdaParamValue"},
		{"StringValue", "FString", EditableInBlueprints, "HdaParamValue"},
	});
	ExpectBlueprintStruct(SplineData());
	ExpectOwnProperties(SplineData(), {
		{"Points", "TArray<FTransform>", EditableInBlueprints, "SplineData"},
		{"RelativeTransform", "FTransform", EditableInBlueprints, "SplineData"},
	});
}

TEST_F(VELTechArtUtilsRuntimeTest, NewInputsAreAFloatParameterAndAnEmptyIdentitySpline)
{
	FStructValue Param(ParamValue());
	const FHdaParamValue& Value = *Param.As<FHdaParamValue>();
	EXPECT_TRUE(Value.Name.IsNone());
	EXPECT_EQ(Value.Type, EHdaParamType::Float);
	EXPECT_EQ(Value.FloatValue, 0.0f);
	EXPECT_EQ(Value.IntValue, 0);
	EXPECT_FALSE(Value.BoolValue);
	EXPECT_TRUE(Value.StringValue.IsEmpty());

	FStructValue Spline(SplineData());
	EXPECT_EQ(Spline.As<FSplineData>()->Points.Num(), 0);
	EXPECT_TRUE(Spline.As<FSplineData>()->RelativeTransform.Equals(FTransform::Identity()));
}

TEST_F(VELTechArtUtilsRuntimeTest, ExportsItsTypes)
{
	ExpectExports("VELTechArtUtilsRuntime", {
		{"_ZN23USplineHdaMeshComponentC1Ev", "USplineHdaMeshComponent::USplineHdaMeshComponent()"},
		{"_ZN23USplineHdaMeshComponent21GetPrivateStaticClassEv", "USplineHdaMeshComponent::GetPrivateStaticClass()"},
		{"_ZN14FHdaParamValueC1Ev", "FHdaParamValue::FHdaParamValue()"},
		{"_ZN14FHdaParamValue12StaticStructEv", "FHdaParamValue::StaticStruct()"},
		{"_ZN11FSplineDataC1Ev", "FSplineData::FSplineData()"},
		{"_ZN11FSplineData12StaticStructEv", "FSplineData::StaticStruct()"},
		{"_Z10StaticEnumI13EHdaParamTypeEP5UEnumv", "UEnum* StaticEnum<EHdaParamType>()"},
	});
}
