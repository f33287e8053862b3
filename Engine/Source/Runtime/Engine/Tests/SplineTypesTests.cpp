// The spline, curve and end-of-play types that game modules name in their declarations.
#include "Components/SplineComponent.h"
#include "Math/InterpCurveFloat.h"
#include "Math/InterpCurveVector.h"
#include "TypeTestSupport.h"

using namespace ReflectionTest;

TEST(SplineTypes, EnumerationsRegisterTheirEntriesUnderTheEngine)
{
	// The lookups by path below depend on this module having registered its types.
	LoadModule("Engine");
	ExpectEnumerators(Find<UEnum>("/Script/Engine.ESplineCoordinateSpace"), {{"Local", 0}, {"World", 1}});
	ExpectEnumerators(Find<UEnum>("/Script/Engine.EEndPlayReason"),
		{{"Destroyed", 0}, {"LevelTransition", 1}, {"EndPlayInEditor", 2}, {"RemovedFromWorld", 3}, {"Quit", 4}});
	const UEnum* Mode = Find<UEnum>("/Script/Engine.EInterpCurveMode");
	ASSERT_TRUE(Mode);
	// Eight entries take indices 0 to 7, so CIM_Unknown at 6 is followed by one more.
	EXPECT_EQ(Mode->NumEnums(), 8);
	EXPECT_EQ(Mode->GetNameByIndex(0), FName("CIM_Linear"));
	EXPECT_EQ(Mode->GetNameByIndex(6), FName("CIM_Unknown"));
}

TEST(SplineTypes, NewCurvesHaveNoPointsAndDoNotLoop)
{
	LoadModule("Engine");
	for (const char* Path : {"/Script/Engine.InterpCurveFloat", "/Script/Engine.InterpCurveVector"})
	{
		// Both curves run through the same checks, so the path is added to a failure message to
		// tell which one failed.
		SCOPED_TRACE(Path);
		const UScriptStruct* Curve = Find<UScriptStruct>(Path);
		ExpectBlueprintStruct(Curve);
		FStructValue Value(Curve);
		const FArrayProperty* Points = FindProperty<FArrayProperty>(Curve, "Points");
		ASSERT_TRUE(Points);
		// The helper works on the array itself, so it is given the address of Points inside the
		// value, not that of the structure.
		EXPECT_EQ(FScriptArrayHelper(Points, Points->ContainerPtrToValuePtr<void>(Value.Get())).Num(), 0);
		EXPECT_FALSE(FindProperty<FBoolProperty>(Curve, "bIsLooped")->GetPropertyValue_InContainer(Value.Get()));
		EXPECT_EQ(*FindProperty(Curve, "LoopKeyOffset")->ContainerPtrToValuePtr<float>(Value.Get()), 0.0f);
	}
	// A point added through reflection starts linear, at zero.
	const UScriptStruct* Vector = Find<UScriptStruct>("/Script/Engine.InterpCurveVector");
	FStructValue Curve(Vector);
	const FArrayProperty* Points = FindProperty<FArrayProperty>(Vector, "Points");
	// The element is added with no C++ type named, so the values checked below are those that
	// reflection alone gives a new point.
	FScriptArrayHelper(Points, Points->ContainerPtrToValuePtr<void>(Curve.Get())).AddValue();
	// This is a typed view of the same memory; index 0 exists only because of the AddValue above.
	const FInterpCurvePointVector& Point = Curve.As<FInterpCurveVector>()->Points[0];
	EXPECT_EQ(Point.InVal, 0.0f);
	EXPECT_EQ(Point.OutVal, FVector(0, 0, 0));
	EXPECT_EQ(Point.LeaveTangent, FVector(0, 0, 0));
	EXPECT_EQ(Point.InterpMode, CIM_Linear);
	// The mode is stored as a byte property, and its Enum pointer is what ties the number to the
	// registered entries. This looks at the float point, while the values above came from the
	// vector one.
	EXPECT_EQ(CastField<FByteProperty>(FindProperty(Find<UScriptStruct>("/Script/Engine.InterpCurvePointFloat"), "InterpMode"))->Enum,
		Find<UEnum>("/Script/Engine.EInterpCurveMode"));
}

TEST(SplineTypes, SplineMetadataIsAnAbstractBaseThatPlainSplinesDoNotHold)
{
	LoadModule("Engine");
	UClass* Metadata = Find<UClass>("/Script/Engine.SplineMetadata");
	ASSERT_TRUE(Metadata);
	EXPECT_EQ(Metadata->GetSuperClass(), UObject::StaticClass());
	EXPECT_TRUE(Metadata->HasAllClassFlags(CLASS_Abstract | CLASS_RequiredAPI));
	// Null here means that the class declares no property of its own.
	EXPECT_EQ(Metadata->ChildProperties, nullptr);

	UObject* Spline = NewObject<UObject>(nullptr, Find<UClass>("/Script/Engine.SplineComponent"));
	ASSERT_TRUE(Spline);
	// The cast from UObject holds because the object was made from the reflected SplineComponent
	// class.
	EXPECT_EQ(static_cast<USplineComponent*>(Spline)->GetSplinePointsMetadata(), nullptr);
	Spline->ConditionalBeginDestroy();
}
