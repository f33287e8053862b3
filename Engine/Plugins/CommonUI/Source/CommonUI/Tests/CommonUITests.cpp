/*
 * Checks what the CommonUI module registers with the reflection system: two widget base classes
 * and one delegate signature.
 */
#include "ModuleTest.h"

using namespace ReflectionTest;

using CommonUITest = TModuleTest<"CommonUI">;

// Both bases are widgets that content completes; they pass on the user widget's
// inline creation and instancing.
TEST_F(CommonUITest, RegistersTheButtonAndTabListBasesAndTheClickSignature)
{
	EXPECT_EQ(CountPackage("/Script/CommonUI"), (FPackageCounts{.Classes = 2, .DelegateSignatures = 1}));
	for (const char* Name : {"CommonButtonBase", "CommonTabListWidgetBase"})
	{
		SCOPED_TRACE(Name);
		UClass* Class = Types().Class(Name);
		EXPECT_EQ(Class->GetSuperClass(), Types("UMG").Class("UserWidget"));
		EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Abstract | CLASS_RequiredAPI | CLASS_EditInlineNew | CLASS_DefaultToInstanced));
		EXPECT_EQ(Class->GetMetaData("IsBlueprintBase").View(), "true");
		// Both lists hold only what a class declares itself, so inherited UserWidget members do
		// not count here.
		EXPECT_EQ(Class->ChildProperties, nullptr);
		EXPECT_EQ(Class->Children, nullptr);
	}

	UDelegateFunction* Clicked = Types().Delegate("CommonButtonBaseClicked");
	// The signature is declared outside any class, so its outer is the package.
	EXPECT_EQ(Clicked->GetOuter(), FindPackage("/Script/CommonUI"));
	EXPECT_EQ(Clicked->FunctionFlags & (FUNC_Delegate | FUNC_MulticastDelegate), FUNC_Delegate | FUNC_MulticastDelegate);
	ExpectParams(Clicked, {{"Button", "UCommonButtonBase*", InParam}});
}
