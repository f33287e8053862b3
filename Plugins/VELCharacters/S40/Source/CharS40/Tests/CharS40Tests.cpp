// The survivor S40's two perks and debugging component, checked through the registry.
#include "ModuleTest.h"

using namespace ReflectionTest;

using CharS40Test = TModuleTest<"CharS40">;

// Runs one set of checks over the module's three classes, which differ in their parent and in
// whether the whole class is exported.
TEST_F(CharS40Test, RegistersTwoPerksAndACheatComponentFoundByTheirNames)
{
	ExpectGameModule("CharS40", {.Classes = 3});
	const struct
	{
		const char* Name;
		const char* Super;
		// True where the header puts CHARS40_API on the class itself. The other two classes put it
		// on the constructor alone, which does not set CLASS_RequiredAPI.
		bool bExported;
	} Cases[] = {
		{"S40CheatComponent", "/Script/Engine.ActorComponent", false},
		{"S40P01", "/Script/Velmora.Perk", true},
		{"S40P02", "/Script/Velmora.Perk", false},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UClass* Class = Types().Class(Case.Name);
		EXPECT_EQ(Class->GetSuperClass()->GetPathName().View(), Case.Super);
		EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Native | CLASS_DefaultToInstanced));
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_RequiredAPI), Case.bExported);
		EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Abstract | CLASS_EditInlineNew));
		EXPECT_TRUE(Class->HasMetaData("BlueprintSpawnableComponent"));
		EXPECT_EQ(Class->GetMetaData("IsBlueprintBase").View(), "true");
		// Children links the functions of a class, so null means that it declares no UFUNCTION.
		// Properties hang on a separate list, ChildProperties.
		EXPECT_EQ(Class->Children, nullptr) << "no function";
	}
	for (const char* Name : {"S40CheatComponent", "S40P02"}) EXPECT_EQ(Types().Class(Name)->ChildProperties, nullptr) << Name;
	// The count includes inherited entries, so it changes when a base class gains or loses a
	// replicated property.
	EXPECT_EQ(Types().Class("S40P01")->ClassReps.Num(), 18) << "nothing replicated of its own";
}

TEST_F(CharS40Test, TheFirstPerkHoldsItsEffectsPercentagesAndACooldownPerLevel)
{
	UClass* P01 = Types().Class("S40P01");
	const FProperty* Cooldowns = FindProperty(P01, "_cooldownTriggerTime");
	// Stops the test if the property is missing, since the lines below dereference it.
	ASSERT_TRUE(Cooldowns);
	EXPECT_EQ(Cooldowns->ArrayDim, 3);
	EXPECT_EQ(Cooldowns->PropertyFlags & DeclaredPropertyFlags, EditAnywhere | PrivateMember) << "out of Blueprints' reach";
	// Reads the three floats straight from the class default object, where the constructor left
	// them at zero; the range ends one past the third.
	const float* Levels = Cooldowns->ContainerPtrToValuePtr<float>(P01->GetDefaultObject());
	EXPECT_EQ(std::vector<float>(Levels, Levels + 3), (std::vector<float>{0.0f, 0.0f, 0.0f}));

	ExpectPropertyFlags(P01,
		{
			{"_S40P01HasteEffectClass", EditAnywhereBlueprintReadWrite | PrivateMember},
			{"_hinderedEffectClass", EditAnywhereBlueprintReadWrite | PrivateMember},
			{"_S40P01HasteEffect", EditInstanceOnlyBlueprintReadWriteTransient | Instanced | PrivateMember},
			{"_hasteEffectPercent", EditAnywhereBlueprintReadWrite | PrivateMember},
			{"_hinderedEffectTime", EditAnywhereBlueprintReadWrite | PrivateMember},
			{"_hinderedEffectPercent", EditAnywhereBlueprintReadWrite | PrivateMember},
			{"_cooldownTriggerTime", EditAnywhere | PrivateMember},
		});
	// The two effect classes and the effect pointer are not set by the constructor. They come out
	// null because a new object's memory starts zeroed.
	ExpectDefaults(P01,
		{{"_S40P01HasteEffectClass", "null"}, {"_hinderedEffectClass", "null"}, {"_S40P01HasteEffect", "null"},
			{"_hasteEffectPercent", "0.1"}, {"_hinderedEffectTime", "2.0"}, {"_hinderedEffectPercent", "0.5"}});

	// The first perk exports all its members through its class macro, the cheat component just its
	// marked constructor. The second perk is represented by the function that other modules link
	// to when they refer to its class.
	ExpectExports("CharS40",
		{
			"US40P01::US40P01()",
			"US40P01::StaticClass()",
			"US40CheatComponent::US40CheatComponent()",
			"Z_Construct_UClass_US40P02_NoRegister()",
		});
}
