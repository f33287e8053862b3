#include "FieldNotification/NotifyFieldValueChanged.h"
#include "ModuleTest.h"
#include "UObject/ScriptClass.h"
#include "UObject/ScriptDelegates.h"

using namespace ReflectionTest;
using UE::FieldNotification::FFieldId;
using UE::FieldNotification::IClassDescriptor;

namespace
{
	using ViewModelKitTest = TModuleTest<"ViewModelKit">;

	UClass* ClassNamed(std::string_view Name) { return Types("ViewModelKit").Class(Name); }

	const IClassDescriptor& DescriptorOf(UClass* Class)
	{
		INotifyFieldValueChanged* Notifier = Cast<INotifyFieldValueChanged>(Class->GetDefaultObject());
		if (!Notifier) LookupFailed(std::string(Class->GetPathName().View()) + " announces no field changes");
		return Notifier->GetFieldNotificationDescriptor();
	}

	// "name:index" of each field the class's walk visits, in walk order.
	std::vector<std::string> Walk(UClass* Class)
	{
		std::vector<std::string> Fields;
		DescriptorOf(Class).ForEachField(Class, [&Fields](FFieldId Field) {
			Fields.push_back(std::string(Field.GetName().View()) + ":" + std::to_string(Field.GetIndex()));
			return true;
		});
		return Fields;
	}

	// Names numbered from First on, in order.
	std::vector<std::string> Numbered(std::initializer_list<const char*> Names, int32 First = 0)
	{
		std::vector<std::string> Fields;
		for (const char* Name : Names) Fields.push_back(std::string(Name) + ":" + std::to_string(First++));
		return Fields;
	}

	// What the module's library exports under Symbol, as another library links it.
	template <typename T>
	T* Exported(const char* Symbol)
	{
		void* Address = ExportedSymbol("ViewModelKit", Symbol);
		if (!Address) LookupFailed(std::string("ViewModelKit exports no ") + Symbol);
		return reinterpret_cast<T*>(Address);
	}

	// The loadout part's 27 fields in index order: the order the header tool derives for more than 16.
	const std::vector<std::string> LoadoutPartFields = Numbered({"_itemId", "_keywordsVM", "_isReducedValue", "_isCharacterClassItemLocked",
		"_hasCharacterClassForcedChanged", "_skillCharacterClass", "_forceShowTooltip", "_disabledMessage", "_disabledItemOption", "_flavorText",
		"_gameplayText", "_subtitleText", "_specialEventVM", "_description", "_parentDisplayName", "_displayName", "_isRandomItem", "_isEquipped",
		"_availability", "_itemSourceTags", "_level", "_stackCount", "_rarity", "_iconTexture", "ItemType", "_isParentAvailable",
		"GetIsAllowedTooltip"});
}

TEST_F(ViewModelKitTest, RegistersItsPackageAsAGameModule)
{
	ExpectGameModule("ViewModelKit", {.Classes = 11, .Enumerations = 17, .DelegateSignatures = 9});
	UPackage* Package = FindPackage("/Script/ViewModelKit");
	ASSERT_TRUE(Package);
	EXPECT_EQ(Package->PackageFlags, PKG_CompiledIn) << "neither editor-only nor anything else";
}

TEST_F(ViewModelKitTest, ViewModelsAreExportedBlueprintClassesCreatedInlineBelowTheBase)
{
	const struct
	{
		const char* Name;
		const char* Super;
	} Cases[] = {
		{"ViewModelBase", "/Script/ModelViewViewModel.MVVMViewModelBase"},
		{"ButtonVM", "/Script/ModelViewViewModel.MVVMViewModelBase"},
		{"BaseLoadoutPartVM", "/Script/ViewModelKit.ViewModelBase"},
		{"AddonLoadoutPartVM", "/Script/ViewModelKit.BaseLoadoutPartVM"},
		{"HudPlayerBaseSubVM", "/Script/ViewModelKit.ViewModelBase"},
		{"HudTimedEffectMeterVM", "/Script/ViewModelKit.ViewModelBase"},
		{"HudSelfRecoveryVM", "/Script/ViewModelKit.HudPlayerBaseSubVM"},
		{"BugReportRootVM", "/Script/ViewModelKit.ViewModelBase"},
		{"BugReportVM", "/Script/ViewModelKit.ViewModelBase"},
		{"KeywordDescriptionVM", "/Script/ViewModelKit.ViewModelBase"},
		{"SpecialEventVM", "/Script/ViewModelKit.ViewModelBase"},
	};
	for (const auto& Case : Cases)
	{
		UClass* Class = ClassNamed(Case.Name);
		ExpectExportedBlueprintClass(Class, Case.Super);
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_EditInlineNew), std::string_view(Case.Name) != "ButtonVM") << Case.Name;
		EXPECT_TRUE(Class->ImplementsInterface(Types("CoreUObject").Interface("NotifyFieldValueChanged"))) << Case.Name;
	}
}

TEST_F(ViewModelKitTest, EnumerationsNumberTheirScopedEntriesFromZero)
{
	const struct
	{
		const char* Name;
		std::vector<const char*> Entries;
	} Cases[] = {
		{"EChallengeTooltipImageType", {"None", "Default", "Character"}},
		{"EChallengeTooltipType", {"ChallengeMenu", "MatchDetails"}},
		{"EEventMealPayoffEffectStatus", {"Inactive", "Active"}},
		{"EFlagItemType", {"Unbreakable", "Outfit", "Item"}},
		{"EFlagSize", {"Short", "Medium", "Large", "Preview"}},
		{"EFlagType", {"Default", "Sale", "Limited", "ArchiveRift", "Trial"}},
		{"EInteractionPromptType",
			{"None", "PressButton", "MashButton", "HoldButton", "AlternateTwoButtons", "WiggleThumbstick", "MovementAxes", "MovementKeys"}},
		{"ELobbyPlayerTagType", {"None", "Info", "Invite", "Condition"}},
		{"ENarrativeCollectionAvailabilityState", {"Ended", "Available", "Upcoming"}},
		{"EOriginWidgetState", {"None", "CurrencyPurchase", "Store", "Archives", "Gameplay", "MilestonePoints", "Challenges"}},
		{"ESingleHookState", {"EMPTY", "UNHOOKED", "HOOKED", "HOOKED_ASSISTED", "DISCONNECTED", "HOOKED_UNIQUE"}},
		{"ESkillCheckWidgetAction", {"None", "Show", "Hide", "HideImmediate", "Success", "Fail"}},
		{"EStaminaBarState", {"None", "Charging", "Decharging"}},
		{"EStoreItemAvailabilityType", {"None", "Disabled", "Unavailable", "Available", "AlsoAvailable"}},
		{"EStoreItemUnlockType", {"None", "Tutorial", "Store", "Event", "ChapterPack", "HeritagePack", "SpecialPack", "ArchiveTome", "Rift", "Challenges"}},
		{"ETierType", {"Lower", "Deep", "Infinite"}},
		{"ETomesState", {"Default", "Loading", "Locked", "Disabled"}},
	};
	for (const auto& Case : Cases)
	{
		std::vector<FExpectedEnumerator> Entries;
		for (const char* Entry : Case.Entries) Entries.push_back({Entry, int64(Entries.size())});
		UEnum* Enum = Types("ViewModelKit").Enum(Case.Name);
		ExpectEnumerators(Enum, Entries);
		EXPECT_EQ(Enum->CppForm, UEnum::ECppForm::EnumClass) << Case.Name;
		EXPECT_EQ(Enum->MetaData.Get("BlueprintType"), "true") << Case.Name;
		EXPECT_FALSE(Enum->HasMetaData("Bitflags")) << Case.Name;
	}
}

TEST_F(ViewModelKitTest, FieldWalksVisitOwnFieldsThenTheAncestorsWithChainIndices)
{
	const struct
	{
		const char* Class;
		std::vector<std::string> Walk;
	} Cases[] = {
		{"ViewModelBase", {}},
		{"HudPlayerBaseSubVM", {}},
		{"HudTimedEffectMeterVM", Numbered({"_visualState", "_progress"})},
		{"HudSelfRecoveryVM", Numbered({"_timedEffectMeterViewModel"})},
		{"ButtonVM", Numbered({"ActionDelegate", "ShouldBeSelectedDelegate", "LabelName", "Icon", "IconRotationAngle", "Count"})},
		{"BugReportRootVM", Numbered({"_isSubmittingBugReport", "_bugReportVM"})},
		{"BugReportVM", Numbered({"_title", "_description", "_stepsToReproduce", "_sendScreenshot", "_sendLogs"})},
		{"BaseLoadoutPartVM", LoadoutPartFields},
		{"AddonLoadoutPartVM", LoadoutPartFields},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(Walk(ClassNamed(Case.Class)), Case.Walk) << Case.Class;
	}
}

TEST_F(ViewModelKitTest, ClassesWithoutOwnFieldsAnswerTheirParentsDescriptor)
{
	const struct
	{
		const char* Class;
		UClass* Parent;
	} Cases[] = {
		{"ViewModelBase", Types("ModelViewViewModel").Class("MVVMViewModelBase")},
		{"HudPlayerBaseSubVM", Types("ModelViewViewModel").Class("MVVMViewModelBase")},
		{"AddonLoadoutPartVM", ClassNamed("BaseLoadoutPartVM")},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(&DescriptorOf(ClassNamed(Case.Class)), &DescriptorOf(Case.Parent)) << Case.Class;
	}
	UClass* Meter = ClassNamed("HudSelfRecoveryVM");
	EXPECT_NE(&DescriptorOf(Meter), &DescriptorOf(ClassNamed("HudPlayerBaseSubVM")));
	EXPECT_EQ(&DescriptorOf(Meter), &DescriptorOf(Meter)) << "one descriptor per class";

	// A walk ends as soon as the callback says so, within the class's own fields or its parent's.
	UClass* Addon = ClassNamed("AddonLoadoutPartVM");
	int32 Visited = 0;
	DescriptorOf(Addon).ForEachField(Addon, [&Visited](FFieldId) { return ++Visited < 1; });
	EXPECT_EQ(Visited, 1);
}

TEST_F(ViewModelKitTest, FieldIdentifiersAreExportedForOtherLibraries)
{
	ExpectExports("ViewModelKit", {
		{"_ZN18UBaseLoadoutPartVM33FFieldNotificationClassDescriptor7_itemIdE", "UBaseLoadoutPartVM::FFieldNotificationClassDescriptor::_itemId"},
		{"_ZN18UBaseLoadoutPartVM33FFieldNotificationClassDescriptor19GetIsAllowedTooltipE",
			"UBaseLoadoutPartVM::FFieldNotificationClassDescriptor::GetIsAllowedTooltip"},
		{"_ZN18UBaseLoadoutPartVM33FFieldNotificationClassDescriptor9AllFieldsE", "UBaseLoadoutPartVM::FFieldNotificationClassDescriptor::AllFields"},
		{"_ZN9UButtonVM33FFieldNotificationClassDescriptor14ActionDelegateE", "UButtonVM::FFieldNotificationClassDescriptor::ActionDelegate"},
		{"_ZN18UHudSelfRecoveryVMC1Ev", "UHudSelfRecoveryVM::UHudSelfRecoveryVM()"},
		{"_Z41Z_Construct_UClass_UHudTimedEffectMeterVMv", "Z_Construct_UClass_UHudTimedEffectMeterVM()"},
	});
	using FFieldIdConstant = const FFieldId;
	const FFieldId& ItemType = *Exported<FFieldIdConstant>("_ZN18UBaseLoadoutPartVM33FFieldNotificationClassDescriptor8ItemTypeE");
	EXPECT_EQ(ItemType, FFieldId(FName("ItemType"), 24)) << "declared second, indexed 24th";
}

TEST_F(ViewModelKitTest, SettersNeitherStoreNorAnnounce)
{
	UClass* Root = ClassNamed("BugReportRootVM");
	UObject* ViewModel = NewObject<UObject>(nullptr, Root);
	INotifyFieldValueChanged* Notifier = Cast<INotifyFieldValueChanged>(ViewModel);
	ASSERT_TRUE(Notifier);
	int32 Heard = 0;
	const FFieldId Submitting(FName("_isSubmittingBugReport"), 0);
	Notifier->AddFieldValueChangedDelegate(Submitting, {this, [&Heard](UObject*, FFieldId) { ++Heard; }});

	FParameterRecord SetSubmitting(Root->FindFunctionByName("SetIsSubmittingBugReport"));
	SetSubmitting.Param<bool>("IsSendingBugReport") = true;
	SetSubmitting.Call(ViewModel);
	FParameterRecord SetReport(Root->FindFunctionByName("SetBugReportVM"));
	SetReport.Param<UObject*>("BugReportVM") = NewObject<UObject>(nullptr, ClassNamed("BugReportVM"));
	SetReport.Call(ViewModel);
	ExpectValues(ViewModel, {{"_isSubmittingBugReport", "false"}, {"_bugReportVM", "null"}});
	EXPECT_EQ(Heard, 0);

	// A broadcast reaches the listener of that field with the view model and the field.
	Notifier->BroadcastFieldValueChanged(FFieldId(FName("_bugReportVM"), 1));
	EXPECT_EQ(Heard, 0);
	Notifier->BroadcastFieldValueChanged(Submitting);
	EXPECT_EQ(Heard, 1);
}

TEST_F(ViewModelKitTest, CreateDebugDataRunsTheContentOverrideOrTheEmptyNativeBody)
{
	UClass* Base = ClassNamed("ViewModelBase");
	ExpectFunctionFlags(Base, {{"CreateDebugData", FUNC_Native | FUNC_Event | FUNC_Public | FUNC_BlueprintCallable | FUNC_BlueprintEvent}});
	UClass* Script = MakeScriptClass(ClassNamed("BugReportVM"));
	ASSERT_TRUE(Script);
	int32 Calls = 0;
	ASSERT_TRUE(AddScriptFunction(Script, "CreateDebugData", [&Calls](UObject*, void*) { ++Calls; }));

	// What native code calls: it finds the function by name and picks the body by the owning class.
	auto* CreateDebugData = Exported<void(UObject*)>("_ZN14UViewModelBase15CreateDebugDataEv");
	UObject* Native = NewObject<UObject>(nullptr, ClassNamed("BugReportVM"));
	UObject* Content = NewObject<UObject>(nullptr, Script);
	CreateDebugData(Native);
	EXPECT_EQ(Calls, 0);
	CreateDebugData(Content);
	EXPECT_EQ(Calls, 1);

	// What Blueprints call: the thunk on a native class, the override on a content class.
	UFunction* Event = Base->FindFunctionByName("CreateDebugData");
	FParameterRecord(Event).Call(Native);
	EXPECT_EQ(Calls, 1);
	FParameterRecord(Event).Call(Content);
	EXPECT_EQ(Calls, 2);
	ExpectEmptyOwnValues(ClassNamed("BugReportVM"), Content);
}

TEST_F(ViewModelKitTest, PackageDelegatesAndTheirInvokers)
{
	const struct
	{
		const char* Name;
		bool bMulticast;
		std::vector<FExpectedParam> Params;
	} Cases[] = {
		{"OnCollectionMenuBackActionTriggeredDelegate", true, {}},
		{"OnConsentAcceptButtonClickedDelegate", true, {}},
		{"OnConsentDeclineButtonClickedDelegate", true, {}},
		{"OnConsentEnteredDelegate", true, {}},
		{"OnVelStatsUpdateRequestedDelegate", true, {}},
		{"OnIntroMovieRequestedDelegate", true, {}},
		{"SpectateToggleVisibilityDelegate", true, {}},
		{"ButtonVMDelegate", true, {{"viewModel", "UButtonVM*", InParam}}},
		{"ShouldBeSelectedDelegate", false, {{"ReturnValue", "bool", OutParam}}},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UDelegateFunction* Signature = Types("ViewModelKit").Delegate(Case.Name);
		EXPECT_EQ(Signature->GetOuter(), FindPackage("/Script/ViewModelKit"));
		EXPECT_EQ(Signature->FunctionFlags & (FUNC_Delegate | FUNC_MulticastDelegate), Case.bMulticast ? FUNC_Delegate | FUNC_MulticastDelegate : FUNC_Delegate);
		EXPECT_EQ(Signature->GetReturnProperty(), nullptr) << "no delegate of the package returns a value";
		ExpectParams(Signature, Case.Params);
	}

	// Each invoker without parameters calls every bound function once.
	UClass* Script = MakeScriptClass(ClassNamed("ViewModelBase"));
	int32 Calls = 0;
	ASSERT_TRUE(AddScriptFunction(Script, "CreateDebugData", [&Calls](UObject*, void*) { ++Calls; }));
	UObject* Handler = NewObject<UObject>(nullptr, Script);
	FScriptDelegate Binding;
	Binding.BindUFunction(Handler, "CreateDebugData");
	FMulticastScriptDelegate Bound;
	Bound.AddUnique(Binding);
	const char* Invokers[] = {
		"_Z60FOnCollectionMenuBackActionTriggeredDelegate_DelegateWrapperRK24FMulticastScriptDelegate",
		"_Z53FOnConsentAcceptButtonClickedDelegate_DelegateWrapperRK24FMulticastScriptDelegate",
		"_Z54FOnConsentDeclineButtonClickedDelegate_DelegateWrapperRK24FMulticastScriptDelegate",
		"_Z41FOnConsentEnteredDelegate_DelegateWrapperRK24FMulticastScriptDelegate",
		"_Z50FOnVelStatsUpdateRequestedDelegate_DelegateWrapperRK24FMulticastScriptDelegate",
		"_Z46FOnIntroMovieRequestedDelegate_DelegateWrapperRK24FMulticastScriptDelegate",
		"_Z49FSpectateToggleVisibilityDelegate_DelegateWrapperRK24FMulticastScriptDelegate",
	};
	for (const char* Invoker : Invokers)
	{
		const int32 Before = Calls;
		Exported<void(const FMulticastScriptDelegate&)>(Invoker)(Bound);
		Exported<void(const FMulticastScriptDelegate&)>(Invoker)(FMulticastScriptDelegate());
		EXPECT_EQ(Calls, Before + 1) << Invoker;
	}
}

TEST_F(ViewModelKitTest, ShouldBeSelectedAnswersThroughItsOutParameterOnlyWhenInvoked)
{
	RequireModule("CoreUObjectFixtures");
	UObject* Listener = NewObject<UObject>(nullptr, Types("CoreUObjectFixtures").Class("FixtureListener"));
	UObject* Button = NewObject<UObject>(nullptr, ClassNamed("ButtonVM"));
	FScriptDelegate& Delegate = ValueOf<FScriptDelegate>(Button, "ShouldBeSelectedDelegate");
	Delegate.BindUFunction(Listener, "AnswerQuery");

	// The button's own question is a placeholder: it answers false and asks nobody.
	FParameterRecord Ask(ClassNamed("ButtonVM")->FindFunctionByName("ShouldBeSelected"));
	Ask.Call(Button);
	EXPECT_FALSE(Ask.Param<bool>("ReturnValue"));
	EXPECT_EQ(ValueOf<int32>(Listener, "Calls"), 0);

	// The invoker copies the caller's bool in, calls the bound function and copies it back.
	auto* Invoke = Exported<void(const FScriptDelegate&, bool&)>("_Z41FShouldBeSelectedDelegate_DelegateWrapperRK15FScriptDelegateRb");
	bool bSelected = false;
	Invoke(Delegate, bSelected);
	EXPECT_TRUE(bSelected);
	EXPECT_EQ(ValueOf<int32>(Listener, "Calls"), 1);
}

TEST_F(ViewModelKitTest, PropertiesAreEditableNotifyingFieldsUnderTheClassName)
{
	constexpr EPropertyFlags Editable = CPF_Edit | CPF_BlueprintVisible;
	constexpr EPropertyFlags EditablePrivate = Editable | CPF_NativeAccessSpecifierPrivate;
	constexpr EPropertyFlags Instanced = CPF_ExportObject | CPF_InstancedReference | CPF_PersistentInstance;
	ExpectPropertyFlags(ClassNamed("ButtonVM"), {
		{"ActionDelegate", CPF_BlueprintAssignable | CPF_BlueprintVisible | CPF_InstancedReference | CPF_NativeAccessSpecifierPublic},
		{"ShouldBeSelectedDelegate", Editable | CPF_NativeAccessSpecifierPublic},
		{"LabelName", EditablePrivate},
		{"Icon", EditablePrivate},
		{"IconRotationAngle", EditablePrivate},
		{"Count", EditablePrivate},
	});
	UClass* LoadoutPart = ClassNamed("BaseLoadoutPartVM");
	ExpectPropertyFlags(LoadoutPart, {
		{"_keywordsVM", EditablePrivate},
		{"_specialEventVM", EditablePrivate | Instanced},
	});
	EXPECT_EQ(FindProperty(LoadoutPart, "_specialEventVM")->GetMetaData("EditInline").View(), "true");
	EXPECT_TRUE(LoadoutPart->HasAnyClassFlags(CLASS_HasInstancedReference));

	// Every property takes its class's name as category; the private ones open to Blueprints.
	for (const char* Name : {"ButtonVM", "BaseLoadoutPartVM", "HudTimedEffectMeterVM", "HudSelfRecoveryVM", "BugReportRootVM", "BugReportVM"})
	{
		UClass* Class = ClassNamed(Name);
		for (const FProperty* Property = Class->ChildProperties; Property; Property = static_cast<const FProperty*>(Property->Next))
		{
			SCOPED_TRACE(*Property->GetName());
			EXPECT_EQ(Property->GetMetaData("Category").View(), Name);
			EXPECT_EQ(Property->GetMetaData("AllowPrivateAccess").View(), Property->HasAnyPropertyFlags(CPF_NativeAccessSpecifierPrivate) ? "TRUE" : "");
		}
	}
	ExpectFunctionFlags(LoadoutPart, {{"GetIsAllowedTooltip", FUNC_Final | FUNC_Native | FUNC_Public | FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Const}});
	ExpectFunctionFlags(ClassNamed("ButtonVM"), {
		{"ExecuteAction", FUNC_Final | FUNC_Native | FUNC_Public | FUNC_BlueprintCallable},
		{"ShouldBeSelected", FUNC_Final | FUNC_Native | FUNC_Public | FUNC_BlueprintCallable},
	});
}

TEST_F(ViewModelKitTest, DefaultsAreZeroButTheParentsAvailabilityAndTextsAreTheSharedEmptyText)
{
	ExpectDefaults(ClassNamed("BaseLoadoutPartVM"), {
		{"_itemId", R"("None")"},
		{"ItemType", R"("None")"},
		{"_iconTexture", "null"},
		{"_rarity", R"("None")"},
		{"_stackCount", "0"},
		{"_level", "0"},
		{"_itemSourceTags", R"("None")"},
		{"_availability", R"("Available")"},
		{"_isEquipped", "false"},
		{"_isRandomItem", "false"},
		{"_displayName", R"("")"},
		{"_parentDisplayName", R"("")"},
		{"_isParentAvailable", "true"},
		{"_description", R"("")"},
		{"_subtitleText", R"("")"},
		{"_gameplayText", R"("")"},
		{"_flavorText", R"("")"},
		{"_disabledItemOption", R"("Shown")"},
		{"_disabledMessage", R"("")"},
		{"_forceShowTooltip", "false"},
		{"_skillCharacterClass", R"("")"},
		{"_hasCharacterClassForcedChanged", "false"},
		{"_isCharacterClassItemLocked", "false"},
		{"_isReducedValue", "false"},
		{"_keywordsVM", "[]"},
		{"_specialEventVM", "null"},
	});
	ExpectDefaults(ClassNamed("HudTimedEffectMeterVM"), {{"_visualState", R"("Hidden")"}, {"_progress", "0.0"}});
	for (const char* Name : {"HudSelfRecoveryVM", "ButtonVM", "BugReportRootVM", "BugReportVM", "AddonLoadoutPartVM"})
	{
		UObject* Default = ClassNamed(Name)->GetDefaultObject();
		if (std::string_view(Name) == "AddonLoadoutPartVM") ExpectValues(Default, {{"_isParentAvailable", "true"}});
		else ExpectEmptyOwnValues(ClassNamed(Name), Default);
	}

	// The constructors set every text to the shared empty text, not to a text of their own.
	const struct
	{
		const char* Class;
		std::vector<const char*> Texts;
	} Texts[] = {
		{"BaseLoadoutPartVM", {"_displayName", "_parentDisplayName", "_description", "_subtitleText", "_gameplayText", "_flavorText", "_disabledMessage"}},
		{"ButtonVM", {"LabelName"}},
		{"BugReportVM", {"_title", "_description", "_stepsToReproduce"}},
	};
	for (const auto& Case : Texts)
	{
		for (const char* Text : Case.Texts)
		{
			EXPECT_TRUE(ValueOf<FText>(ClassNamed(Case.Class)->GetDefaultObject(), Text).IdenticalTo(FText::GetEmpty())) << Case.Class << "." << Text;
		}
	}
}
