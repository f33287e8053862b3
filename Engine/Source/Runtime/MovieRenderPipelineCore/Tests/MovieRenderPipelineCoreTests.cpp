/*
 * Checks the types that describe a render job: its configuration, its result and the base of its
 * settings. The configuration and the result are made directly from their reflected types. The
 * setting base is abstract, so its defaults are read by reflection and its virtual answers through
 * a script class derived from it.
 */
#include "ModuleTest.h"
#include "MoviePipelineSetting.h"

using namespace ReflectionTest;

using MovieRenderPipelineCore = TModuleTest<"MovieRenderPipelineCore">;

TEST_F(MovieRenderPipelineCore, ARenderJobsConfigurationAndItsResult)
{
	// The two classes are the configuration and the setting base; the structure is the job's
	// result.
	EXPECT_EQ(CountPackage("/Script/MovieRenderPipelineCore"), (FPackageCounts{.Classes = 2, .Structures = 1}));
	IModuleInterface* Module = FModuleManager::Get().GetModule("MovieRenderPipelineCore");
	ASSERT_TRUE(Module);
	EXPECT_FALSE(Module->IsGameModule()) << "an engine module";

	UClass* Config = Types().Class("MoviePipelinePrimaryConfig");
	EXPECT_EQ(Config->GetSuperClass(), UObject::StaticClass());
	EXPECT_TRUE(Config->HasAllClassFlags(CLASS_Native | CLASS_RequiredAPI));
	ASSERT_TRUE(NewObject<UObject>(nullptr, Config));

	// A result says whether the job succeeded and lists the shots it rendered; a new one lists none.
	UScriptStruct* Output = Types().Struct("MoviePipelineOutputData");
	ExpectBlueprintStruct(Output);
	ExpectOwnProperties(Output,
		{
			{"bSuccess", "bool", BlueprintReadOnly | PublicMember, "Movie Render Pipeline"},
			{"ShotNames", "TArray<FString>", BlueprintReadOnly | PublicMember, "Movie Render Pipeline"},
		});
	FStructValue Result(Output);
	// For a new result this means bSuccess is false and ShotNames has no entries.
	ExpectEmptyOwnValues(Output, Result.Get());
}

// Settings are content's to define; the base answers for those that say nothing.
TEST_F(MovieRenderPipelineCore, SettingsAreEnabledJobWideSettingsUnlessTheySayOtherwise)
{
	UClass* Setting = Types().Class("MoviePipelineSetting");
	EXPECT_EQ(Setting->GetSuperClass(), UObject::StaticClass());
	EXPECT_TRUE(Setting->HasAllClassFlags(CLASS_Abstract | CLASS_RequiredAPI));
	EXPECT_EQ(Setting->GetMetaData("IsBlueprintBase").View(), "true");
	ExpectOwnProperties(Setting, {{"bEnabled", "bool", ProtectedMember, ""}});
	// The member has no initializer in its declaration, so this true comes from the constructor.
	ExpectDefaults(Setting, {{"bEnabled", "true"}});

	// An abstract class cannot be instantiated, so a class is derived from it to stand for content
	// that overrides nothing.
	UClass* Content = MakeScriptClass(Setting);
	// The cast to the setting type holds because Content derives from Setting.
	const UMoviePipelineSetting* Made = static_cast<const UMoviePipelineSetting*>(NewObject<UObject>(nullptr, Content));
	EXPECT_TRUE(Made->IsValidOnPrimary());
	EXPECT_FALSE(Made->IsValidOnShots());
	EXPECT_TRUE(Made->CanBeDisabled());
	EXPECT_EQ(Made->GetCategoryText().ToString(), "Settings");
	// The expected name is that of the derived class, not of the base that implements the method.
	EXPECT_EQ(Made->GetDisplayText().ToString(), Content->GetName());
	EXPECT_TRUE(Made->GetFooterText().IsEmpty());
}
