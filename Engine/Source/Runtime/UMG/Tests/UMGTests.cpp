/*
 * Checks the UMG package through reflection: the numbers of the visibility states, the one
 * property the base widget declares with its default, and the class flags and metadata that make
 * widgets instanced and usable in Blueprints.
 */
#include "ModuleTest.h"

using namespace ReflectionTest;

using UMG = TModuleTest<"UMG">;

TEST_F(UMG, WidgetsStartVisible)
{
	// The fifteen classes are the base widget, the user widget, the twelve building blocks and the
	// animation, so a new widget class means a new count here and a new name in the list of
	// WidgetsAreInstancedByDefault.
	EXPECT_EQ(CountPackage("/Script/UMG"), (FPackageCounts{.Classes = 15, .Enumerations = 1}));
	ExpectEnumerators(Types().Enum("ESlateVisibility"),
		{{"Visible", 0}, {"Collapsed", 1}, {"Hidden", 2}, {"HitTestInvisible", 3}, {"SelfHitTestInvisible", 4}});

	UClass* Widget = Types().Class("Widget");
	EXPECT_TRUE(Widget->HasAllClassFlags(CLASS_Abstract | CLASS_RequiredAPI));
	ExpectOwnProperties(Widget, {{"Visibility", "ESlateVisibility", EditAnywhereBlueprintReadWrite | PublicMember, "Behavior"}});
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

// A widget belongs to the widget that holds it: every widget class, the
// designer's building blocks included, is instanced wherever it is referenced.
TEST_F(UMG, WidgetsAreInstancedByDefault)
{
	for (const char* Name : {"Widget", "Button", "Image", "TextBlock", "RichTextBlock", "EditableTextBox", "CanvasPanel", "HorizontalBox",
			 "VerticalBox", "SizeBox", "WidgetSwitcher", "NamedSlot", "ExpandableArea"})
	{
		UClass* Class = Types().Class(Name);
		EXPECT_TRUE(Class->HasAllClassFlags(CLASS_DefaultToInstanced | CLASS_RequiredAPI)) << Name;
		EXPECT_TRUE(Class->IsChildOf(Types().Class("Widget"))) << Name;
	}
	// An animation is no widget and is not owned by whatever refers to it, so the flag must be
	// absent.
	EXPECT_FALSE(Types().Class("WidgetAnimation")->HasAnyClassFlags(CLASS_DefaultToInstanced));
}
