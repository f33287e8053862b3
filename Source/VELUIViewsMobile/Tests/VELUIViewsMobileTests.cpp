/*
 * Checks the reflected surface of the VELUIViewsMobile module: class parents and flags, members,
 * delegate signatures, enumerators, constructor defaults, what a save keeps, and derivation from
 * another library. The tests find types by name at run time and do not include the widgets'
 * headers, so a renamed or re-flagged member shows up as a failed expectation and not as a compile
 * error. Abstract widgets are reached through script classes derived from them, whose instances
 * are then filled, called or saved. The two tests that use VELUIViewsMobileFixtures load that
 * module themselves.
 */
#include "FunctionTestSupport.h"
#include "ModuleTest.h"
#include "SerializationTestSupport.h"
#include "TypeTestSupport.h"
#include "UObject/ScriptClass.h"
#include "UObject/ScriptDelegates.h"
#include <set>

using namespace ReflectionTest;

namespace
{
	using VELUIViewsMobileTest = TModuleTest<"VELUIViewsMobile">;

	// Takes the reflected name, which lacks the C++ prefix: UUMGPageScrollWidget is looked up as
	// UMGPageScrollWidget.
	UClass* WidgetClass(std::string_view Name)
	{
		return Types("VELUIViewsMobile").Class(Name);
	}

	// T is a function type, so the result can be called on the spot. The cast is unchecked: T has
	// to agree with the parameter list spelled out in Declaration, or the call passes its
	// arguments wrongly.
	template <typename T>
	T* ExportedByViews(const char* Declaration)
	{
		void* Address = ExportedSymbol("VELUIViewsMobile", Declaration);
		// The message gives the whole declaration, because a changed parameter list makes an
		// export as hard to find as a changed name.
		if (!Address) LookupFailed(std::string("VELUIViewsMobile exports no ") + Declaration);
		return reinterpret_cast<T*>(Address);
	}

	// A widget Blueprint of Parent, instantiated: what content makes of an abstract widget class.
	UObject* BlueprintWidget(std::string_view Parent)
	{
		// An abstract class cannot be instantiated, so the object is made from a script class
		// below Parent. Its GetClass is therefore that script class, and members of Parent are
		// inherited ones there.
		return NewObject<UObject>(nullptr, MakeScriptClass(WidgetClass(Parent)));
	}
}

TEST_F(VELUIViewsMobileTest, RegistersItsPackageWithTheDefaultModule)
{
	// The 31 classes are the 27 widgets and 4 other classes listed in the next test, so a new
	// class has to be added there as well as counted here. The 6 delegate signatures are the
	// button's four and the two declared at module level.
	ExpectDefaultModule("VELUIViewsMobile", {.Classes = 31, .Structures = 8, .Enumerations = 6, .DelegateSignatures = 6});
}

// Every widget is an inline-created Blueprint base; all but the page button, the
// function library and the data assets are abstract, and only the listed ones are exported whole.
TEST_F(VELUIViewsMobileTest, WidgetFamiliesSitBelowTheirBasesWithTheirFlags)
{
	const struct
	{
		const char* Name;
		// A bare name means a class of this module; a class of another package is given by its
		// full path, which starts with a slash.
		const char* Super;
		// True where the module's API macro stands on the class itself, which sets
		// CLASS_RequiredAPI. UMGMarlowMatchConfigTab puts the macro on its constructor alone and
		// so counts as false.
		bool bExported;
	} Cases[] = {
		{"MobileBaseUserWidget", "/Script/UMG.UserWidget", true},
		{"UMGBaseButtonWidget", "MobileBaseUserWidget", true},
		{"UMGBaseTabButtonWidget", "UMGBaseButtonWidget", true},
		{"UMGFriendTabButtonWidget", "UMGBaseTabButtonWidget", true},
		{"UMGFriendButtonWidget", "UMGBaseButtonWidget", true},
		{"UMGMarlowRequestRoleButton", "UMGBaseButtonWidget", true},
		{"UMGMarlowMatchConfigTab", "UMGBaseButtonWidget", false},
		{"UMGMarlowMatchConfigPageScrollItem", "UMGBaseButtonWidget", false},
		{"UMGScrollListPageButton", "MobileBaseUserWidget", true},
		{"UMGPageScrollWidget", "MobileBaseUserWidget", true},
		{"UMGGridPageScrollWidget", "UMGPageScrollWidget", true},
		{"UMGBaseTabListWidget", "MobileBaseUserWidget", false},
		{"UMGExpandableListWidget", "MobileBaseUserWidget", false},
		{"UMGBaseFriendListElement", "MobileBaseUserWidget", true},
		{"UMGFriendElementWidget", "UMGBaseFriendListElement", false},
		{"UMGFriendPartyListElementWidget", "UMGFriendElementWidget", false},
		{"UMGFriendSearchBarWidget", "MobileBaseUserWidget", false},
		{"UMGBaseFriendListContextualMenuWidget", "MobileBaseUserWidget", true},
		{"UMGFriendContextualMenuWidget", "UMGBaseFriendListContextualMenuWidget", false},
		{"UMGFriendBaseTabListWidget", "UMGBaseTabListWidget", false},
		{"UMGFriendListTabWidget", "UMGFriendBaseTabListWidget", true},
		{"UMGRequestsListTabWidget", "UMGFriendBaseTabListWidget", true},
		{"UMGSuggestionsListTabWidget", "UMGFriendBaseTabListWidget", true},
		{"UMGMarlowCustomMatchLobbyScreen", "MobileBaseUserWidget", true},
		{"UMGMarlowCustomMatchLobbyRule", "MobileBaseUserWidget", false},
		{"UMGMarlowMatchConfigScreen", "MobileBaseUserWidget", true},
		{"UMGMarlowMatchConfigPageScroll", "UMGGridPageScrollWidget", false},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UClass* Class = WidgetClass(Case.Name);
		// Turns a bare name into a path: UMGPageScrollWidget becomes
		// /Script/VELUIViewsMobile.UMGPageScrollWidget, while /Script/UMG.UserWidget is kept as it
		// is.
		const std::string Super =
			std::string_view(Case.Super).starts_with("/") ? Case.Super : std::string("/Script/VELUIViewsMobile.") + Case.Super;
		EXPECT_EQ(Class->GetSuperClass()->GetPathName().View(), Super);
		// The string_view makes this a comparison of characters; two plain char pointers would be
		// compared by address. The page button is the one row expected to be concrete.
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_Abstract), Case.Name != std::string_view("UMGScrollListPageButton"));
		// Both flags are inherited from UMG's widget bases, so the widgets here need not declare
		// them.
		EXPECT_TRUE(Class->HasAllClassFlags(CLASS_EditInlineNew | CLASS_DefaultToInstanced));
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_RequiredAPI), Case.bExported);
		EXPECT_EQ(Class->GetMetaData("BlueprintType").View(), "true");
		EXPECT_EQ(Class->GetMetaData("IsBlueprintBase").View(), "true");
	}

	// These four are no widgets, so they miss the flags that UMG's bases hand down and are checked
	// apart from the table.
	for (const char* Name :
		{"FriendsMenuUtilities", "MatchConfigTabsDataAsset", "MatchConfigDifficultyDataAsset", "MatchConfigOptionsDataAsset"})
	{
		SCOPED_TRACE(Name);
		UClass* Class = WidgetClass(Name);
		// With a combined mask this is false only when both bits are clear, so one check rules out
		// either flag.
		EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Abstract | CLASS_DefaultToInstanced));
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_RequiredAPI), Name == std::string_view("FriendsMenuUtilities"));
		EXPECT_EQ(Class->GetMetaData("IsBlueprintBase").View(), "true");
	}
	EXPECT_EQ(WidgetClass("MatchConfigTabsDataAsset")->GetSuperClass()->GetPathName().View(), "/Script/Engine.PrimaryDataAsset");
	EXPECT_TRUE(FunctionNames(WidgetClass("FriendsMenuUtilities")).IsEmpty()) << "the library offers no node";
}

TEST_F(VELUIViewsMobileTest, MobileRootAndButtonDeclareTheTutorialAndTheirEvents)
{
	ExpectOwnProperties(WidgetClass("MobileBaseUserWidget"),
		{
			{"HighlightWidget", "UWidget*", BlueprintReadWrite | ProtectedMember, "MobileBaseUserWidget"},
			{"_tutorialAnimationName", "FName", EditAnywhereBlueprintReadWrite | ProtectedMember, "MobileBaseUserWidget"},
			{"_tutorialNumberOfLoops", "int32", EditAnywhereBlueprintReadWrite | ProtectedMember, "MobileBaseUserWidget"},
			{"_animationMap", "TMap<FName, UWidgetAnimation*>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				"MobileBaseUserWidget", true},
		});
	// Pointers to child widgets are expected with the instanced-reference flag because widget
	// classes are default-instanced; brushes, texts and sounds go without it. The events are
	// public so that other objects can bind to them.
	ExpectPropertyFlags(WidgetClass("UMGBaseButtonWidget"),
		{
			{"OnBaseButtonClickedEvent", BlueprintAssignable | PublicMember},
			{"OnBaseButtonPressedEvent", BlueprintAssignable | PublicMember},
			{"OnBaseButtonReleasedEvent", BlueprintAssignable | PublicMember},
			{"OnBaseButtonLongPressEvent", BlueprintAssignable | PublicMember},
			{"Button", BlueprintReadWrite | DefaultToInstancedReference | ProtectedMember | CPF_Protected},
			{"IconPicture", BlueprintReadWrite | DefaultToInstancedReference | ProtectedMember | CPF_Protected},
			{"ButtonLabel", BlueprintReadWrite | DefaultToInstancedReference | ProtectedMember | CPF_Protected},
			{"ButtonPictureBrush", EditAnywhereBlueprintReadWrite | ProtectedMember | CPF_Protected},
			{"ButtonText", EditAnywhereBlueprintReadWrite | ProtectedMember | CPF_Protected},
			{"OnPressSound", EditAnywhereBlueprintReadWrite | ProtectedMember | CPF_Protected},
			{"OnClickSound", EditAnywhereBlueprintReadWrite | ProtectedMember | CPF_Protected},
			{"OnLongPressSound", EditAnywhereBlueprintReadWrite | ProtectedMember | CPF_Protected},
			{"OnReleaseSound", EditAnywhereBlueprintReadWrite | ProtectedMember | CPF_Protected},
			{"OnHoveredSound", EditAnywhereBlueprintReadWrite | ProtectedMember | CPF_Protected},
		});
	EXPECT_EQ(PropertyOf(WidgetClass("UMGBaseButtonWidget"), "Button")->GetMetaData("BindWidgetOptional").View(), "");
	// The headers write this key without a value, so its presence has to be asked for with
	// HasMetaData and cannot be read from the value.
	EXPECT_TRUE(PropertyOf(WidgetClass("UMGBaseButtonWidget"), "Button")->HasMetaData("BindWidgetOptional"));
	// The header tool adds EditInline to references whose class is default-instanced.
	EXPECT_EQ(PropertyOf(WidgetClass("UMGBaseButtonWidget"), "Button")->GetMetaData("EditInline").View(), "true");

	// The C++ access section decides between FUNC_Public, FUNC_Protected and FUNC_Private, so
	// moving a method to another section changes its row here even if its UFUNCTION line stays the
	// same.
	ExpectFunctions(WidgetClass("MobileBaseUserWidget"),
		{
			{"FinishTutorialVisuals", BlueprintCallable | FUNC_Public, {}},
			{"IsInTutorialState", BlueprintCallable | FUNC_Public, {{"ReturnValue", "bool", ReturnParam}}},
			{"OnSynchronizeProperties", BlueprintCallableImplementableEvent | FUNC_Public, {}},
			{"PropagateOnHighlightWidgetClicked", BlueprintCallable | FUNC_Public, {{"onBoardingID", "FName", ConstParam}}},
			{"TriggerTutorialVisuals", BlueprintCallable | FUNC_Public, {}},
			{"TryBroadcastOnHighlightWidgetClicked", BlueprintCallable | FUNC_Protected, {}},
			{"TutorialAnimationFinished", BlueprintCallable | FUNC_Private, {}},
		});
	// The five handlers have the same flags and no parameters, so their rows are built from the
	// names alone.
	std::vector<FExpectedFunction> Handlers;
	for (const char* Name : {"HandleButtonClickedEvent", "HandleButtonHoveredEvent", "HandleButtonLongPressEvent",
			 "HandleButtonPressedEvent", "HandleButtonReleasedEvent"})
	{
		Handlers.push_back({Name, BlueprintCallable | FUNC_Protected, {}});
	}
	ExpectFunctions(WidgetClass("UMGBaseButtonWidget"), Handlers);
	// FUNC_Const comes from the const on GetIsActive in C++; dropping it there would fail this row
	// although BlueprintPure stays.
	ExpectFunctions(WidgetClass("UMGMarlowRequestRoleButton"),
		{
			{"GetIsActive", BlueprintPure | FUNC_Const | FUNC_Protected, {{"ReturnValue", "bool", ReturnParam}}},
			{"OnToggleActiveState", BlueprintCallableImplementableEvent | FUNC_Protected, {{"isActive", "bool", InParam}}},
			{"SetIsActive", BlueprintCallable | FUNC_Protected, {{"isActive", "bool", InParam}}},
		});
}

// The button's four events are its own; each broadcast reaches every bound event once, with no parameter.
TEST_F(VELUIViewsMobileTest, ButtonDelegatesAreOwnedByTheButtonAndReachTheirBindings)
{
	UClass* Button = WidgetClass("UMGBaseButtonWidget");
	for (const char* Name : {"OnBaseButtonClicked", "OnBaseButtonPressed", "OnBaseButtonReleased", "OnBaseButtonLongPress"})
	{
		SCOPED_TRACE(Name);
		// A delegate declared inside a class is found under the class name, as in
		// UMGBaseButtonWidget.OnBaseButtonClicked, and has the class as its outer. The two
		// module-level delegates further down are found by their bare names.
		UDelegateFunction* Signature = Types().Delegate(std::string("UMGBaseButtonWidget.") + Name);
		EXPECT_EQ(Signature->GetOuter(), Button);
		// Masking and then comparing with both bits demands both of them; testing the masked value
		// for non-zero would accept either one alone.
		EXPECT_EQ(Signature->FunctionFlags & (FUNC_Delegate | FUNC_MulticastDelegate), FUNC_Delegate | FUNC_MulticastDelegate);
		ExpectParams(Signature, {});
		// The property is named after its signature with Event added, so OnBaseButtonClicked types
		// OnBaseButtonClickedEvent. Comparing the pointers proves that the property uses this very
		// signature and not just one of the same shape.
		EXPECT_EQ(CastField<FMulticastDelegateProperty>(PropertyOf(Button, std::string(Name) + "Event"))->SignatureFunction, Signature);
	}
	ExpectParams(Types().Delegate("OnHighlightWidgetClicked"), {{"onBoardingID", "FName", InParam}});
	ExpectParams(Types().Delegate("OnScrollListPageButtonClicked"), {{"pageIndex", "int32", InParam}});
	// Its outer is the package and not a class, which is why its wrapper below is named without a
	// class scope.
	EXPECT_EQ(Types().Delegate("OnScrollListPageButtonClicked")->GetOuter(), FindPackage("/Script/VELUIViewsMobile"));

	// A widget Blueprint's event bound to the button's events runs once per broadcast.
	int32 Calls = 0;
	// OnSynchronizeProperties serves as the listener because it is an implementable event, so a
	// script class can give it a body, and because it takes no parameters, just like the button's
	// four signatures.
	UClass* Handler = MakeScriptClass(WidgetClass("MobileBaseUserWidget"));
	ASSERT_TRUE(AddScriptFunction(Handler, "OnSynchronizeProperties", [&Calls](UObject*, void*) { ++Calls; }));
	FScriptDelegate Binding;
	// A script delegate keeps a weak reference to its object and the name of the function, so the
	// binding itself does not keep the handler alive.
	Binding.BindUFunction(NewObject<UObject>(nullptr, Handler), "OnSynchronizeProperties");
	FMulticastScriptDelegate Bound;
	Bound.AddUnique(Binding);
	// The wrappers are the generated functions that a Broadcast call goes through. Calling them
	// directly exercises the broadcast without a button or a click.
	for (const char* Invoker : {"UUMGBaseButtonWidget::FOnBaseButtonClicked_DelegateWrapper(FMulticastScriptDelegate const&)",
			 "UUMGBaseButtonWidget::FOnBaseButtonPressed_DelegateWrapper(FMulticastScriptDelegate const&)",
			 "UUMGBaseButtonWidget::FOnBaseButtonReleased_DelegateWrapper(FMulticastScriptDelegate const&)",
			 "UUMGBaseButtonWidget::FOnBaseButtonLongPress_DelegateWrapper(FMulticastScriptDelegate const&)"})
	{
		// Counting from the value before each call keeps the four checks apart: a wrapper that
		// reaches nothing fails its own check and leaves the following ones valid.
		const int32 Before = Calls;
		ExportedByViews<void(const FMulticastScriptDelegate&)>(Invoker)(Bound);
		EXPECT_EQ(Calls, Before + 1) << Invoker;
	}

	// A page button's click carries its page to the bound event.
	RequireModule("VELUIViewsMobileFixtures");
	// Starts at a value that is no page index, so an event that never arrives cannot pass for the
	// page 3 sent below.
	int32 Heard = -1;
	UClass* List = MakeScriptClass(Types("VELUIViewsMobileFixtures").Class("FixtureFriendListTab"));
	// The body receives the raw parameter block and reads its start as the page, so the int32 has
	// to remain the first parameter of OnPageShown.
	ASSERT_TRUE(AddScriptFunction(List, "OnPageShown", [&Heard](UObject*, void* Params) { Heard = *static_cast<int32*>(Params); }));
	FScriptDelegate PageBinding;
	PageBinding.BindUFunction(NewObject<UObject>(nullptr, List), "OnPageShown");
	FMulticastScriptDelegate Pages;
	Pages.AddUnique(PageBinding);
	// The template argument says int32 and the declaration says int; they are the same type, so
	// both describe one signature.
	ExportedByViews<void(const FMulticastScriptDelegate&, int32)>(
		"FOnScrollListPageButtonClicked_DelegateWrapper(FMulticastScriptDelegate const&, int)")(Pages, 3);
	EXPECT_EQ(Heard, 3);
}

// The native bodies change nothing: the tutorial state and the role stay off.
TEST_F(VELUIViewsMobileTest, QueriesStayFalseWhateverIsSet)
{
	// Each native function, given inputs that no default equals on a widget whose every field holds
	// something else, answers the default of its result and leaves every field as it was.
	const struct
	{
		const char* Class;
		const char* Function;
	} Calls[] = {
		{"MobileBaseUserWidget", "FinishTutorialVisuals"},
		{"MobileBaseUserWidget", "IsInTutorialState"},
		{"MobileBaseUserWidget", "PropagateOnHighlightWidgetClicked"},
		{"MobileBaseUserWidget", "TriggerTutorialVisuals"},
		{"MobileBaseUserWidget", "TryBroadcastOnHighlightWidgetClicked"},
		{"MobileBaseUserWidget", "TutorialAnimationFinished"},
		{"UMGBaseButtonWidget", "HandleButtonClickedEvent"},
		{"UMGBaseButtonWidget", "HandleButtonHoveredEvent"},
		{"UMGBaseButtonWidget", "HandleButtonLongPressEvent"},
		{"UMGBaseButtonWidget", "HandleButtonPressedEvent"},
		{"UMGBaseButtonWidget", "HandleButtonReleasedEvent"},
		{"UMGMarlowRequestRoleButton", "GetIsActive"},
		{"UMGMarlowRequestRoleButton", "SetIsActive"},
		{"UMGScrollListPageButton", "HandleActionButtonClick"},
		{"UMGScrollListPageButton", "SetIsSelected"},
		{"UMGPageScrollWidget", "HandlePageButtonClicked"},
		{"UMGExpandableListWidget", "ToggleExpansion"},
		{"UMGBaseFriendListElement", "TriggerActionOnThisFriend"},
		{"UMGBaseFriendListContextualMenuWidget", "HandleActionTriggered"},
		{"UMGFriendElementWidget", "HandleFavoriteButtonClicked"},
		{"UMGFriendElementWidget", "HandleSelectionButton"},
		{"UMGFriendPartyListElementWidget", "HandleCancelInviteButtonClicked"},
		{"UMGFriendSearchBarWidget", "HandleSearchButtonClicked"},
		{"UMGFriendSearchBarWidget", "HandleTextInputChanged"},
		{"UMGMarlowCustomMatchLobbyScreen", "HandleEditConfigButtonClicked"},
		{"UMGMarlowMatchConfigScreen", "HandleBackButtonClicked"},
	};
	for (const auto& Call : Calls)
	{
		SCOPED_TRACE(std::string(Call.Class) + "." + Call.Function);
		// Each call gets its own widget, so what one function does cannot hide or cause a
		// difference in the next check.
		UObject* Widget = BlueprintWidget(Call.Class);
		// Without this the comparison at the end would miss a body that resets a field to its
		// default, because on a fresh widget such a reset changes nothing.
		SetNonDefaultValues(Widget);
		const std::vector<std::string> Before = AllValues(Widget);
		FParameterRecord Record(FunctionOf(Widget->GetClass(), Call.Function));
		for (TFieldIterator<FProperty> It(Record.GetFunction()); It; ++It)
		{
			// The iterator also visits the return value, which is skipped so that just the inputs
			// are filled. SetIsActive thus gets true for isActive, while for GetIsActive the loop
			// finds the return value alone and fills nothing.
			if (!It->HasAnyPropertyFlags(CPF_ReturnParm)) SetNonDefault(*It, It->ContainerPtrToValuePtr<void>(Record.Get()), Widget);
		}
		// A function with a result is handed over together with its filled record, so that the
		// result can be compared with the default of its type; the others are just called.
		if (Record.GetFunction()->GetReturnProperty()) ExpectDefaultResult(Widget, Record);
		else Record.Call(Widget);
		// Before was taken after the fields were filled, so the two lists differ exactly when the
		// call changed a value.
		EXPECT_EQ(AllValues(Widget), Before);
	}

	// The loop above uses a separate widget for each function. Here setter and getter run on the
	// same one, so true goes into SetIsActive and GetIsActive still answers false.
	UObject* Role = BlueprintWidget("UMGMarlowRequestRoleButton");
	FParameterRecord Set(FunctionOf(Role->GetClass(), "SetIsActive"));
	Set.Param<bool>("isActive") = true;
	Set.Call(Role);
	FParameterRecord Get(FunctionOf(Role->GetClass(), "GetIsActive"));
	Get.Call(Role);
	EXPECT_FALSE(Get.Param<bool>("ReturnValue"));

	UObject* Element = BlueprintWidget("UMGBaseFriendListElement");
	FParameterRecord Trigger(FunctionOf(Element->GetClass(), "TriggerActionOnThisFriend"));
	// The parameter is written through uint8, the width of the enumeration's storage. The last
	// real action is RemovePlayerFromParty at 14, so 15 also covers a value that names no action.
	Trigger.Param<uint8>("actionType") = 15; // Count
	Trigger.Call(Element);
	ExpectEmptyOwnValues(WidgetClass("UMGBaseFriendListElement"), Element);
}

TEST_F(VELUIViewsMobileTest, ClassDefaultObjectsHoldTheConstructorsDefaults)
{
	// Expected values are written as text: 0 without inner quotes is a number, 0 within inner
	// quotes is a string, and null is an unset reference. TabIndex and _tabTextParameter show the
	// difference.
	ExpectDefaults(WidgetClass("UMGBaseTabButtonWidget"),
		{{"TabIndex", "0"}, {"TitleOfTab", R"("")"}, {"_tabTextParameter", R"("0")"}, {"TabText", "null"}});
	ExpectDefaults(WidgetClass("UMGFriendButtonWidget"), {{"_isInteractable", "true"}, {"_nonInteractableImages", "[]"}});
	ExpectDefaults(WidgetClass("UMGMarlowMatchConfigPageScrollItem"), {{"_unselectedOpacity", "0.7"}, {"_selectedOpacity", "1.0"}});
	ExpectDefaults(WidgetClass("UMGBaseButtonWidget"), {{"ButtonText", R"("")"}, {"Button", "null"}, {"OnClickSound", "null"}});
	ExpectDefaults(WidgetClass("UMGScrollListPageButton"), {{"PageIndex", "0"}, {"ActionButton", "null"}});
	ExpectDefaults(WidgetClass("UMGExpandableListWidget"),
		{{"ShouldHideExpandableListIfEmpty", "false"}, {"IsExtendedAtStart", "false"}, {"HeaderTitle", R"("")"}, {"_childWidgets", "[]"}});
	ExpectDefaults(WidgetClass("UMGMarlowMatchConfigScreen"),
		{{"TabsVerticalPadding", "0.0"}, {"TabsHorizontalPadding", "0.0"}, {"TabsDataAsset", "null"}});
	// The page list's layout holds on every list below it.
	for (const char* Name : {"UMGPageScrollWidget", "UMGGridPageScrollWidget", "UMGMarlowMatchConfigPageScroll"})
	{
		SCOPED_TRACE(Name);
		// The values are set for the base class and inherited by the two below it. Checking all
		// three catches a subclass constructor that overrides one of them.
		ExpectDefaults(WidgetClass(Name),
			{{"ItemWidth", "180.0"}, {"ItemHeight", "180.0"}, {"RowCount", "2"}, {"ColumnCount", "6"}, {"ItemGapDistance", "5"},
				{"TotalPageCount", "1"}, {"ButtonWidth", "60.0"}, {"_currentPageIndex", "0"}});
	}
	// The two arrays hold widget pointers inside a container, so they are expected with
	// CPF_ContainsInstancedReference, while the two panels carry the flag for a direct reference.
	// The button class is a reference to a class and not to an instance, so it has neither.
	ExpectPropertyFlags(WidgetClass("UMGPageScrollWidget"),
		{
			{"ItemWidth", EditAnywhereBlueprintReadWrite | PublicMember},
			{"ItemHeight", EditAnywhereBlueprintReadWrite | PublicMember},
			{"RowCount", EditAnywhereBlueprintReadWrite | PublicMember},
			{"ColumnCount", EditAnywhereBlueprintReadWrite | PublicMember},
			{"ItemGapDistance", EditAnywhereBlueprintReadWrite | PublicMember},
			{"TotalPageCount", EditAnywhereBlueprintReadWrite | PublicMember},
			{"ButtonWidth", EditAnywhereBlueprintReadWrite | PublicMember},
			{"OnPageChangeSound", EditAnywhereBlueprintReadWrite | PublicMember},
			{"ContainerPanel", BlueprintReadWrite | DefaultToInstancedReference | ProtectedMember | CPF_Protected},
			{"ButtonsPanel", BlueprintReadWrite | DefaultToInstancedReference | ProtectedMember | CPF_Protected},
			{"_pageButtonWidgetClass", EditAnywhereBlueprintReadWrite | ProtectedMember | CPF_Protected},
			{"_itemArray", EditInstanceOnlyBlueprintReadWriteTransient | CPF_ContainsInstancedReference | ProtectedMember | CPF_Protected},
			{"_currentPageIndex", EditAnywhereBlueprintReadWrite | ProtectedMember | CPF_Protected},
			{"_activeWidgets",
				EditInstanceOnlyBlueprintReadWriteTransient | CPF_ContainsInstancedReference | ProtectedMember | CPF_Protected},
		});
}

TEST_F(VELUIViewsMobileTest, DataAssetsAndRecordsStartEmpty)
{
	ExpectDefaults(WidgetClass("MatchConfigTabsDataAsset"), {{"Data", "[]"}});
	ExpectDefaults(WidgetClass("MatchConfigDifficultyDataAsset"), {{"DifficultiesData", "[]"}});
	ExpectDefaults(WidgetClass("MatchConfigOptionsDataAsset"), {{"OptionsData", "[]"}});
	ExpectDefaults(Types().Struct("ActionOnFriend"), {{"ActionToProceed", R"("None")"}, {"ActionOwner", "null"}});
	ExpectDefaults(
		Types().Struct("FriendStatusUIData"), {{"FriendStatus", R"("Undefined")"}, {"StatusIcon", "null"}, {"StatusText", R"("")"}});
	EXPECT_EQ(Types().Struct("FriendStatusUIData")->GetSuperStruct()->GetName().View(), "VELTableRowBase");
	ExpectDefaults(Types().Struct("MatchConfigOptionUIData"),
		{{"Id", "0"}, {"StringId", R"("")"}, {"OptionName", R"("")"}, {"OptionIcon", "null"}, {"OptionType", R"("All")"}});
	// The sizes read 0 and not 0.0, as whole numbers do; the page list's ItemWidth is a float and
	// reads 180.0.
	ExpectDefaults(Types().Struct("CustomMatchTabConfig"),
		{{"ItemWidth", "0"}, {"ItemHeight", "0"}, {"Row", "0"}, {"Column", "0"}, {"OptionButtonClass", "null"}});
	// ChildProperties heads the list of the fields that a struct declares itself, so null means
	// that it adds no reflected member of its own.
	EXPECT_TRUE(Types().Struct("MarlowFriendUIData")->ChildProperties == nullptr);
}

// Visible sentinels stay ordinary entries; the generated maximum follows them.
TEST_F(VELUIViewsMobileTest, EnumerationsKeepTheirSentinels)
{
	ExpectEnumerators(Types().Enum("EFriendTypeButton"), {{"InvitePlayerToParty", 0}, {"RemovePlayerFromParty", 1}});
	ExpectEnumerators(Types().Enum("EActionOnFriendType"),
		{{"None", 0}, {"SendFriendRequest", 1}, {"ConfirmFriendRequest", 2}, {"DeclineFriendRequest", 3}, {"RemoveFriend", 4},
			{"AddToFavorite", 5}, {"RemoveToFavorite", 6}, {"Mute", 7}, {"Unmute", 8}, {"InviteToParty", 9}, {"CancelInviteToParty", 10},
			{"Select", 11}, {"ConfirmAction", 12}, {"DeclineAction", 13}, {"RemovePlayerFromParty", 14}, {"Count", 15}});
	ExpectEnumerators(Types().Enum("EMarlowFriendUIStatus"),
		{{"Undefined", 0}, {"FriendSuggestion", 1}, {"FriendRequestSent", 2}, {"FriendRequestReceived", 3}, {"Available", 4},
			{"InAMatch", 5}, {"Offline", 6}, {"AddFriendToSeeStatus", 7}});
	ExpectEnumerators(Types().Enum("ECustomMatchTab"),
		{{"Perks", 0}, {"ItemsAndAddons", 1}, {"Offerings", 2}, {"Maps", 3}, {"BotDifficulty", 4}, {"BotCharacter", 5}, {"Count", 6}});
	ExpectEnumerators(Types().Enum("ECustomMatchDifficulty"),
		{{"Easy", 0}, {"Medium", 1}, {"Hard", 2}, {"Suggested", 3}, {"Random", 4}, {"None", 5}, {"Max", 6}});
	ExpectEnumerators(
		Types().Enum("ECustomMatchOptions"), {{"All", 0}, {"None", 1}, {"Owned", 2}, {"Random", 3}, {"Special", 4}, {"Count", 5}});
	// EFriendTypeButton and EMarlowFriendUIStatus are left out because their last entry is an
	// ordinary value and no sentinel.
	for (const char* Name : {"EActionOnFriendType", "ECustomMatchTab", "ECustomMatchDifficulty", "ECustomMatchOptions"})
	{
		const UEnum* Enum = Types().Enum(Name);
		// NumEnums counts the generated maximum, which stands last, so the sentinel is one place
		// before it. ECustomMatchTab has 7 entries up to Count and 8 with the generated one, and 8
		// - 2 gives index 6, which is Count.
		EXPECT_TRUE(Enum->GetMetaData("Hidden", Enum->NumEnums() - 2).IsEmpty()) << Name << ": the sentinel is not hidden";
	}
}

// Transient run-time state never reaches the saved form; the expandable list's children do.
TEST_F(VELUIViewsMobileTest, RunTimeStateIsNeverSaved)
{
	UObject* List = BlueprintWidget("UMGPageScrollWidget");
	UObject* Child = BlueprintWidget("MobileBaseUserWidget");
	ValueOf<TArray<UObject*>>(List, "_activeWidgets").Add(Child);
	// The value has to differ from the default 0, because a save leaves out properties equal to
	// their defaults. Without this line the index would be missing from the saved names although
	// it is not transient.
	ValueOf<int32>(List, "_currentPageIndex") = 2;
	const TArray<FString> Saved = SavedPropertyNames(SaveObject(List));
	EXPECT_FALSE(Saved.Contains(FString("_activeWidgets")));
	EXPECT_FALSE(Saved.Contains(FString("_itemArray")));
	EXPECT_TRUE(Saved.Contains(FString("_currentPageIndex")));

	// The page button is not abstract, so it can be created from its native class without a script
	// class in between.
	UObject* Page = NewObject<UObject>(nullptr, WidgetClass("UMGScrollListPageButton"));
	// Set to something other than the default 0, so that its absence from the save is due to
	// Transient and not to an unchanged value.
	ValueOf<int32>(Page, "PageIndex") = 4;
	EXPECT_FALSE(SavedPropertyNames(SaveObject(Page)).Contains(FString("PageIndex")));

	UObject* Expandable = BlueprintWidget("UMGExpandableListWidget");
	// The added entry makes the array differ from its empty default; an unchanged array would not
	// be written, transient or not.
	ValueOf<TArray<UObject*>>(Expandable, "_childWidgets").Add(Child);
	EXPECT_TRUE(SavedPropertyNames(SaveObject(Expandable)).Contains(FString("_childWidgets")));

	UScriptStruct* Option = Types().Struct("MatchConfigOptionUIData");
	// A struct has no object around it, so Value supplies the storage, and ValueOf is given the
	// type together with the address.
	FStructValue Value(Option);
	// As with the page index above, a value other than the default 0 is needed for the empty
	// result to say anything about this member.
	ValueOf<int32>(Option, Value.Get(), "Id") = 7;
	EXPECT_TRUE(SavedPropertyNames(SaveStruct(Option, Value.Get())).IsEmpty()) << "every member of an option is run-time state";
}

// Another library derives from an exported tab whose own bases are not exported.
TEST_F(VELUIViewsMobileTest, ExportedWidgetsCanBeDerivedInAnotherLibrary)
{
	// Loading comes first, because the fixture's class can be looked up only after its module has
	// registered it.
	RequireModule("VELUIViewsMobileFixtures");
	UClass* Fixture = Types("VELUIViewsMobileFixtures").Class("FixtureFriendListTab");
	EXPECT_EQ(Fixture->GetSuperClass(), WidgetClass("UMGFriendListTabWidget"));
	// IsChildOf walks up the chain where GetSuperClass sees a single step: the fixture,
	// UMGFriendListTabWidget, UMGFriendBaseTabListWidget, then UMGBaseTabListWidget.
	EXPECT_TRUE(Fixture->IsChildOf(WidgetClass("UMGBaseTabListWidget")));
	// Building the default object runs the constructors of the whole chain, so this also calls the
	// base constructor across the library boundary.
	EXPECT_NE(Fixture->GetDefaultObject(), nullptr);
}
