/*
 * Checks that MediaAssets registers exactly one class, an abstract Blueprint type directly under
 * UObject.
 */
#include "ModuleTest.h"

using namespace ReflectionTest;

using MediaAssets = TModuleTest<"MediaAssets">;

TEST_F(MediaAssets, MediaSourcesAreAbstractBlueprintTypes)
{
	EXPECT_EQ(CountPackage("/Script/MediaAssets"), (FPackageCounts{.Classes = 1}));
	UClass* Source = Types().Class("MediaSource");
	EXPECT_EQ(Source->GetSuperClass(), UObject::StaticClass());
	// All three flags must be set together; one missing fails the check.
	EXPECT_TRUE(Source->HasAllClassFlags(CLASS_Abstract | CLASS_Native | CLASS_RequiredAPI));
	EXPECT_EQ(Source->GetMetaData("BlueprintType").View(), "true");
}
