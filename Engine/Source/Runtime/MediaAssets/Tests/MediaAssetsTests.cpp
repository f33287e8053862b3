#include "TypeTestSupport.h"

using namespace ReflectionTest;

TEST(MediaAssets, MediaSourcesAreAbstractBlueprintTypes)
{
	LoadModule("MediaAssets");
	EXPECT_EQ(CountPackage("/Script/MediaAssets"), (FPackageCounts{.Classes = 1}));
	UClass* Source = Find<UClass>("/Script/MediaAssets.MediaSource");
	ASSERT_TRUE(Source);
	EXPECT_EQ(Source->GetSuperClass(), UObject::StaticClass());
	EXPECT_TRUE(Source->HasAllClassFlags(CLASS_Abstract | CLASS_Native | CLASS_RequiredAPI));
	EXPECT_EQ(Source->GetMetaData("BlueprintType").View(), "true");
}
