/*
 * Checks what reflection knows of the engine's animation and character classes, of the collision
 * channel enum and of the float range structures. Each test loads the Engine module first and then
 * looks its types up by path, since the lookups depend on those types being registered. The class
 * test runs one table of expected values through a single loop. The value test compares reflected
 * sizes and offsets with sizeof and offsetof of the same C++ structures.
 */
#include "TypeTestSupport.h"

using namespace ReflectionTest;

TEST(AnimationStandIns, AnimationBasesCarryTheFlagsCategoriesAndOuterClassTheirSubclassesInherit)
{
	LoadModule("Engine");
	struct FCase
	{
		const char* Path;
		const char* Super;
		EClassFlags Flags;
		const char* HideCategories;
		// The outer class its objects live within.
		const char* Within = "/Script/CoreUObject.Object";
	};
	const char* const Mesh = "/Script/Engine.SkeletalMeshComponent";
	const FCase Cases[] = {
		{"/Script/Engine.AnimInstance", "/Script/CoreUObject.Object", CLASS_Transient | CLASS_RequiredAPI, "AnimInstance", Mesh},
		{"/Script/Engine.AnimNotify", "/Script/CoreUObject.Object", CLASS_Const | CLASS_CollapseCategories | CLASS_MinimalAPI, "Object"},
		{"/Script/Engine.AnimMontage", "/Script/CoreUObject.Object", CLASS_MinimalAPI, ""},
		{"/Script/Engine.AnimSequence", "/Script/CoreUObject.Object", CLASS_MinimalAPI, ""},
		{"/Script/Engine.SkeletalMesh", "/Script/CoreUObject.Object", CLASS_MinimalAPI, ""},
		{"/Script/Engine.BlendSpace", "/Script/CoreUObject.Object", CLASS_MinimalAPI, ""},
		{"/Script/Engine.CharacterMovementComponent", "/Script/Engine.ActorComponent",
			CLASS_Config | CLASS_DefaultToInstanced | CLASS_RequiredAPI, ""},
		{"/Script/Engine.Character", "/Script/Engine.Pawn", CLASS_Config | CLASS_RequiredAPI, "Navigation"},
		{"/Script/Engine.AnimSingleNodeInstance", "/Script/Engine.AnimInstance", CLASS_Transient | CLASS_RequiredAPI, "AnimInstance", Mesh},
	};
	// Only these flags are compared, so others may change freely. Within the mask the match is
	// exact: a row that does not list CLASS_Abstract also demands that its class lacks it.
	constexpr EClassFlags Checked = CLASS_Transient | CLASS_Const | CLASS_CollapseCategories | CLASS_MinimalAPI | CLASS_RequiredAPI |
		CLASS_Config | CLASS_DefaultToInstanced | CLASS_Abstract;
	for (const FCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Path);
		UClass* Class = Find<UClass>(Case.Path);
		// Ends the whole test on a missing class, since the lines below dereference it; the
		// remaining rows are then not checked.
		ASSERT_TRUE(Class);
		EXPECT_EQ(Class->GetSuperClass()->GetPathName(), Case.Super);
		EXPECT_EQ(UE::ClassFlagNames(Class->ClassFlags & Checked), UE::ClassFlagNames(Case.Flags));
		EXPECT_EQ(Class->GetMetaData("HideCategories"), Case.HideCategories);
		EXPECT_EQ(Class->ClassWithin->GetPathName(), Case.Within);
		// The null outer must be accepted even for AnimInstance, whose ClassWithin is
		// SkeletalMeshComponent.
		EXPECT_TRUE(NewObject<UObject>(nullptr, Class)) << "concrete";
	}
	UClass* Asset = Find<UClass>("/Script/Engine.AnimationAsset");
	ASSERT_TRUE(Asset);
	EXPECT_TRUE(Asset->HasAllClassFlags(CLASS_Abstract | CLASS_RequiredAPI)) << "only its kinds of asset are made";
}

TEST(AnimationStandIns, CollisionChannelsAndFloatRangesAreReflectedValues)
{
	LoadModule("Engine");
	UEnum* Channel = Find<UEnum>("/Script/Engine.ECollisionChannel");
	ASSERT_TRUE(Channel);
	EXPECT_EQ(Channel->CppForm, UEnum::ECppForm::Regular);
	EXPECT_EQ(Channel->GetValueByName("ECC_WorldStatic"), 0);
	EXPECT_EQ(Channel->GetValueByName("ECC_Pawn"), 2);

	UScriptStruct* Range = Find<UScriptStruct>("/Script/CoreUObject.FloatRange");
	UScriptStruct* Bound = Find<UScriptStruct>("/Script/CoreUObject.FloatRangeBound");
	ASSERT_TRUE(Range && Bound);
	EXPECT_EQ(Range->GetPropertiesSize(), int32(sizeof(FFloatRange)));
	// Reflection reaches a field by this offset alone, so a mismatch would make it read or write
	// other bytes of the structure.
	EXPECT_EQ(FindProperty<FStructProperty>(Range, "UpperBound")->GetOffset_ForInternal(), int32(offsetof(FFloatRange, UpperBound)));
	EXPECT_EQ(FindProperty<FStructProperty>(Range, "LowerBound")->Struct, Bound);
	FByteProperty* Type = FindProperty<FByteProperty>(Bound, "Type");
	ASSERT_TRUE(Type);
	EXPECT_EQ(Type->Enum, Find<UEnum>("/Script/CoreUObject.ERangeBoundTypes"));
	// Entries of this enum are looked up with the enum's name in front, unlike the bare ECC_Pawn
	// of the regular enum above.
	EXPECT_EQ(Type->Enum->GetValueByName("ERangeBoundTypes::Open"), int64(ERangeBoundTypes::Open));
	EXPECT_EQ(FindProperty(Bound, "Value")->GetOffset_ForInternal(), int32(offsetof(FFloatRangeBound, Value)));

	// A new range holds every value: both bounds open.
	FStructValue Value(Range);
	// The value was built from the reflected structure, so this view of its memory shows whether
	// that route gives the same result as the C++ default constructor.
	const FFloatRange& Made = *Value.As<FFloatRange>();
	EXPECT_TRUE(Made.LowerBound.IsOpen() && Made.UpperBound.IsOpen());
	EXPECT_EQ(Made, FFloatRange());
	// One differing bound is enough to make ranges unequal: here the upper bound is still open and
	// only the lower one is set.
	EXPECT_FALSE(Made == FFloatRange(FFloatRangeBound::Inclusive(0.0f), FFloatRangeBound::Open()));
}
