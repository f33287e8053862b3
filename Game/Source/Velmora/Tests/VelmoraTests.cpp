/*
 * Checks the Velmora module in two ways: through the reflection data of its registered types, and
 * through the symbol names it exports to other modules.
 */
#include "ModuleTest.h"

using namespace ReflectionTest;

using VelmoraTest = TModuleTest<"Velmora">;

TEST_F(VelmoraTest, RegistersThePlayerClassesThatOtherModulesReferTo)
{
	struct FClassCase
	{
		const char* Name;
		const char* Super;
		EClassFlags Flags; // among DefaultToInstanced and EditInlineNew
		const char* Config;
	};
	const FClassCase Cases[] = {
		{"VELPlayer", "/Script/Engine.Pawn", CLASS_None, "Game"},
		{"Survivor", "/Script/Velmora.VELPlayer", CLASS_None, "Game"},
		{"Killer", "/Script/Velmora.VELPlayer", CLASS_None, "Game"},
		{"VELPlayerController", "/Script/Engine.PlayerController", CLASS_None, "Game"},
		{"CustomizedSkeletalMesh", "/Script/Engine.SkeletalMeshComponent", CLASS_DefaultToInstanced | CLASS_EditInlineNew, "Engine"},
	};
	for (const FClassCase& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UClass* Class = Types().Class(Case.Name);
		// The assertion ends the test on a null superclass, before the next line dereferences it.
		ASSERT_TRUE(Class->GetSuperClass());
		EXPECT_EQ(Class->GetSuperClass()->GetPathName().View(), Case.Super);
		EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Native | CLASS_RequiredAPI));
		EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Abstract));
		// The mask drops all other flags, so the first four classes must have neither of these two
		// and the mesh component must have both.
		EXPECT_EQ(Class->ClassFlags & (CLASS_DefaultToInstanced | CLASS_EditInlineNew), Case.Flags);
		EXPECT_EQ(Class->ClassConfigName, FName(Case.Config));
		EXPECT_EQ(Class->GetMetaData("IsBlueprintBase").View(), "true");
		// Passing false asks for the default object without creating it, so this holds only if one
		// already exists.
		EXPECT_TRUE(Class->GetDefaultObject(false));
	}
	// Interfaces are counted apart from the 43 classes. Adding or removing a reflected type in the
	// module changes these totals.
	EXPECT_EQ(CountPackage("/Script/Velmora"), (FPackageCounts{.Classes = 43, .Structures = 5, .Enumerations = 4, .Interfaces = 5}));
}

TEST_F(VelmoraTest, ExportsTheRegistrationAccessorsThatOtherModulesImport)
{
	ExpectExports("Velmora",
		{
			"Z_Construct_UClass_AVELPlayer_NoRegister()",
			"Z_Construct_UClass_ASurvivor_NoRegister()",
			"Z_Construct_UClass_AKiller_NoRegister()",
			"Z_Construct_UClass_UCustomizedSkeletalMesh_NoRegister()",
			"Z_Construct_UClass_AVELPlayerController_NoRegister()",
			"AVELPlayer::AVELPlayer()",
		});
}
