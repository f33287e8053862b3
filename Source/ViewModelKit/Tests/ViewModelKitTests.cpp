#include "FieldNotification/NotifyFieldValueChanged.h"
#include "InputCoreTypes.h"
#include "ModuleTest.h"
#include "SerializationTestSupport.h"
#include "UObject/ScriptClass.h"
#include "UObject/ScriptDelegates.h"
#include "UObject/SoftObjectPtr.h"
#include <map>

using namespace ReflectionTest;
using UE::FieldNotification::FFieldId;
using UE::FieldNotification::IClassDescriptor;

namespace
{
	using ViewModelKitTest = TModuleTest<"ViewModelKit">;

	UClass* ClassNamed(std::string_view Name) { return Types("ViewModelKit").Class(Name); }

	// Every class the package registered, interfaces aside.
	std::vector<UClass*> PackageClasses()
	{
		std::vector<UClass*> Classes;
		ForEachObjectWithOuter(FindPackage("/Script/ViewModelKit"), [&Classes](UObject* Object) {
			UClass* Class = Cast<UClass>(Object);
			if (Class && !Class->HasAnyClassFlags(CLASS_Interface)) Classes.push_back(Class);
		});
		return Classes;
	}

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

	// Names numbered from First on, in order, followed by the walk of the ancestors.
	std::vector<std::string> Numbered(std::initializer_list<const char*> Names, int32 First = 0, const std::vector<std::string>& Ancestors = {})
	{
		std::vector<std::string> Fields;
		for (const char* Name : Names) Fields.push_back(std::string(Name) + ":" + std::to_string(First++));
		Fields.insert(Fields.end(), Ancestors.begin(), Ancestors.end());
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

	// A Blueprint class of Parent whose CreateDebugData counts its calls: a handler to bind delegates to.
	UObject* CountingHandler(int32& Calls)
	{
		UClass* Script = MakeScriptClass(ClassNamed("ViewModelBase"));
		if (!AddScriptFunction(Script, "CreateDebugData", [&Calls](UObject*, void*) { ++Calls; })) LookupFailed("no handler class");
		return NewObject<UObject>(nullptr, Script);
	}

	// The loadout part's 27 fields in index order: the order the header tool derives for more than 16.
	const std::vector<std::string> LoadoutPartFields = Numbered({"_itemId", "_keywordsVM", "_isReducedValue", "_isCharacterClassItemLocked",
		"_hasCharacterClassForcedChanged", "_skillCharacterClass", "_forceShowTooltip", "_disabledMessage", "_disabledItemOption", "_flavorText",
		"_gameplayText", "_subtitleText", "_specialEventVM", "_description", "_parentDisplayName", "_displayName", "_isRandomItem", "_isEquipped",
		"_availability", "_itemSourceTags", "_level", "_stackCount", "_rarity", "_iconTexture", "ItemType", "_isParentAvailable",
		"GetIsAllowedTooltip"});
	const std::vector<std::string> PerkPartFields = Numbered({"_isKillerPerk", "_useNewPerkDescriptions"}, 27, LoadoutPartFields);
	const std::vector<std::string> PowerPartFields = Numbered({"_powerAbilities", "_extendedPowerAbilities"}, 27, LoadoutPartFields);
	const std::vector<std::string> SkillPartFields = Numbered({"_isSkillUnlockable"}, 27, LoadoutPartFields);
	const std::vector<std::string> HudPlayerFields = Numbered({"_name", "_id", "_role", "_isBot", "_isSpectable", "_subVMs", "_subVMsFromPlayerId"});

	constexpr EPropertyFlags Editable = CPF_Edit | CPF_BlueprintVisible;
	constexpr EPropertyFlags EditablePrivate = Editable | CPF_NativeAccessSpecifierPrivate;
	constexpr EPropertyFlags EditableProtected = Editable | CPF_Protected | CPF_NativeAccessSpecifierProtected;
	constexpr EPropertyFlags InstanceOnlyPrivate = EditablePrivate | CPF_DisableEditOnTemplate | CPF_Transient;
	constexpr EPropertyFlags Instanced = CPF_ExportObject | CPF_InstancedReference | CPF_PersistentInstance;
	constexpr EPropertyFlags AssignablePrivate = CPF_BlueprintAssignable | CPF_BlueprintVisible | CPF_InstancedReference | CPF_NativeAccessSpecifierPrivate;
	constexpr EFunctionFlags Callable = FUNC_Final | FUNC_Native | FUNC_Public | FUNC_BlueprintCallable;
	constexpr EFunctionFlags Getter = Callable | FUNC_BlueprintPure | FUNC_Const;
}

TEST_F(ViewModelKitTest, RegistersItsPackageAsAGameModule)
{
	ExpectGameModule("ViewModelKit", {.Classes = 75, .Structures = 6, .Enumerations = 17, .DelegateSignatures = 17, .Interfaces = 1});
	UPackage* Package = FindPackage("/Script/ViewModelKit");
	ASSERT_TRUE(Package);
	EXPECT_EQ(Package->PackageFlags, PKG_CompiledIn) << "neither editor-only nor anything else";
}

TEST_F(ViewModelKitTest, ViewModelsAreExportedBlueprintClassesCreatedInlineBelowTheBase)
{
	const char* const Base = "/Script/ViewModelKit.ViewModelBase";
	const char* const LoadoutPart = "/Script/ViewModelKit.BaseLoadoutPartVM";
	const char* const SubVM = "/Script/ViewModelKit.HudPlayerBaseSubVM";
	const struct
	{
		const char* Name;
		const char* Super;
	} Cases[] = {
		{"ViewModelBase", "/Script/ModelViewViewModel.MVVMViewModelBase"},
		{"ButtonVM", "/Script/ModelViewViewModel.MVVMViewModelBase"},
		{"BaseLoadoutPartVM", Base},
		{"AddonLoadoutPartVM", LoadoutPart},
		{"ItemLoadoutPartVM", LoadoutPart},
		{"OfferingLoadoutPartVM", LoadoutPart},
		{"PerkLoadoutPartVM", LoadoutPart},
		{"PowerLoadoutPartVM", LoadoutPart},
		{"SkillLoadoutPartVM", LoadoutPart},
		{"ClassLoadoutPartVM", LoadoutPart},
		{"HudOfferingLoadoutPartVM", "/Script/ViewModelKit.OfferingLoadoutPartVM"},
		{"HudPerkLoadoutPartVM", "/Script/ViewModelKit.PerkLoadoutPartVM"},
		{"HudPowerLoadoutPartVM", "/Script/ViewModelKit.PowerLoadoutPartVM"},
		{"HudSkillLoadoutPartVM", "/Script/ViewModelKit.SkillLoadoutPartVM"},
		{"MenuLoadoutPartVM", Base},
		{"MenuItemLoadoutPartVM", "/Script/ViewModelKit.ItemLoadoutPartVM"},
		{"MenuOfferingLoadoutPartVM", "/Script/ViewModelKit.OfferingLoadoutPartVM"},
		{"MenuPerkLoadoutPartVM", "/Script/ViewModelKit.PerkLoadoutPartVM"},
		{"MenuPowerLoadoutPartVM", "/Script/ViewModelKit.PowerLoadoutPartVM"},
		{"MenuSkillLoadoutPartVM", "/Script/ViewModelKit.SkillLoadoutPartVM"},
		{"MenuAddonLoadoutPartVM", "/Script/ViewModelKit.AddonLoadoutPartVM"},
		{"MenuClassLoadoutPartVM", "/Script/ViewModelKit.ClassLoadoutPartVM"},
		{"ZovidezeNodeVM", Base},
		{"ZovidezeAddonLoadoutPartVM", "/Script/ViewModelKit.AddonLoadoutPartVM"},
		{"ZovidezeItemLoadoutPartVM", "/Script/ViewModelKit.ItemLoadoutPartVM"},
		{"ZovidezeOfferingLoadoutPartVM", "/Script/ViewModelKit.OfferingLoadoutPartVM"},
		{"ZovidezePerkLoadoutPartVM", "/Script/ViewModelKit.PerkLoadoutPartVM"},
		{"ChallengeRootVM", Base},
		{"ChallengeSetVM", Base},
		{"ChallengeListVM", Base},
		{"ChallengeVM", Base},
		{"ChallengeObjectiveVM", Base},
		{"ChallengeObjectiveProgressionVM", Base},
		{"ChallengeConditionVM", Base},
		{"ChallengeEventVM", Base},
		{"ChallengeSpecialBehaviourVM", Base},
		{"CharacterVM", Base},
		{"CharacterTooltipVM", Base},
		{"CharacterListVM", Base},
		{"CharacterRootVM", Base},
		{"CustomizationVM", Base},
		{"CustomizationRewardOutfitPartsVM", Base},
		{"CurrencyVM", Base},
		{"CurrencyProgressionVM", Base},
		{"CurrencyProgressionTooltipVM", Base},
		{"CurrencyExpirationLabelVM", Base},
		{"HudPlayersRootVM", Base},
		{"HudSurvivorPlayerVM", "/Script/ViewModelKit.HudPlayerBaseVM"},
		{"HudKillerPlayerVM", "/Script/ViewModelKit.HudPlayerBaseVM"},
		{"HudPlayerBaseSubVM", Base},
		{"K044SinSubVM", SubVM},
		{"HudSurvivorActivitySubVM", SubVM},
		{"HudSelfRecoveryVM", SubVM},
		{"HudAntiCampSelfUnhookMeterVM", SubVM},
		{"HudDeepWoundMeterVM", SubVM},
		{"HudTimedEffectMeterVM", Base},
		{"HudPingStatusRootVM", Base},
		{"StaminaBarRootVM", Base},
		{"StatusEffectViewModel", Base},
		{"InteractionProgressViewModel", Base},
		{"KeywordDescriptionVM", Base},
		{"PowerAbilityVM", Base},
		{"PowerAbilityCategoryVM", Base},
		{"BugReportRootVM", Base},
		{"BugReportVM", Base},
		{"SpecialEventVM", Base},
	};
	for (const auto& Case : Cases)
	{
		UClass* Class = ClassNamed(Case.Name);
		ExpectExportedBlueprintClass(Class, Case.Super);
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_EditInlineNew), std::string_view(Case.Name) != "ButtonVM") << Case.Name;
		EXPECT_TRUE(Class->ImplementsInterface(Types("CoreUObject").Interface("NotifyFieldValueChanged"))) << Case.Name;
	}

	// The player of the in-match display exists only as a survivor or a killer.
	UClass* Player = ClassNamed("HudPlayerBaseVM");
	EXPECT_TRUE(Player->HasAllClassFlags(CLASS_Abstract | CLASS_EditInlineNew | CLASS_RequiredAPI));
	EXPECT_EQ(NewObject<UObject>(nullptr, Player), nullptr);
	EXPECT_NE(NewObject<UObject>(nullptr, ClassNamed("HudSurvivorPlayerVM")), nullptr);
	for (UClass* Class : PackageClasses())
	{
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_Abstract), Class == Player) << *Class->GetName();
	}

	// The description provider marks objects; no view model is one.
	UClass* Provider = Types().Interface("DescriptionProvider");
	EXPECT_EQ(Provider->GetSuperClass(), Types("CoreUObject").Interface("Interface"));
	EXPECT_TRUE(Provider->HasAllClassFlags(CLASS_Interface | CLASS_Abstract | CLASS_RequiredAPI));
	EXPECT_EQ(Provider->Children, nullptr) << "it declares no function";
	for (UClass* Class : PackageClasses()) EXPECT_FALSE(Class->ImplementsInterface(Provider)) << *Class->GetName();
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
		// Loadout parts: each generation continues the indices of the one above it.
		{"BaseLoadoutPartVM", LoadoutPartFields},
		{"AddonLoadoutPartVM", LoadoutPartFields},
		{"ItemLoadoutPartVM", LoadoutPartFields},
		{"OfferingLoadoutPartVM", LoadoutPartFields},
		{"ClassLoadoutPartVM", LoadoutPartFields},
		{"PerkLoadoutPartVM", PerkPartFields},
		{"PowerLoadoutPartVM", PowerPartFields},
		{"SkillLoadoutPartVM", SkillPartFields},
		{"HudOfferingLoadoutPartVM", Numbered({"_hudLoadoutPartVM"}, 27, LoadoutPartFields)},
		{"HudPerkLoadoutPartVM", Numbered({"_isDisabled", "_hudLoadoutPartVM"}, 29, PerkPartFields)},
		{"HudPowerLoadoutPartVM", Numbered({"_isActivated", "_isAvailableToUse", "_isCountDisplayForced", "_hudLoadoutPartVM"}, 29, PowerPartFields)},
		{"HudSkillLoadoutPartVM", Numbered({"_isLocked", "_hudLoadoutPartVM"}, 28, SkillPartFields)},
		{"MenuLoadoutPartVM", Numbered({"_isLocked", "_isRandomSlot", "_isEnabled"})},
		{"MenuItemLoadoutPartVM", Numbered({"_menuLoadoutPartVM"}, 27, LoadoutPartFields)},
		{"MenuOfferingLoadoutPartVM", Numbered({"_menuLoadoutPartVM"}, 27, LoadoutPartFields)},
		{"MenuPerkLoadoutPartVM", Numbered({"_unlockableLevel", "_parentTypeDisplayName", "_menuLoadoutPartVM"}, 29, PerkPartFields)},
		{"MenuPowerLoadoutPartVM", Numbered({"_menuLoadoutPartVM"}, 29, PowerPartFields)},
		{"MenuSkillLoadoutPartVM", Numbered({"_menuLoadoutPartVM"}, 28, SkillPartFields)},
		{"MenuAddonLoadoutPartVM", Numbered({"_parentTypeDisplayName", "_menuLoadoutPartVM"}, 27, LoadoutPartFields)},
		{"MenuClassLoadoutPartVM", Numbered({"_isStackFull", "_menuLoadoutPartVM"}, 27, LoadoutPartFields)},
		{"ZovidezeNodeVM", Numbered({"_nodeId", "_zovidezeWarningDescription", "_nodeCostVM", "_pathCostVM"})},
		{"ZovidezeAddonLoadoutPartVM", Numbered({"_parentTypeDisplayName", "_ZovidezeNodeVM"}, 27, LoadoutPartFields)},
		{"ZovidezeItemLoadoutPartVM", Numbered({"_ZovidezeNodeVM"}, 27, LoadoutPartFields)},
		{"ZovidezeOfferingLoadoutPartVM", Numbered({"_ZovidezeNodeVM"}, 27, LoadoutPartFields)},
		{"ZovidezePerkLoadoutPartVM", Numbered({"_parentTypeDisplayName", "_ZovidezeNodeVM"}, 29, PerkPartFields)},
		// Challenges: getters follow the properties in descending order of their names.
		{"ChallengeRootVM", Numbered({"_challengeSets", "_nextChallengeTime", "_isKillswitched", "GetSortedChallenges"})},
		{"ChallengeSetVM", Numbered({"_setId", "_challengeSetType", "_startTime", "_endTime", "_tabTitle", "_tabOrder", "_rewardTrackerId", "_maxCount",
							   "_challengeLists", "_icon", "_backgroundImage", "_rewardPopupBannerImage", "_eventId", "_eventFrameLabel", "_isNew"})},
		{"ChallengeListVM", Numbered({"_listId", "_listTitle", "_challenges", "_listOrder", "_startDate", "_endDate"})},
		{"ChallengeVM", Numbered({"_id", "_challengeOrder", "_challengeSetType", "_objectives", "_rewards", "_challengeType", "_isFollowed", "_isNew",
							"_isSuggested", "_isCompleted", "_isLocked", "_eventFrameLabel", "_requiredChallengeId", "_isCommunityObjective",
							"CalculateProgressionPercentage", "CalculateMaxProgressionPercentage"})},
		{"ChallengeObjectiveVM", Numbered({"_objectiveId", "_objectiveInfoText", "_incrementWithEventRepetitions", "_progressionType", "_conditions",
									 "_questEvent", "_specialBehaviours", "_isCommunityObjective", "_maxProgressionPerPlayer", "_communityRoleType",
									 "_progression", "_communityProgression", "_roleType", "_challengeType", "GetMilestoneTitle"})},
		{"ChallengeObjectiveProgressionVM",
			Numbered({"_objectiveId", "_previousProgress", "_progress", "_objective", "_isCommunityObjective", "_neededProgression",
				"GetObjectiveProgressText", "GetObjectiveProgressionPercentage", "GetObjectiveProgressionNeeded", "GetObjectiveProgressFraction"})},
		{"ChallengeConditionVM", Numbered({"_key", "_value"})},
		{"ChallengeEventVM", Numbered({"_questEventId", "_repetition", "_parameters", "_operation"})},
		{"ChallengeSpecialBehaviourVM", Numbered({"_id", "_params"})},
		// Characters: the character's 23 fields take the derived order.
		{"CharacterVM", Numbered({"_icon", "_isTrialCharacter", "_isBaseCharacter", "_dlcUiOrder", "_newItemsCount", "_isDlcLockedKiller",
							"_hasNonSelectedPerks", "_isEquipped", "_equippedPower", "_killerAttributes", "_trialTimeFlag", "_backgroundImagePath",
							"_backstory", "_characterIndex", "_characterId", "_prestigeVM", "_playerRole", "_isEnabled", "_itemId", "_storeItemVM",
							"_displayName", "_hudIconImage", "_isLegacyRewardPrestigeEnabled"})},
		{"CharacterTooltipVM", Numbered({"_displayName", "_biography", "_unlockInfoVM", "_level", "_isNewInStore", "_isOwned", "_isTutorialItem",
								   "_isAvailableInStore", "_isEnabled", "_disabledItemOption", "_characterDisabledMessage",
								   "_trialCharacterDescriptionData"})},
		{"CharacterListVM", Numbered({"_selectedCharacterVM", "_characterVMs"})},
		{"CharacterRootVM", Numbered({"_selectedCharacterVM", "_selectedKillerVM", "_selectedSurvivorVM", "_killerVMs", "_survivorVMs", "_playerRole",
								"GetSelectedCharacterVMs"})},
		// Customization: 39 fields in the derived order.
		{"CustomizationVM", Numbered({"_icon", "_associatedRole", "_associatedCharacter", "_prestigeUnlockLevel", "_outfitInfoVM", "_categoryInfo",
								"_rarity", "_rarityPartInfo", "_description", "_releaseDate", "_priceTagVMs", "_itemSourceTags",
								"_specialPropertyFlags", "_inclusionVersion", "_customizationOriginInfo", "_disabledItemOption",
								"_customizationDisabledMessage", "_grantsMilestonePointOnUnlock", "_warningMessage", "_collectionDisplayName",
								"_displayName", "_storeItemVM", "_specialEventVM", "_customizationId", "_outfitId", "_facetId", "_variantGroupId",
								"_isOwned", "_parentName", "_isBuyable", "_isUnbreakable", "_isLocked", "_isAvailable", "_isEnabled", "_isEventItem",
								"_eventId", "_isOutfitPart", "_isEquipped", "_specialContent"})},
		{"CustomizationRewardOutfitPartsVM", Numbered({"_outfitParts"})},
		{"CurrencyVM", Numbered({"_type", "_filter", "_amount", "_icon", "_isTooExpensive", "_currencyProgressionTooltipVM"})},
		{"CurrencyProgressionVM", Numbered({"_displayName", "_specialEventVM", "_currencyType", "_progressionType", "_amount", "_isAffordable",
									  "_rewardBackgroundMaterial", "_isCurrency", "_description", "_tooltipHeaderMaterial", "_tooltipDecorationIcon",
									  "_expirationVMs"})},
		{"CurrencyProgressionTooltipVM", Numbered({"_isCurrency", "_title", "_description", "_tooltipHeaderMaterial", "_tooltipDecorationIcon",
											 "_eventName", "_eventDescription", "_eventTimer", "_expirationVMs"})},
		{"CurrencyExpirationLabelVM", Numbered({"_amount", "_expirationDate"})},
		// Players of the in-match display: the survivor continues at 7.
		{"HudPlayerBaseVM", HudPlayerFields},
		{"HudSurvivorPlayerVM", Numbered({"_antiCampSelfUnhookMeterVM", "_deepWoundMeterVM", "_selfRecoveryVM", "_survivorActivityVM"}, 7, HudPlayerFields)},
		{"HudPlayersRootVM", Numbered({"_survivors", "_killers", "_allPlayers", "_observedPlayer", "_survivorsMap", "_killersMap", "_allPlayersMap"})},
		{"K044SinSubVM", Numbered({"_sinChargePercent"})},
		{"HudSurvivorActivitySubVM", Numbered({"_activityType", "_activityProgress", "_isInChase"})},
		{"HudPingStatusRootVM", Numbered({"_localConnectionQuality", "_localPacketLoss", "_killerConnectionQuality", "_numberOfSurvivors"})},
		{"StaminaBarRootVM", Numbered({"_shouldShow", "_chargePercent", "_canRun", "_isRunning", "_staminaBarState"})},
		{"StatusEffectViewModel", Numbered({"_onWidgetReset", "_onVisibilitySet", "_id", "_iconTexture", "_statusEffectType", "_level", "_percentage",
									  "_displayValue", "_showDisplayValue", "_playIntroAnimation"})},
		{"InteractionProgressViewModel", Numbered({"_onInputProgressUpdated", "_itemCharge", "_speedOffset", "_progress", "_chargingState",
											 "_percentageStopDischarge", "_permanentProgress", "_proficiencies", "_itemIcon", "_showIconCharge",
											 "_showIcon", "_chargeBarColor", "_barColor", "_secondaryMessage", "_message",
											 "_onHemorrhageAnimationCompleted", "_onHemorrhageAnimationPlayed",
											 "_onInputProgressPromptVisibilitySet", "_isBlocked", "_isVisible"})},
		{"KeywordDescriptionVM", Numbered({"_keywordName", "_keywordDescription", "_keywordIcon", "_keywordCategory", "_keywordFormatingId",
									 "GetKeywordStyledTitleText"})},
		{"PowerAbilityVM", Numbered({"_descriptionProvider", "_title", "_description", "_abilityCategory", "_abilityVideoPath", "_killerTipText",
							   "_killerTipIcon", "_survivorTipText", "_survivorTipIcon", "_keywordsVM"})},
		{"PowerAbilityCategoryVM", Numbered({"_name", "_icon"})},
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
		{"ItemLoadoutPartVM", ClassNamed("BaseLoadoutPartVM")},
		{"OfferingLoadoutPartVM", ClassNamed("BaseLoadoutPartVM")},
		{"ClassLoadoutPartVM", ClassNamed("BaseLoadoutPartVM")},
	};
	for (const auto& Case : Cases)
	{
		EXPECT_EQ(&DescriptorOf(ClassNamed(Case.Class)), &DescriptorOf(Case.Parent)) << Case.Class;
	}
	UClass* Meter = ClassNamed("HudSelfRecoveryVM");
	EXPECT_NE(&DescriptorOf(Meter), &DescriptorOf(ClassNamed("HudPlayerBaseSubVM")));
	EXPECT_EQ(&DescriptorOf(Meter), &DescriptorOf(Meter)) << "one descriptor per class";

	// A walk ends as soon as the callback says so, within the class's own fields or its parent's.
	for (const char* Name : {"AddonLoadoutPartVM", "HudSurvivorPlayerVM", "HudPowerLoadoutPartVM"})
	{
		UClass* Class = ClassNamed(Name);
		int32 Visited = 0;
		DescriptorOf(Class).ForEachField(Class, [&Visited](FFieldId) { return ++Visited < 1; });
		EXPECT_EQ(Visited, 1) << Name;
	}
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
		{"_Z39Z_Construct_UClass_UHudSurvivorPlayerVMv", "Z_Construct_UClass_UHudSurvivorPlayerVM()"},
		{"_Z51Z_Construct_UScriptStruct_FHudPlayerSubVMsContainerv", "Z_Construct_UScriptStruct_FHudPlayerSubVMsContainer()"},
		{"_ZN16UCustomizationVM33FFieldNotificationClassDescriptor15_specialContentE",
			"UCustomizationVM::FFieldNotificationClassDescriptor::_specialContent"},
	});
	using FFieldIdConstant = const FFieldId;
	const FFieldId& ItemType = *Exported<FFieldIdConstant>("_ZN18UBaseLoadoutPartVM33FFieldNotificationClassDescriptor8ItemTypeE");
	EXPECT_EQ(ItemType, FFieldId(FName("ItemType"), 24)) << "declared second, indexed 24th";
	const FFieldId& Meter = *Exported<FFieldIdConstant>("_ZN20UHudSurvivorPlayerVM33FFieldNotificationClassDescriptor26_antiCampSelfUnhookMeterVME");
	EXPECT_EQ(Meter, FFieldId(FName("_antiCampSelfUnhookMeterVM"), 7)) << "after the player's seven";
}

TEST_F(ViewModelKitTest, SettersNeitherStoreNorAnnounce)
{
	const struct
	{
		const char* Class;
		const char* Function;
		const char* Param;
		const char* ParamClass; // an object of this class as the argument; null for a bool, enum or array
		const char* Field;
		const char* Unchanged;
	} Cases[] = {
		{"BugReportRootVM", "SetIsSubmittingBugReport", "IsSendingBugReport", nullptr, "_isSubmittingBugReport", "false"},
		{"BugReportRootVM", "SetBugReportVM", "BugReportVM", "BugReportVM", "_bugReportVM", "null"},
		{"CharacterListVM", "SetSelectedCharacterVM", "characterVM", "CharacterVM", "_selectedCharacterVM", "null"},
		{"CharacterRootVM", "SetSelectedCharacterVM", "characterVM", "CharacterVM", "_selectedCharacterVM", "null"},
		{"CharacterRootVM", "SetSelectedCharacterRole", "playerRole", nullptr, "_playerRole", R"("None")"},
		{"CharacterRootVM", "OnSelectCharacterRoleRequested", "playerRole", nullptr, "_playerRole", R"("None")"},
		{"InteractionProgressViewModel", "CreateProficiencies", "proficiencies", nullptr, "_proficiencies", "[]"},
		{"PowerAbilityVM", "UpdateDescription", nullptr, nullptr, "_description", R"("")"},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(std::string(Case.Class) + "." + Case.Function);
		UClass* Class = ClassNamed(Case.Class);
		UObject* ViewModel = NewObject<UObject>(nullptr, Class);
		INotifyFieldValueChanged* Notifier = Cast<INotifyFieldValueChanged>(ViewModel);
		ASSERT_TRUE(Notifier);
		int32 Heard = 0;
		DescriptorOf(Class).ForEachField(Class, [&](FFieldId Field) {
			Notifier->AddFieldValueChangedDelegate(Field, {this, [&Heard](UObject*, FFieldId) { ++Heard; }});
			return true;
		});

		FParameterRecord Call(Class->FindFunctionByName(Case.Function));
		if (Case.ParamClass) Call.Param<UObject*>(Case.Param) = NewObject<UObject>(nullptr, ClassNamed(Case.ParamClass));
		else if (Case.Param)
		{
			const FProperty* Param = PropertyOf(Call.GetFunction(), Case.Param);
			ASSERT_TRUE(SetNonDefault(Param, Param->ContainerPtrToValuePtr<void>(Call.Get()), ViewModel));
		}
		Call.Call(ViewModel);
		ExpectValues(ViewModel, {{Case.Field, Case.Unchanged}});
		EXPECT_EQ(Heard, 0);
	}

	// A broadcast reaches the listener of that field with the view model and the field.
	UObject* Root = NewObject<UObject>(nullptr, ClassNamed("BugReportRootVM"));
	INotifyFieldValueChanged* Notifier = Cast<INotifyFieldValueChanged>(Root);
	int32 Heard = 0;
	const FFieldId Submitting(FName("_isSubmittingBugReport"), 0);
	Notifier->AddFieldValueChangedDelegate(Submitting, {this, [&Heard, Root](UObject* Sender, FFieldId) { Heard += Sender == Root; }});
	Notifier->BroadcastFieldValueChanged(FFieldId(FName("_bugReportVM"), 1));
	EXPECT_EQ(Heard, 0);
	Notifier->BroadcastFieldValueChanged(Submitting);
	EXPECT_EQ(Heard, 1);
}

TEST_F(ViewModelKitTest, FunctionsTakeTheirDeclaredParameters)
{
	const FExpectedFunction Cases[][1] = {
		{{"GetIsAllowedTooltip", Getter, {{"ReturnValue", "bool", ReturnParam}}}},
		{{"GetSortedChallenges", Getter, {{"ReturnValue", "TArray<UChallengeVM*>", ReturnParam}}}},
		{{"CalculateProgressionPercentage", Getter, {{"ReturnValue", "TArray<int32>", ReturnParam}}}},
		{{"CalculateMaxProgressionPercentage", Getter, {{"ReturnValue", "int32", ReturnParam}}}},
		{{"GetMilestoneTitle", Getter, {{"ReturnValue", "FText", ReturnParam}}}},
		{{"GetProgression", Getter, {{"isCommunityGlobal", "bool", ConstParam}, {"ReturnValue", "UChallengeObjectiveProgressionVM*", ReturnParam}}}},
		{{"GetObjectiveProgressFraction", Getter, {{"ReturnValue", "float", ReturnParam}}}},
		{{"GetSelectedCharacterVMs", Getter, {{"ReturnValue", "TArray<UCharacterVM*>", ReturnParam}}}},
		{{"FindCharacterVMByPowerId", Getter, {{"itemId", "FName", ConstParam}, {"ReturnValue", "UCharacterVM*", ReturnParam}}}},
		{{"OnSelectCharacterRoleRequested", Callable | FUNC_Const, {{"playerRole", "EPlayerRole", ConstParam}}}},
		{{"SetSelectedCharacterRole", Callable, {{"playerRole", "EPlayerRole", ConstParam}}}},
		{{"SetSelectedCharacterVM", Callable, {{"characterVM", "UCharacterVM*", InParam}}}},
		{{"FindFirstSubVMOfType", Callable | FUNC_Static | FUNC_BlueprintPure | FUNC_HasOutParms,
			{{"subVMs", "TMap<FSoftClassPath, FHudPlayerSubVMsContainer>", ConstRefParam}, {"classType", "TSubclassOf<UHudPlayerBaseSubVM>", InParam},
				{"ReturnValue", "UHudPlayerBaseSubVM*", ReturnParam}}}},
		{{"FindSubVMsOfType", Callable | FUNC_Static | FUNC_BlueprintPure | FUNC_HasOutParms,
			{{"subVMs", "TMap<FSoftClassPath, FHudPlayerSubVMsContainer>", ConstRefParam}, {"classType", "TSubclassOf<UHudPlayerBaseSubVM>", InParam},
				{"ReturnValue", "TArray<UHudPlayerBaseSubVM*>", ReturnParam}}}},
		{{"CreateProficiencies", Callable, {{"proficiencies", "TArray<UStatusEffectViewModel*>", ConstParam}}}},
		{{"GetKeywordStyledTitleText", Getter, {{"ReturnValue", "FText", ReturnParam}}}},
		{{"UpdateDescription", Callable, {}}},
	};
	const char* const Owners[] = {"BaseLoadoutPartVM", "ChallengeRootVM", "ChallengeVM", "ChallengeVM", "ChallengeObjectiveVM", "ChallengeObjectiveVM",
		"ChallengeObjectiveProgressionVM", "CharacterRootVM", "CharacterRootVM", "CharacterRootVM", "CharacterRootVM", "CharacterListVM",
		"HudPlayerBaseVM", "HudPlayerBaseVM", "InteractionProgressViewModel", "KeywordDescriptionVM", "PowerAbilityVM"};
	static_assert(std::size(Owners) == std::size(Cases));
	for (size_t Index = 0; Index < std::size(Cases); ++Index) ExpectFunction(ClassNamed(Owners[Index]), Cases[Index][0]);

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
	int32 Calls = 0;
	FScriptDelegate Binding;
	Binding.BindUFunction(CountingHandler(Calls), "CreateDebugData");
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
	const struct
	{
		const char* Class;
		std::vector<FExpectedPropertyFlags> Flags;
	} Cases[] = {
		{"ButtonVM",
			{{"ActionDelegate", CPF_BlueprintAssignable | CPF_BlueprintVisible | CPF_InstancedReference | CPF_NativeAccessSpecifierPublic},
				{"ShouldBeSelectedDelegate", Editable | CPF_NativeAccessSpecifierPublic}, {"LabelName", EditablePrivate}, {"Icon", EditablePrivate},
				{"IconRotationAngle", EditablePrivate}, {"Count", EditablePrivate}}},
		{"BaseLoadoutPartVM", {{"_keywordsVM", EditablePrivate}, {"_specialEventVM", EditablePrivate | Instanced}}},
		{"MenuPerkLoadoutPartVM", {{"_unlockableLevel", EditablePrivate}, {"_menuLoadoutPartVM", EditablePrivate | Instanced}}},
		{"ChallengeConditionVM", {{"_key", EditableProtected}, {"_value", EditableProtected}}},
		{"CharacterVM", {{"_equippedPower", EditablePrivate | Instanced}, {"_trialTimeFlag", EditablePrivate | Instanced}, {"_storeItemVM", EditablePrivate}}},
		{"CharacterTooltipVM", {{"_isEnabled", EditableProtected}, {"_trialCharacterDescriptionData", EditableProtected}}},
		// Editable in the details panel only: Blueprints do not see it.
		{"CustomizationVM", {{"_specialPropertyFlags", CPF_Edit | CPF_NativeAccessSpecifierPrivate}, {"_priceTagVMs", EditablePrivate}}},
		{"CurrencyVM", {{"_type", InstanceOnlyPrivate}, {"_currencyProgressionTooltipVM", InstanceOnlyPrivate}}},
		{"CurrencyProgressionTooltipVM", {{"_isCurrency", EditableProtected}}},
		{"HudPlayerBaseVM", {{"_subVMs", EditablePrivate | CPF_ContainsInstancedReference},
								{"_subVMsFromPlayerId", InstanceOnlyPrivate | CPF_ContainsInstancedReference}}},
		{"HudPlayersRootVM", {{"_survivors", EditablePrivate | Instanced | CPF_ContainsInstancedReference}, {"_observedPlayer", EditablePrivate | Instanced}, {"_survivorsMap", EditablePrivate}}},
		{"HudSurvivorPlayerVM", {{"_survivorActivityVM", EditablePrivate | Instanced}}},
		{"HudPingStatusRootVM", {{"_localPacketLoss", EditableProtected}}},
		{"StatusEffectViewModel", {{"_onWidgetReset", AssignablePrivate}, {"_onVisibilitySet", AssignablePrivate}, {"_iconTexture", InstanceOnlyPrivate}}},
		{"InteractionProgressViewModel", {{"_onHemorrhageAnimationPlayed", AssignablePrivate},
											 {"_onHemorrhageAnimationCompleted", AssignablePrivate | CPF_BlueprintCallable},
											 {"_itemIcon", InstanceOnlyPrivate}, {"_proficiencies", InstanceOnlyPrivate}}},
		{"PowerAbilityVM", {{"_descriptionProvider", EditablePrivate}, {"_abilityCategory", EditablePrivate}}},
	};
	for (const auto& Case : Cases) ExpectPropertyFlags(ClassNamed(Case.Class), Case.Flags);
	for (const char* Instanced : {"_specialEventVM", "_menuLoadoutPartVM", "_equippedPower", "_survivors", "_survivorActivityVM"})
	{
		for (const char* Class : {"BaseLoadoutPartVM", "MenuPerkLoadoutPartVM", "CharacterVM", "HudPlayersRootVM", "HudSurvivorPlayerVM"})
		{
			if (const FProperty* Property = ClassNamed(Class)->FindPropertyByName(Instanced))
			{
				EXPECT_EQ(Property->GetMetaData("EditInline").View(), "true") << Class << "." << Instanced;
			}
		}
	}
	for (const char* Holder : {"BaseLoadoutPartVM", "HudPowerLoadoutPartVM", "MenuItemLoadoutPartVM", "CharacterVM", "HudPlayerBaseVM", "HudPlayersRootVM"})
	{
		EXPECT_TRUE(ClassNamed(Holder)->HasAnyClassFlags(CLASS_HasInstancedReference)) << Holder;
	}
	EXPECT_FALSE(ClassNamed("ZovidezeNodeVM")->HasAnyClassFlags(CLASS_HasInstancedReference)) << "it refers to its costs, it does not own them";

	// Every property takes its class's name as category; the private ones open to Blueprints say so.
	for (UClass* Class : PackageClasses())
	{
		for (TFieldIterator<FProperty> It(Class, false); It; ++It)
		{
			SCOPED_TRACE(std::string(Class->GetName().View()) + "." + std::string(It->GetName().View()));
			EXPECT_EQ(It->GetMetaData("Category"), Class->GetName());
			const bool bOpenPrivate = It->HasAnyPropertyFlags(CPF_NativeAccessSpecifierPrivate) && It->HasAnyPropertyFlags(CPF_BlueprintVisible);
			EXPECT_EQ(It->GetMetaData("AllowPrivateAccess").View(), bOpenPrivate ? "TRUE" : "");
		}
	}
}

TEST_F(ViewModelKitTest, DefaultsAreZeroButForTheListedFieldsAndTextsAreTheSharedEmptyText)
{
	// Every own field of every view model starts zeroed, but these.
	const std::map<std::string, std::vector<FExpectedValue>> NotZero = {
		{"BaseLoadoutPartVM", {{"_isParentAvailable", "true"}}},
		{"MenuClassLoadoutPartVM", {{"_isStackFull", "true"}}},
		{"ChallengeObjectiveVM", {{"_progressionType", R"("Cumulative")"}}},
		{"CharacterVM", {{"_isEnabled", "true"}}},
		{"CharacterTooltipVM", {{"_isEnabled", "true"}}},
		{"CustomizationVM", {{"_isEnabled", "true"}, {"_associatedCharacter", "-1"}, {"_prestigeUnlockLevel", "-1"}, {"_rarity", R"("Artifact")"}}},
		{"CurrencyProgressionVM", {{"_isCurrency", "true"}}},
		{"CurrencyProgressionTooltipVM", {{"_isCurrency", "true"}}},
		{"StaminaBarRootVM", {{"_canRun", "true"}}},
	};
	int32 Checked = 0;
	for (UClass* Class : PackageClasses())
	{
		SCOPED_TRACE(*Class->GetName());
		const auto Found = NotZero.find(std::string(Class->GetName().View()));
		const std::vector<FExpectedValue> Rows = Found == NotZero.end() ? std::vector<FExpectedValue>{} : Found->second;
		std::vector<std::string_view> Named;
		for (const FExpectedValue& Row : Rows) Named.push_back(Row.Property);
		ExpectDefaults(Class, Rows);
		ExpectEmptyOwnValues(Class, Class->GetDefaultObject(), Named);
		Checked += Found != NotZero.end();

		// The constructors set every text to the shared empty text, not to a text of their own.
		for (TFieldIterator<FTextProperty> It(Class, false); It; ++It)
		{
			EXPECT_TRUE(It->ContainerPtrToValuePtr<FText>(Class->GetDefaultObject())->IdenticalTo(FText::GetEmpty())) << *It->GetName();
		}
	}
	EXPECT_EQ(Checked, int32(NotZero.size())) << "every listed class exists";

	// Inherited defaults hold in every generation below the loadout part.
	for (const char* Name : {"ZovidezePerkLoadoutPartVM", "HudPowerLoadoutPartVM", "MenuClassLoadoutPartVM", "ClassLoadoutPartVM"})
	{
		ExpectDefaults(ClassNamed(Name), {{"_isParentAvailable", "true"}, {"_rarity", R"("None")"}});
	}
	ExpectDefaults(ClassNamed("HudSurvivorPlayerVM"), {{"_name", R"("")"}, {"_role", R"("None")"}, {"_subVMs", "[]"}});
}

TEST_F(ViewModelKitTest, StructuresStartFromTheirOwnDefaults)
{
	constexpr EPropertyFlags EditablePublic = Editable | CPF_NativeAccessSpecifierPublic;
	constexpr EPropertyFlags InstanceOnlyPublic = EditablePublic | CPF_DisableEditOnTemplate | CPF_Transient;
	const struct
	{
		const char* Name;
		std::vector<FExpectedValue> Defaults;
		std::vector<FExpectedPropertyFlags> Flags;
	} Cases[] = {
		{"ChallengeTooltipCharacterImageData", {{"PlayerRole", R"("None")"}, {"CharacterImageSoftTexture", "null"}, {"CharacterImageTexture", "null"}},
			{{"PlayerRole", EditablePublic}, {"CharacterImageTexture", EditablePublic}}},
		{"AllGeneratorCount", {{"NumberOfGeneratorsLeft", "0"}, {"NumberOfStandardGeneratorsLeft", "0"}, {"NumberOfFuelGeneratorsLeft", "0"}},
			{{"NumberOfFuelGeneratorsLeft", EditablePublic}}},
		{"HudPlayerSubVMsContainer", {{"SubVMs", "[]"}}, {{"SubVMs", EditablePublic | Instanced | CPF_ContainsInstancedReference}}},
		{"SkillCheckInfo",
			{{"IsSpectating", "false"}, {"IsMirrored", "false"}, {"HitAreaStart", "0.0"}, {"HitAreaLength", "0.0"}, {"BonusAreaStart", "0.0"},
				{"BonusAreaLength", "0.0"}, {"IsReversed", "false"}, {"IsInsane", "false"}},
			{{"IsSpectating", InstanceOnlyPublic}, {"InputKey", InstanceOnlyPublic}, {"BonusAreaLength", InstanceOnlyPublic}}},
		{"SkillCheckScaleConfig", {{"HudScale", "0.0"}, {"SkillCheckScale", "0.0"}}, {{"HudScale", InstanceOnlyPublic}, {"SkillCheckScale", InstanceOnlyPublic}}},
		{"TrialCharacterDescriptionData", {{"EventName", R"("")"}, {"RoleText", R"("")"}}, {{"EndDate", EditablePublic}}},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UScriptStruct* Struct = Types().Struct(Case.Name);
		ExpectBlueprintStruct(Struct);
		ExpectDefaults(Struct, Case.Defaults);
		FStructValue Value(Struct);
		ExpectEmptyOwnValues(Struct, Value.Get());
		ExpectPropertyFlags(Struct, Case.Flags);
	}
	EXPECT_TRUE(Types().Struct("HudPlayerSubVMsContainer")->HasAnyStructFlags(STRUCT_HasInstancedReference));

	// The skill check's keys start as no key, and a copy keeps their names.
	UScriptStruct* Info = Types().Struct("SkillCheckInfo");
	FStructValue Check(Info);
	FStructValue Copy(Info);
	EXPECT_FALSE(ValueOf<FKey>(Info, Check.Get(), "InputKey").IsValid());
	ValueOf<FKey>(Info, Check.Get(), "InputKey2") = FKey(FName("SpaceBar"));
	Info->CopyScriptStruct(Copy.Get(), Check.Get());
	EXPECT_EQ(ValueOf<FKey>(Info, Copy.Get(), "InputKey2").GetFName(), FName("SpaceBar"));
	EXPECT_TRUE(Info->CompareScriptStruct(Copy.Get(), Check.Get()));
}

TEST_F(ViewModelKitTest, SubViewModelsBelongToTheirPlayerAndADuplicateGetsItsOwn)
{
	UClass* Survivor = ClassNamed("HudSurvivorPlayerVM");
	UScriptStruct* Container = Types().Struct("HudPlayerSubVMsContainer");
	UObject* Player = NewObject<UObject>(nullptr, Survivor);
	UObject* Recovery = NewObject<UObject>(Player, ClassNamed("HudSelfRecoveryVM"));
	ValueOf<UObject*>(Player, "_selfRecoveryVM") = Recovery;

	// Copying a container copies the pointers: both copies name the one sub view model.
	FStructValue Held(Container);
	FStructValue Copied(Container);
	ValueOf<TArray<UObject*>>(Container, Held.Get(), "SubVMs").Add(Recovery);
	Container->CopyScriptStruct(Copied.Get(), Held.Get());
	EXPECT_EQ(ValueOf<TArray<UObject*>>(Container, Copied.Get(), "SubVMs"), TArray<UObject*>{Recovery});

	// The maps find containers by class path and by player; the two class keys hold copies of one container.
	const auto Put = [&](const char* Map, const void* Key) {
		FScriptMapHelper Helper(FindProperty<FMapProperty>(Survivor, Map), FindProperty<FMapProperty>(Survivor, Map)->ContainerPtrToValuePtr<void>(Player));
		Container->CopyScriptStruct(Helper.FindOrAdd(Key), Held.Get());
	};
	const FSoftClassPath RecoveryPath(ClassNamed("HudSelfRecoveryVM"));
	const FSoftClassPath BasePath(ClassNamed("HudPlayerBaseSubVM"));
	const FString PlayerId("Player-1");
	Put("_subVMs", &RecoveryPath);
	Put("_subVMs", &BasePath);
	Put("_subVMsFromPlayerId", &PlayerId);
	FScriptMapHelper ByClass(FindProperty<FMapProperty>(Survivor, "_subVMs"), FindProperty<FMapProperty>(Survivor, "_subVMs")->ContainerPtrToValuePtr<void>(Player));
	ASSERT_EQ(ByClass.Num(), 2);
	EXPECT_GE(ByClass.FindMapIndexWithKey(&RecoveryPath), 0);
	const FSoftClassPath Unknown(ClassNamed("K044SinSubVM"));
	EXPECT_EQ(ByClass.FindMapIndexWithKey(&Unknown), -1);

	// The editor's duplicate owns one copy of the sub view model, which every one of its references names;
	// the run-time map stays behind.
	UObject* Duplicate = StaticDuplicateObject(Player, nullptr);
	ASSERT_TRUE(Duplicate);
	UObject* Copy = ValueOf<UObject*>(Duplicate, "_selfRecoveryVM");
	ASSERT_TRUE(Copy);
	EXPECT_NE(Copy, Recovery);
	EXPECT_EQ(Copy->GetOuter(), Duplicate);
	FScriptMapHelper Copies(FindProperty<FMapProperty>(Survivor, "_subVMs"), FindProperty<FMapProperty>(Survivor, "_subVMs")->ContainerPtrToValuePtr<void>(Duplicate));
	ASSERT_EQ(Copies.Num(), 2);
	for (int32 Index = 0; Index < Copies.Num(); ++Index)
	{
		EXPECT_EQ(ValueOf<TArray<UObject*>>(Container, Copies.GetValuePtr(Index), "SubVMs"), TArray<UObject*>{Copy});
	}
	ExpectValues(Duplicate, {{"_subVMsFromPlayerId", "[]"}});
	int32 Owned = 0;
	ForEachObjectWithOuter(Duplicate, [&Owned](UObject*) { ++Owned; });
	EXPECT_EQ(Owned, 1) << "one sub view model, not one per reference";
	EXPECT_EQ(ValueOf<UObject*>(Player, "_selfRecoveryVM"), Recovery) << "the original keeps its own";
}

TEST_F(ViewModelKitTest, RunTimeFieldsAreNotSaved)
{
	const struct
	{
		const char* Class;
		const char* Field;
	} Cases[] = {
		{"CurrencyVM", "_amount"},
		{"CurrencyVM", "_isTooExpensive"},
		{"StatusEffectViewModel", "_iconTexture"},
		{"InteractionProgressViewModel", "_proficiencies"},
		{"HudSurvivorPlayerVM", "_subVMsFromPlayerId"},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(std::string(Case.Class) + "." + Case.Field);
		UObject* ViewModel = NewObject<UObject>(nullptr, ClassNamed(Case.Class));
		const FProperty* Property = PropertyOf(ViewModel->GetClass(), Case.Field);
		ASSERT_TRUE(SetNonDefault(Property, Property->ContainerPtrToValuePtr<void>(ViewModel), ViewModel));
		EXPECT_FALSE(SavedPropertyNames(SaveObject(ViewModel)).Contains(FString(Case.Field)));
	}
	// What the saved form leaves out, a load leaves at the constructor's value.
	UObject* Currency = NewObject<UObject>(nullptr, ClassNamed("CurrencyVM"));
	ValueOf<int32>(Currency, "_amount") = 250;
	const TArray<uint8> Saved = SaveObject(Currency);
	UObject* Loaded = NewObject<UObject>(nullptr, ClassNamed("CurrencyVM"));
	LoadObject(Loaded, Saved);
	ExpectValues(Loaded, {{"_amount", "0"}});

	UScriptStruct* Info = Types().Struct("SkillCheckInfo");
	FStructValue Check(Info);
	ValueOf<float>(Info, Check.Get(), "HitAreaStart") = 0.5f;
	EXPECT_TRUE(SavedPropertyNames(SaveStruct(Info, Check.Get())).IsEmpty()) << "every member of the skill check is run-time state";
}

TEST_F(ViewModelKitTest, SpecialPropertyFlagsHoldSixtyFourBits)
{
	const FEnumProperty* Flags = FindProperty<FEnumProperty>(ClassNamed("CustomizationVM"), "_specialPropertyFlags");
	EXPECT_EQ(Flags->GetEnum(), Types("VELSharedTypes").Enum("ECustomizationSpecialProperty"));
	EXPECT_EQ(Flags->ElementSize, 8);
	EXPECT_TRUE(CastField<FInt64Property>(Flags->GetUnderlyingProperty()));
	UObject* Item = NewObject<UObject>(nullptr, ClassNamed("CustomizationVM"));
	ValueOf<int64>(Item, "_specialPropertyFlags") = int64(1) << 32;
	ExpectValues(Item, {{"_specialPropertyFlags", R"("Collaboration")"}});
	UObject* Loaded = NewObject<UObject>(nullptr, ClassNamed("CustomizationVM"));
	LoadObject(Loaded, SaveObject(Item));
	EXPECT_EQ(ValueOf<int64>(Loaded, "_specialPropertyFlags"), int64(1) << 32) << "the high bits survive a save";
}

TEST_F(ViewModelKitTest, ClassOwnedDelegatesAreNamedWithTheirOwnerAndBroadcastToEveryBinding)
{
	const struct
	{
		const char* Name;
		std::vector<FExpectedParam> Params;
		const char* Invoker; // of the signatures without parameters
	} Cases[] = {
		{"CharacterRootVM.OnSelectCharacterRequested", {{"CharacterVM", "UCharacterVM*", InParam}}, nullptr},
		{"CharacterRootVM.OnSelectCharacterRoleRequested", {{"PlayerRole", "EPlayerRole", ConstParam}}, nullptr},
		{"StatusEffectViewModel.WidgetResetDelegate", {}, "_ZN22UStatusEffectViewModel36FWidgetResetDelegate_DelegateWrapperERK24FMulticastScriptDelegate"},
		{"StatusEffectViewModel.VisibilitySetDelegate", {{"InVisibility", "bool", InParam}}, nullptr},
		{"InteractionProgressViewModel.InputProgressUpdatedDelegate", {},
			"_ZN29UInteractionProgressViewModel45FInputProgressUpdatedDelegate_DelegateWrapperERK24FMulticastScriptDelegate"},
		{"InteractionProgressViewModel.InputProgressPromptVisibilitySetDelegate", {{"visibility", "bool", ConstParam}}, nullptr},
		{"InteractionProgressViewModel.HemorrhageAnimationPlayed", {},
			"_ZN29UInteractionProgressViewModel42FHemorrhageAnimationPlayed_DelegateWrapperERK24FMulticastScriptDelegate"},
		{"InteractionProgressViewModel.HemorrhageAnimationCompletedDelegate", {},
			"_ZN29UInteractionProgressViewModel53FHemorrhageAnimationCompletedDelegate_DelegateWrapperERK24FMulticastScriptDelegate"},
	};
	int32 Calls = 0;
	FScriptDelegate Binding;
	Binding.BindUFunction(CountingHandler(Calls), "CreateDebugData");
	FMulticastScriptDelegate Bound;
	Bound.AddUnique(Binding);
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UDelegateFunction* Signature = Types().Delegate(Case.Name);
		const std::string_view Owner = std::string_view(Case.Name).substr(0, std::string_view(Case.Name).find('.'));
		EXPECT_EQ(Signature->GetOuter(), ClassNamed(Owner));
		EXPECT_EQ(Signature->FunctionFlags & (FUNC_Delegate | FUNC_MulticastDelegate), FUNC_Delegate | FUNC_MulticastDelegate);
		ExpectParams(Signature, Case.Params);
		if (!Case.Invoker) continue;
		const int32 Before = Calls;
		Exported<void(const FMulticastScriptDelegate&)>(Case.Invoker)(Bound);
		Exported<void(const FMulticastScriptDelegate&)>(Case.Invoker)(FMulticastScriptDelegate());
		EXPECT_EQ(Calls, Before + 1) << "once for the one binding, nothing without one";
	}
	// The character root declares its two request signatures and holds no property of either.
	for (TFieldIterator<FProperty> It(ClassNamed("CharacterRootVM"), false); It; ++It)
	{
		EXPECT_EQ(CastField<FMulticastDelegateProperty>(*It), nullptr) << *It->GetName();
	}
	ExpectExports("ViewModelKit", {{"_ZN16UCharacterRootVM43FOnSelectCharacterRequested_DelegateWrapperERK24FMulticastScriptDelegatePK12UCharacterVM",
		"UCharacterRootVM::FOnSelectCharacterRequested_DelegateWrapper(FMulticastScriptDelegate const&, UCharacterVM const*)"}});
}
