#include "TypeTestSupport.h"

using namespace ReflectionTest;

TEST(UMG, WidgetsStartVisible)
{
	LoadModule("UMG");
	EXPECT_EQ(CountPackage("/Script/UMG"), (FPackageCounts{.Classes = 2, .Enumerations = 1}));
	ExpectEnumerators(Find<UEnum>("/Script/UMG.ESlateVisibility"),
		{{"Visible", 0}, {"Collapsed", 1}, {"Hidden", 2}, {"HitTestInvisible", 3}, {"SelfHitTestInvisible", 4}});

	UClass* Widget = Find<UClass>("/Script/UMG.Widget");
	ASSERT_TRUE(Widget);
	EXPECT_TRUE(Widget->HasAllClassFlags(CLASS_Abstract | CLASS_RequiredAPI));
	ExpectOwnProperties(Widget, {{"Visibility", "ESlateVisibility", CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic, "Behavior"}});
	EXPECT_EQ(*FindProperty<FEnumProperty>(Widget, "Visibility")->ContainerPtrToValuePtr<uint8>(Widget->GetDefaultObject()), 0);
}

TEST(UMG, UserWidgetsAreAbstractBasesOfContentWidgets)
{
	LoadModule("UMG");
	UClass* UserWidget = Find<UClass>("/Script/UMG.UserWidget");
	ASSERT_TRUE(UserWidget);
	EXPECT_EQ(UserWidget->GetSuperClass(), Find<UClass>("/Script/UMG.Widget"));
	EXPECT_TRUE(UserWidget->HasAllClassFlags(CLASS_Abstract | CLASS_RequiredAPI));
	EXPECT_EQ(UserWidget->GetMetaData("IsBlueprintBase").View(), "true");
	EXPECT_EQ(UserWidget->GetMetaData("BlueprintType").View(), "true");
}
