// The survivor S35's three perks and the status effect of the second, checked through the registry.
#include "ModuleTest.h"

using namespace ReflectionTest;

using CharS35Test = TModuleTest<"CharS35">;

// Each row of the table pairs a class with its parent and with whether it can be created inline in
// an editor property. The loop then holds the four classes to one shared set of flags and
// metadata.
TEST_F(CharS35Test, RegistersThreePerksAndAnEffectFoundByTheirNames)
{
	// Four classes are three perks plus one effect, so a class added to the module must change
	// this count, the table and the order list at the end of the test.
	ExpectGameModule("CharS35", {.Classes = 4});
	const struct
	{
		const char* Name;
		const char* Super;
		bool bEditInlineNew;
	} Cases[] = {
		{"S35P01", "/Script/Velmora.Perk", false},
		{"S35P02", "/Script/Velmora.Perk", false},
		{"S35P02Effect", "/Script/Velmora.StatusEffect", true},
		{"S35P03", "/Script/VELCompetence.PlayersInRangePerk", false},
	};
	for (const auto& Case : Cases)
	{
		// The trace adds the class name to a failure message, since the loop runs the same checks
		// for each row.
		SCOPED_TRACE(Case.Name);
		UClass* Class = Types().Class(Case.Name);
		EXPECT_EQ(Class->GetSuperClass()->GetPathName().View(), Case.Super);
		// CLASS_DefaultToInstanced makes a property that points to such an object an instanced
		// reference by default.
		EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Native | CLASS_DefaultToInstanced));
		EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Abstract | CLASS_RequiredAPI));
		// Compared with the row and not just expected, so the test fails both when the effect
		// loses the flag and when a perk gains it.
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_EditInlineNew), Case.bEditInlineNew);
		EXPECT_TRUE(Class->HasMetaData("BlueprintSpawnableComponent"));
		EXPECT_EQ(Class->GetMetaData("IsBlueprintBase").View(), "true");
		EXPECT_EQ(Class->ClassConfigName, FName("Engine"));
	}
	// The effect declares no property of its own; whatever data it has is inherited.
	EXPECT_EQ(Types().Class("S35P02Effect")->ChildProperties, nullptr);

	// The package holds its classes in the order the module registers them.
	std::vector<std::string> Registered;
	// The walk starts from the outer of one class, which is the module's package. A package also
	// holds objects that are not classes, such as class default objects, so the lambda keeps just
	// the UClass ones.
	ForEachObjectWithOuter(Types().Class("S35P01")->GetOuter(), [&Registered](UObject* Object) {
		if (Object->IsA(UClass::StaticClass())) Registered.emplace_back(Object->GetName().View());
	});
	// The comparison is by order as well as by content: the effect comes before the second perk,
	// though it is listed after it in the table above.
	EXPECT_EQ(Registered, (std::vector<std::string>{"S35P01", "S35P02Effect", "S35P02", "S35P03"}));
}

// Checks the first two perks in three passes: the flags and metadata of their properties, the
// values in their default objects, and the functions that read those values.
TEST_F(CharS35Test, PerksHoldOneValuePerLevelAndTheirDefaults)
{
	UClass* P01 = Types().Class("S35P01");
	UClass* P02 = Types().Class("S35P02");
	ExpectPropertyFlags(P01,
		{{"_fastVaultsTimeSeconds", EditAnywhere | PrivateMember},
			{"_cooldownDurationSeconds", EditAnywhereBlueprintReadWrite | PrivateMember}});
	ExpectPropertyFlags(P02,
		{
			{"_hasteEffectDurationSeconds", EditAnywhere | PrivateMember},
			{"_hasteEffectMovementSpeedIncrease", EditAnywhereBlueprintReadWrite | PrivateMember},
			{"_hasteEffectClass", EditAnywhereBlueprintReadWrite | PrivateMember},
			{"_survivorBuffs", EditInstanceOnlyBlueprintReadWriteTransient | InstancedContainer | PrivateMember},
			// The buffs are owned; the players that key them only find them.
			{"_survivorBuffs.key", CPF_Edit},
			{"_survivorBuffs.value", CPF_Edit | Instanced},
		});
	for (UClass* Class : {P01, P02})
	{
		// The false argument leaves inherited properties out, so the category is compared just for
		// what each perk declares itself.
		for (TFieldIterator<FProperty> It(Class, false); It; ++It)
		{
			EXPECT_EQ(It->GetMetaData("Category"), *Class->GetName()) << *It->GetName();
			// The two sides must agree: a private property that Blueprints can see carries
			// AllowPrivateAccess, and one that they cannot see does not.
			EXPECT_EQ(It->HasMetaData("AllowPrivateAccess"), It->HasAnyPropertyFlags(CPF_BlueprintVisible)) << *It->GetName();
		}
	}
	const FProperty* FastVaults = FindProperty(P01, "_fastVaultsTimeSeconds");
	const FProperty* Durations = FindProperty(P02, "_hasteEffectDurationSeconds");
	for (const FProperty* Levels : {FastVaults, Durations})
	{
		// A property that is not found ends the test here, before the default values below are
		// read through its pointer.
		ASSERT_TRUE(Levels);
		// A fixed array is one property with a dimension of 3, not a container property, so its
		// three floats lie side by side inside the object.
		EXPECT_EQ(Levels->ArrayDim, 3);
		// Bits outside DeclaredPropertyFlags are masked off, so they cannot make the comparison
		// fail.
		EXPECT_EQ(Levels->PropertyFlags & DeclaredPropertyFlags, EditAnywhere | PrivateMember);
		EXPECT_FALSE(Levels->HasMetaData("AllowPrivateAccess"));
	}
	// The pointer leads to the first element in the class default object, and adding 3 gives the
	// end of the range. The array thus reads 4, 5 and 6 seconds for the first perk, and 45, 60 and
	// 75 for the second.
	const float* Vaults = FastVaults->ContainerPtrToValuePtr<float>(P01->GetDefaultObject());
	EXPECT_EQ(std::vector<float>(Vaults, Vaults + 3), (std::vector<float>{4.0f, 5.0f, 6.0f}));
	const float* Haste = Durations->ContainerPtrToValuePtr<float>(P02->GetDefaultObject());
	EXPECT_EQ(std::vector<float>(Haste, Haste + 3), (std::vector<float>{45.0f, 60.0f, 75.0f}));
	ExpectDefaults(P01, {{"_cooldownDurationSeconds", "45.0"}});
	ExpectDefaults(P02, {{"_hasteEffectMovementSpeedIncrease", "0.05"}, {"_hasteEffectClass", "null"}, {"_survivorBuffs", "[]"}});

	// Despite the AtLevel in their names, neither function takes a level: the single parameter
	// listed is the return value.
	ExpectFunction(
		P01, {"GetFastVaultsTimeSecondsAtLevel", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "float", ReturnParam}}});
	ExpectFunction(
		P02, {"GetHasteEffectDurationAtLevel", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "float", ReturnParam}}});
}

// Covers the one S35 perk that replicates a property of its own, and where that property falls
// after the inherited ones.
TEST_F(CharS35Test, TheThirdPerkReplicatesItsOwnersEffectAfterTheEighteenOfPerks)
{
	UClass* P03 = Types().Class("S35P03");
	ExpectOwnProperties(P03,
		{
			{"_isStatusEffectActiveOnOwningSurvivor", "bool", EditAnywhereBlueprintReadWrite | Replicated | PrivateMember, "S35P03", true},
			{"_hasteEffectClass", "TSubclassOf<UStatusEffect>", EditAnywhereBlueprintReadWrite | PrivateMember, "S35P03", true},
			{"_ownerEffectClass", "TSubclassOf<UStatusEffect>", EditAnywhereBlueprintReadWrite | PrivateMember, "S35P03", true},
			{"_authority_playerStatusEffectsMap", "TMap<TWeakObjectPtr<ASurvivor>, UStatusEffect*>",
				EditInstanceOnlyTransient | PrivateMember, "S35P03"},
			{"_authority_healedSurvivorAffected", "ASurvivor*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, "S35P03",
				true},
			{"_authority_ownerStatusEffect", "UStatusEffect*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, "S35P03", true},
		});
	ExpectDefaults(P03,
		{{"_isStatusEffectActiveOnOwningSurvivor", "false"}, {"_authority_playerStatusEffectsMap", "[]"},
			{"_authority_healedSurvivorAffected", "null"}, {"_authority_ownerStatusEffect", "null"}});
	// The map is checked in parts: the container and its values are instanced, while the weak
	// survivor keys are merely editable and own nothing.
	ExpectPropertyFlags(P03,
		{
			{"_authority_playerStatusEffectsMap", EditInstanceOnlyTransient | InstancedContainer | PrivateMember},
			{"_authority_playerStatusEffectsMap.key", CPF_Edit},
			{"_authority_playerStatusEffectsMap.value", CPF_Edit | Instanced},
		});
	EXPECT_TRUE(FindProperty(P03, "_authority_ownerStatusEffect")->HasAllPropertyFlags(CPF_InstancedReference));

	ExpectReplicated(P03, {{"_isStatusEffectActiveOnOwningSurvivor", "OnRep_IsStatusEffectActiveOnOwningSurvivor"}});
	// Replication indices start at 0 and run on from the parent classes. The 18 inherited entries
	// take 0 to 17, so the first property added here gets 18.
	EXPECT_EQ(FindProperty(P03, "_isStatusEffectActiveOnOwningSurvivor")->RepIndex, 18);
	ExpectFunction(P03, {"OnRep_IsStatusEffectActiveOnOwningSurvivor", BlueprintCallable | FUNC_Private, {}});
	// ClassReps counts inherited entries too, so exactly 18 means that these two perks add none. A
	// new replicated property in a base class shifts both this count and the index above.
	for (const char* Name : {"S35P01", "S35P02"}) EXPECT_EQ(Types().Class(Name)->ClassReps.Num(), 18) << Name;
}
