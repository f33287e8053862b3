/*
 * Checks the registered shape of the abstract setting class, then the answers its native functions
 * give when a derived class overrides nothing.
 */
#include "ModuleTest.h"
#include "MoviePipelineSetting.h"

using namespace ReflectionTest;

using MovieRenderPipelineCoreTest = TModuleTest<"MovieRenderPipelineCore">;

// Settings are content's to define; the base answers for those that say nothing.
TEST_F(MovieRenderPipelineCoreTest, SettingsAreEnabledJobWideSettingsUnlessTheySayOtherwise)
{
	EXPECT_EQ(CountPackage("/Script/MovieRenderPipelineCore"), (FPackageCounts{.Classes = 1}));
	UClass* Setting = Types().Class("MoviePipelineSetting");
	EXPECT_EQ(Setting->GetSuperClass(), UObject::StaticClass());
	EXPECT_TRUE(Setting->HasAllClassFlags(CLASS_Abstract | CLASS_RequiredAPI));
	EXPECT_EQ(Setting->GetMetaData("IsBlueprintBase").View(), "true");
	ExpectOwnProperties(Setting, {{"bEnabled", "bool", CPF_NativeAccessSpecifierProtected, ""}});
	ExpectDefaults(Setting, {{"bEnabled", "true"}});

	// The base is abstract and cannot be instanced, so a class derived from it at run time stands
	// in for content.
	UClass* Content = MakeScriptClass(Setting);
	const UMoviePipelineSetting* Made = static_cast<const UMoviePipelineSetting*>(NewObject<UObject>(nullptr, Content));
	EXPECT_TRUE(Made->IsValidOnPrimary());
	EXPECT_FALSE(Made->IsValidOnShots());
	EXPECT_TRUE(Made->CanBeDisabled());
	EXPECT_EQ(Made->GetCategoryText().ToString(), "Settings");
	// The display text falls back to the name of the object's own class, here the derived one, not
	// MoviePipelineSetting.
	EXPECT_EQ(Made->GetDisplayText().ToString(), Content->GetName());
	EXPECT_TRUE(Made->GetFooterText().IsEmpty());
}
