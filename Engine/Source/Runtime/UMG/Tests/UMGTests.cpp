#include "ModuleTest.h"

using namespace ReflectionTest;

using UMG = TModuleTest<"UMG">;

TEST_F(UMG, WidgetsStartVisible)
{
	EXPECT_EQ(CountPackage("/Script/UMG"), (FPackageCounts{.Classes = 2, .Enumerations = 1}));
	ExpectEnumerators(Types().Enum("ESlateVisibility"), {{"Visible", 0}, {"Collapsed", 1}, {"Hidden", 2}, {"HitTestInvisible", 3}, {"SelfHitTestInvisible", 4}});

	UClass* Widget = Types().Class("Widget");
	EXPECT_TRUE(Widget->HasAllClassFlags(CLASS_Abstract | CLASS_RequiredAPI));
	ExpectOwnProperties(Widget, {{"Visibility", "ESlateVisibility", CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic, "Behavior"}});
	ExpectDefaults(Widget, {{"Visibility", R"("Visible")"}});
}

TEST_F(UMG, UserWidgetsAreAbstractBasesOfContentWidgets)
{
	UClass* UserWidget = Types().Class("UserWidget");
	EXPECT_EQ(UserWidget->GetSuperClass(), Types().Class("Widget"));
	EXPECT_TRUE(UserWidget->HasAllClassFlags(CLASS_Abstract | CLASS_RequiredAPI | CLASS_EditInlineNew | CLASS_DefaultToInstanced));
	EXPECT_EQ(UserWidget->GetMetaData("IsBlueprintBase").View(), "true");
	EXPECT_EQ(UserWidget->GetMetaData("BlueprintType").View(), "true");
}
