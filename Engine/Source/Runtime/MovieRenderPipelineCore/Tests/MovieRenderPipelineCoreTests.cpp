#include "ModuleTest.h"

using namespace ReflectionTest;

using MovieRenderPipelineCore = TModuleTest<"MovieRenderPipelineCore">;

TEST_F(MovieRenderPipelineCore, ARenderJobsConfigurationAndItsResult)
{
	EXPECT_EQ(CountPackage("/Script/MovieRenderPipelineCore"), (FPackageCounts{.Classes = 1, .Structures = 1}));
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
	constexpr EPropertyFlags ReadOnly = CPF_BlueprintVisible | CPF_BlueprintReadOnly | CPF_NativeAccessSpecifierPublic;
	ExpectOwnProperties(Output, {
		{"bSuccess", "bool", ReadOnly, "Movie Render Pipeline"},
		{"ShotNames", "TArray<FString>", ReadOnly, "Movie Render Pipeline"},
	});
	FStructValue Result(Output);
	ExpectEmptyOwnValues(Output, Result.Get());
}
