// The K37 killer's three-form power: the power and its forms, the vampire's flame
// pillars and exit-gate minigame, the wolf's bite and scent trail, the bat's
// teleport, the castle spawner, the perks, add-ons and bot skills, and the
// animation and cosmetic classes, checked through the registry.
#include "AnimNotifyHandler.h"
#include "AnimTagProvider.h"
#include "Engine/DataTable.h"
#include "FunctionTestSupport.h"
#include "ModuleTest.h"
#include "TypeTestSupport.h"
#include "UObject/CoreNet.h"
#include "UObject/ScriptClass.h"
#include <algorithm>
#include <string>

using namespace ReflectionTest;

namespace
{
	// The classes that the module keeps to itself but for their constructor and registration.
	const char* const Unexported[] = {"UK37CheatComponent", "AK37Power", "UK37AnimInstance", "AK37SurvivorCosmeticHelperActor",
		"UK37CastleSpawnerGameStateComponent", "UK37BatAbilityFlyVelocityCalculationStrategy", "UK37TeleportInteraction", "UK37P01",
		"UK37P02", "UK37P03"};
}

using CharK37Test = TModuleTest<"CharK37">;

// Pins the module's class list against a table. Each row names a class, its direct base and a
// kind, and the kind decides most of the flags and metadata that the loop expects. A class that is
// added, removed or given another base has to be changed here, in the total of 70 and, if it is
// kept to the module, in Unexported.
TEST_F(CharK37Test, RegistersSeventyBlueprintableClassesWithTheirBasesAndExportRule)
{
	// Asks for the totals first: 70 classes, 5 structures and 2 enumerations. The structures and
	// enumerations are named one by one in later tests, so a new one needs a row there as well as
	// a new total here.
	ExpectGameModule("CharK37", {.Classes = 70, .Structures = 5, .Enumerations = 2});
	// Each kind stands for one combination of component, edit-inline, transient and
	// hidden-category expectations. The loop compares the names and makes no use of the numbers.
	enum EKind : uint8
	{
		// Covers actors, data assets, bot skills and other classes that are neither components nor
		// edit-inline. Actors such as K37FlamePillar belong here because they are not instanced by
		// default.
		Object = 0,
		// The three perks and the numbered add-ons count as components: K37P01 and K37PowerAddon01
		// must be instanced by default and spawnable in Blueprints, but not edit-inline.
		Component = 1,
		InlineComponent = 2, // EditInlineNew component
		InlineObject = 3, // EditInlineNew plain object
		Interaction = 4, // EditInlineNew scene component: the engine's hidden categories
		Animation = 5,
	};
	const struct
	{
		const char* Name;
		// The full path of the direct base, with its script package, so moving the base to another
		// module fails the test just as choosing another base does. For the wolf's main widget
		// that is the K37 widget base, one step up, and not the class above it.
		const char* Super;
		EKind Kind;
	} Cases[] = {
		{"K37CheatComponent", "/Script/Engine.ActorComponent", Component},
		{"K37ScoringComponent", "/Script/Engine.ActorComponent", Component},
		{"K37Power", "/Script/VELGameplay.KillerPower", Object},
		{"K37Form", "/Script/VELKillerAbilities.KillerForm", Object},
		{"K37FormSwitchingAbility", "/Script/VELKillerAbilities.CyclicKillerFormSwitchingAbility", InlineComponent},
		{"K37FormSwitchingInteraction", "/Script/VELKillerAbilities.CyclicKillerFormSwitchingTransitionSelectionInteraction", Interaction},
		{"K37PowerWidgetPresentationComponent", "/Script/Velmora.PowerWidgetPresentationComponent", InlineComponent},
		{"K37FormSwitchingAbilityMainWidgetComponent", "/Script/CharK37.K37PowerWidgetPresentationComponent", InlineComponent},
		{"K37FormSwitchingAbilityNextFormWidgetComponent", "/Script/CharK37.K37PowerWidgetPresentationComponent", InlineComponent},
		{"K37FormSwitchingAbilityPreviousFormWidgetComponent", "/Script/CharK37.K37PowerWidgetPresentationComponent", InlineComponent},
		{"K37VampireAbility", "/Script/VELGameplay.KillerAbilityComponent", InlineComponent},
		{"K37VampireAbilityData", "/Script/VELGameplay.KillerAbilityData", Object},
		{"K37VampireAbilityMainWidgetComponent", "/Script/CharK37.K37PowerWidgetPresentationComponent", InlineComponent},
		{"K37VampireAbilitySecondaryWidgetComponent", "/Script/CharK37.K37PowerWidgetPresentationComponent", InlineComponent},
		{"K37VampireAbilitySubAnimInstance", "/Script/VELAnimation.BaseKillerAnimInstance", Animation},
		{"K37FlamePillar", "/Script/Engine.Actor", Object},
		{"K37FlamePillarData", "/Script/Engine.DataAsset", Object},
		{"K37FlamePillarAttackInteraction", "/Script/Velmora.ChargeableInteractionDefinition", Interaction},
		{"FlamePillarExitGateMinigame", "/Script/Engine.Actor", Object},
		{"K37WolfAbility", "/Script/VELGameplay.KillerAbilityComponent", InlineComponent},
		{"K37WolfAbilityData", "/Script/VELGameplay.KillerAbilityData", Object},
		{"K37WolfAbilityMainWidgetComponent", "/Script/CharK37.K37PowerWidgetPresentationComponent", InlineComponent},
		{"K37WolfAbilityMovementStatusEffect", "/Script/Velmora.StatusEffect", InlineComponent},
		{"K37WolfFormKillerInstinctStatusEffect", "/Script/VELCompetence.ActivateOnEventTimedStatusEffect", InlineComponent},
		{"K37AttackPickerComponent", "/Script/Velmora.KillerAttackPickerComponent", Component},
		{"K37WolfBiteAttack", "/Script/VELAttack.PounceAttack", Component},
		{"K37WolfBiteAttackData", "/Script/Engine.DataAsset", Object},
		{"K37WolfBiteAttackHittingSubstate", "/Script/VELAttack.PounceAttackHittingSubstate", Object},
		{"K37WolfBiteAttackMissSubstate", "/Script/VELAttack.PounceAttackMissSubstate", Object},
		{"K37WolfBiteAttackObstructSubstate", "/Script/VELAttack.PounceAttackObstructSubstate", Object},
		{"K37WolfBiteAttackOpenSubstate", "/Script/VELAttack.PounceAttackOpenSubstate", Object},
		{"K37WolfBiteAttackSuccessSubstate", "/Script/VELAttack.PounceAttackSuccessSubstate", Object},
		{"K37ChargeChainedPounceAttackInteraction", "/Script/Velmora.ChargeableInteractionDefinition", Interaction},
		{"K37AdjustChainedPounceAttackInteraction", "/Script/Velmora.InteractionDefinition", Interaction},
		{"K37WolfPounceAttackSubAnimInstance", "/Script/VELAnimation.PlayerAnimInstance", Animation},
		{"K37ScentTrailParticle", "/Script/Engine.Actor", Object},
		{"K37SurvivorScentTrailParticleSpawner", "/Script/Engine.ActorComponent", Component},
		{"K37ScentTrailParticleOutlineUpdateStrategy", "/Script/Velmora.VELAuraUpdateStrategy", Component},
		{"K37OnScentTrailParticleCollectedTimedStatusEffect", "/Script/VELCompetence.ActivateOnEventTimedStatusEffect", InlineComponent},
		{"K37ActivateOnTrackedSurvivorsStrategy", "/Script/VELCompetence.ActivateOnEventBaseActivationStrategy", InlineObject},
		{"K37BatAbility", "/Script/VELGameplay.KillerAbilityComponent", InlineComponent},
		{"K37BatAbilityData", "/Script/VELGameplay.KillerAbilityData", Object},
		{"K37BatAbilityFlyVelocityCalculationStrategy", "/Script/GameplayAids.BaseCharacterVelocityCalculationStrategy", InlineComponent},
		{"K37BatAbilityMainPowerWidgetComponent", "/Script/CharK37.K37PowerWidgetPresentationComponent", InlineComponent},
		{"K37BatAbilitySecondaryPowerWidgetComponent", "/Script/CharK37.K37PowerWidgetPresentationComponent", InlineComponent},
		{"K37BatAbilitySubAnimInstance", "/Script/VELAnimation.BaseKillerAnimInstance", Animation},
		{"K37TeleportInteraction", "/Script/Velmora.InteractionDefinition", Interaction},
		{"K37TeleportTargetingComponent", "/Script/VELGameplay.TargetingComponent", InlineComponent},
		{"K37TeleportPalletTarget", "/Script/VELGameplay.TargetableComponent", Interaction},
		{"K37TeleportWindowTarget", "/Script/VELGameplay.TargetableComponent", Interaction},
		{"K37TeleportToPalletTargetableStrategy", "/Script/VELGameplay.TargetableStrategy", InlineObject},
		{"K37TeleportToVaultTargetableStrategy", "/Script/VELGameplay.TargetableStrategy", InlineObject},
		{"K37CastleSpawnerGameStateComponent", "/Script/Velmora.KillerSpecificGameStateComponent", Component},
		{"K37P01", "/Script/VELCompetence.HexPerk", Component},
		{"K37P02", "/Script/VELCompetence.SpawningEffectPerk", Component},
		{"K37P02_CloseChestInteraction", "/Script/Velmora.InteractionDefinition", Interaction},
		{"IsPlayerOpeningAlreadyOpenedChest", "/Script/Competence.EventDrivenModifierCondition", InlineComponent},
		{"K37P03", "/Script/Velmora.Perk", Component},
		{"K37PowerAddon01", "/Script/Velmora.ItemAddon", Component},
		{"K37PowerAddon14", "/Script/Velmora.ItemAddon", Component},
		{"K37PowerAddon16", "/Script/Velmora.ItemAddon", Component},
		{"K37PowerAddon17", "/Script/Velmora.ItemAddon", Component},
		{"K37PowerAddon19", "/Script/Velmora.ItemAddon", Component},
		{"K37Power_Addon16_StatusEffect", "/Script/VELCompetence.ActivateOnEventTimedStatusEffect", InlineComponent},
		{"AISkill_Interaction_K37BatTeleport", "/Script/VELBots.AISkill_Interaction_KillerPower", Object},
		{"AISkill_Interaction_K37FlamePillar", "/Script/VELBots.AISkill_Interaction_LinearAttack", Object},
		{"AISkill_Interaction_K37FormSwitch", "/Script/VELBots.AISkill_Interaction_KillerPower", Object},
		{"AISkill_Interaction_K37WolfBite", "/Script/VELBots.AISkill_Interaction_KillerPower", Object},
		{"K37AnimInstance", "/Script/VELAnimation.KillerAnimInstance", Animation},
		{"K37SurvivorCosmeticHelperActor", "/Script/VELCosmetic.SurvivorCosmeticHelperActor", Object},
	};
	// Ties the table to the module's total. If the module grew to 71 classes and just the total
	// were raised, this would stop the test before the loop could pass on an incomplete list.
	ASSERT_EQ(UE_ARRAY_COUNT(Cases), 70u);
	for (const auto& Case : Cases)
	{
		// Puts the class name into the failures of this pass, since the checks are the same for
		// each row.
		SCOPED_TRACE(Case.Name);
		UClass* Class = Types().Class(Case.Name);
		// Interactions count as components too, being scene components; the two object kinds and
		// the animation kind do not.
		const bool bComponent = Case.Kind == Component || Case.Kind == InlineComponent || Case.Kind == Interaction;
		// Unexported spells the C++ names with their U or A prefix, and Name + 1 steps over that
		// letter to reach the reflected name: "UK37P01" is compared as "K37P01". A class found in
		// the list must lack the whole-class export flag checked below, and one that is not found
		// must have it.
		const bool bExported = std::ranges::none_of(Unexported, [&](const char* Name) { return std::string_view(Name + 1) == Case.Name; });
		EXPECT_EQ(Class->GetSuperClass()->GetPathName().View(), Case.Super);
		EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Native));
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_RequiredAPI), bExported) << "exported whole";
		// The ten kept classes are not MinimalAPI either, so this holds for both groups and does
		// not depend on bExported.
		EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Abstract | CLASS_MinimalAPI));
		// Checked in both directions: a component must be instanced by default and any other kind
		// must not be. This is separate from edit-inline, as K37ActivateOnTrackedSurvivorsStrategy
		// shows: it is edit-inline but no component.
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_DefaultToInstanced), bComponent);
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_EditInlineNew),
			Case.Kind == InlineComponent || Case.Kind == InlineObject || Case.Kind == Interaction);
		EXPECT_EQ(Class->HasMetaData("BlueprintSpawnableComponent"), bComponent);
		// The flag comes down from UAnimInstance, which is itself transient, and no other kind in
		// the table has it.
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_Transient), Case.Kind == Animation);
		// The engine bases pass on their hidden categories: scene components hide Trigger and
		// PhysicsVolume, animation instances hide AnimInstance. For the other kinds the expected
		// text is empty, which is also what a class without this metadata returns.
		const char* Hidden = Case.Kind == Interaction ? "Trigger PhysicsVolume" : Case.Kind == Animation ? "AnimInstance" : "";
		EXPECT_EQ(Class->GetMetaData("HideCategories").View(), Hidden);
		// Compared with the base and not with a fixed value, because the flag is inherited. A row
		// passes whether or not its base is configured, as long as the class changes neither the
		// flag nor the configuration name.
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_Config), Class->GetSuperClass()->HasAnyClassFlags(CLASS_Config))
			<< "no configuration of its own";
		EXPECT_EQ(Class->ClassConfigName, Class->GetSuperClass()->ClassConfigName);
		// The Blueprintable specifier gives both this entry and BlueprintType, so the classes can
		// be derived in Blueprints and used as variable types.
		EXPECT_EQ(Class->GetMetaData("IsBlueprintBase").View(), "true");
		EXPECT_EQ(Class->GetMetaData("BlueprintType").View(), "true");
		// The path is relative to the module's Public folder, where each header bears its class's
		// reflected name: K37WolfAbilityData gives K37WolfAbilityData.h. Moving a header to a
		// subfolder changes the path and fails here.
		EXPECT_EQ(Class->GetMetaData("IncludePath").View(), std::string(Case.Name) + ".h");
	}
}

// Looks at the symbols of the built module, where the test before it reads the export flag through
// reflection. Both use the same list of ten names, so moving a class between the groups means
// editing that list once.
TEST_F(CharK37Test, TenClassesExportOnlyTheirConstructorAndRegistrationTheRestExportEverything)
{
	for (const char* Name : Unexported)
	{
		// Both halves count for a kept class: its constructor and registration symbols have to be
		// exported, and its StaticClass symbol on the next line must not be.
		ExpectExports("CharK37", ClassRegistrationExports(Name));
		ExpectNotExported("CharK37", {StaticClassExport(Name)});
	}
	// Exported whole: the class's own registration and its members.
	for (const char* Name :
		{"UK37ScoringComponent", "AK37FlamePillar", "UK37TeleportTargetingComponent", "UAISkill_Interaction_K37WolfBite"})
	{
		// Four samples stand for the other sixty classes. They keep their U and A prefixes because
		// these are C++ symbol names and not reflected ones.
		ExpectExports("CharK37", {StaticClassExport(Name)});
	}
	// A multicast and a const getter show that the export covers members as well. The signatures
	// include parameter types and constness, so changing either breaks the match.
	ExpectExports("CharK37", {"AK37FlamePillar::Multicast_HitSurvivor(ASurvivor*)", "AK37FlamePillar::GetPillarHeight() const"});
	// Structures: constructor, structure and registration; enumerations: their registration.
	for (const char* Struct : {"FK37FlamePillarStateData", "FK37FlamePillarLineOfSightTolerance", "FK37ScentParticleSpawningData",
			 "FK37CastleSpawnData", "FChestInRangeData"})
	{
		ExpectExports("CharK37", StructRegistrationExports(Struct));
	}
	for (const char* Enum : {"EK37FlamePillarState", "EAISkillK37WolfBiteState"})
		ExpectExports("CharK37", EnumRegistrationExports("CharK37", Enum));
	// The class is one of the ten, so the body of its server call stays inside the module although
	// the call itself is reflected. Code elsewhere can reach it through the UFunction but cannot
	// link to it.
	ExpectNotExported("CharK37", {"UK37TeleportInteraction::Server_SetTeleportTarget_Implementation(UTargetableComponent*)"});
}

// For each kept class, builds a script class on top of it, creates an object and checks its type
// and its replicated list. This shows that the constructor and registration exports are enough for
// deriving.
TEST_F(CharK37Test, ClassesKeptToTheModuleCanStillBeDerivedInBlueprints)
{
	for (const char* Name : Unexported)
	{
		SCOPED_TRACE(Name);
		// Reflection knows UK37P02 as K37P02, so the prefix letter is skipped for the lookup.
		UClass* Parent = Types().Class(Name + 1);
		UClass* Derived = MakeScriptClass(Parent);
		// A failure ends the whole test here, the remaining names included, because the next line
		// would otherwise construct an object from a null class.
		ASSERT_TRUE(Derived);
		UObject* Instance = NewObject<UObject>(nullptr, Derived);
		EXPECT_TRUE(Instance->IsA(Parent));
		// The script class adds no replicated property, so its list must be as long as its
		// parent's. For K37TeleportInteraction that is 18 entries: 17 from its bases and its own
		// _teleportTarget.
		EXPECT_EQ(Derived->ClassReps.Num(), Parent->ClassReps.Num());
	}
	// Goes one step further than the loop: the defaults of a script class have to carry the value
	// set by the native constructor, 2400.0, and not a zeroed field.
	ExpectDefaults(MakeScriptClass(Types().Class("K37TeleportInteraction")), {{"_teleportDistanceScoreThreshold", "2400.0"}});
}

// Compares the default values of each listed class with expected text, so a changed constructor
// value needs a change here. The text shows the type: 1.0 is a float, 6 an integer, null an unset
// pointer or class reference, [] an empty array, and an enumerator or name is quoted. The row for
// the wolf's ability data covers the fields of K37WolfAbilityData, for example 0.09 for the haste
// increase.
TEST_F(CharK37Test, ClassDefaultObjectsHoldTheTunedValues)
{
	// An unset name prints as "None" in quotes, which is not the bare null of an unset pointer.
	// The raw string literal keeps the inner quotes readable.
	const char* const Descriptor = R"({"MontageID":"None","Tags":[]})";
	// The text of a tunable parameter at zero. The bot skills mix such fields with plain floats,
	// so MaxGoalRange expects this object while MaxKillerRange in the same row expects 4800.0.
	const char* const Tunable = R"({"Value":0.0})";
	// The bat's braking, friction and minimum-velocity values stand both under its data and under
	// its velocity strategy, because each class has fields and defaults of its own. Changing 1.5
	// in one row leaves the other row as it was.
	const struct
	{
		const char* Class;
		std::vector<FExpectedValue> Defaults;
	} Cases[] = {
		{"K37ScoringComponent", {{"_windowToFollowUpBatFormWithSurvivorInjuryDuration", "3.0"}}},
		{"K37Form", {{"_postFormSwitchStatusEffectDuration", "1.5"}, {"_postFormSwitchSpeedCurve", "null"}}},
		{"K37FormSwitchingAbility",
			{{"_transitionDuration", "1.0"}, {"_baseTransitionDuration", "1.0"}, {"_forceToVampireFormTransitionDuration", "0.1"}}},
		{"K37VampireAbility",
			{{"_homingForwardSurvivorPrecisionConeHalfAngleDegrees", "90.0"}, {"_flamePillarClass", "null"},
				{"_chargeableComponent", "null"}, {"_flamePillarInteractionClass", "null"}, {"_flamePillarInteraction", "null"},
				{"_navmeshProjectionBoxExtentForSpawningFlamePillars", R"({"X":0.0,"Y":0.0,"Z":0.0})"}}},
		{"K37VampireAbilityData",
			{{"_flamePillarAttackChargeDuration", "1.0"}, {"_flamePillarAttackChargeSpeedCurve", "null"}, {"_castDuration", "1.0"},
				{"_castSpeedCurve", "null"}, {"_cancelDuration", "2.0"}, {"_cancelSpeedCurve", "null"},
				{"_flamePillarsToSpawnInAttackCount", "6"}, {"_flamePillarPoolMaxSize", "50"},
				{"_startingDistanceBetweenCasterAndFirstPillar", "150.0"}, {"_distanceBetweenPillars", "115.0"},
				{"_flamePillarData", "null"}, {"_delayBetweenFlamePillarsCurve", "null"}, {"_isHomingEnabledByDefault", "false"},
				{"_closestSurvivorMaxDistanceForHoming", "500.0"}, {"_homingPercentage", "0.5"},
				{"_flamePillarSpawningMaxStepHeightAbove", "160.0"}, {"_flamePillarSpawningMaxStepHeightBelow", "160.0"},
				{"_flamePillarLineOfSightHeightOffset", "150.0"}, {"_flamePillarLineOfSightTolerances", "[]"},
				{"_flamePillarLineOfSightSphereSweepRadius", "8.0"}, {"_survivorFlamePillarImmunityStatusEffectClass", "null"},
				{"_survivorFlamePillarImmunityDuration", "2.0"}, {"_onFlamePillarStartChargeAkEvent", "null"},
				{"_onFlamePillarCastAkEvent", "null"}, {"_onFlamePillarChargeCancelAkEvent", "null"}}},
		{"K37VampireAbilitySubAnimInstance",
			{{"_isChargingFlamePillarAttack", "false"}, {"_chargingFlamePillarsPercentage", "0.0"},
				{"_isCastingFlamePillarAttack", "false"}, {"_isCancellingFlamePillarAttack", "false"}, {"_isStunned", "false"}}},
		{"K37FlamePillarData",
			{{"flamePillarStateData", "[]"}, {"_radius", "35.0"}, {"_height", "200.0"}, {"_verticalOffset", "-25.0"},
				{"_onSpawnAkEvent", "null"}, {"_onStartEruptingAkEvent", "null"}}},
		{"K37FlamePillar",
			{{"_currentState", R"("NotSpawned")"}, {"_flamePillarData", "null"}, {"_owningVampireAbility", "null"},
				{"_startSpawningTimeStamp", "-1.0"}, {"_canSurvivorBeAffectedQuery", R"({"TagDictionary":[],"QueryTokenStream":[]})"}}},
		{"FlamePillarExitGateMinigame", {{"_attachedEscapeDoor", "null"}, {"_cachedOwningAbility", "null"}, {"_flamePillarData", "null"}}},
		{"K37WolfAbility",
			{{"_wolfBiteAttackClass", "null"}, {"_chainedPounceAttackInteractionClass", "null"},
				{"_adjustPounceAttackInteractionClass", "null"}, {"_survivorScentTrailParticleSpawnerClass", "null"},
				{"_chainedWolfBitesData", "[]"}, {"_totalAmountOfChainedPounces", "null"}, {"_chainedPounceAttackInteraction", "null"},
				{"_adjustPounceAttackInteraction", "null"}, {"_wolfBiteAttack", "null"}, {"_trackedSurvivors", "[]"},
				{"_completedConsecutiveChainedBitesCount", "0"}}},
		{"K37WolfAbilityData",
			{{"_chargeChainedPounceDuration", "0.2"}, {"_chainedPounceAdjustmentDuration", "1.0"},
				{"_chainedPounceAdjustmentDurationMaxSpeedCurve", "null"}, {"_scentTrailParticleLifetimeDuration", "10.0"},
				{"_scentTrailOutlineRevealDistance", "1200.0"}, {"_scentTrailParticleCooldownReductionPercent", "0.2"},
				{"_scentTrailParticleCollectionHasteEffectDuration", "7.0"},
				{"_scentTrailParticleCollectionHasteEffectPercentIncrease", "0.09"},
				{"_scentTrailParticleCollectionHasteStatusEffectClass", "null"}, {"_scentTrailParticleAngle", "135.0"},
				{"_scentParticleSpawnGenerationRate", "5.0"}, {"_maxNumSpawnableScentTrailParticlesAsWolf", "10"},
				{"_maxNumSpawnableScentTrailParticlesAsNonWolf", "1"}, {"_loudNoiseKillerInstinctDuration", "5.0"},
				{"_wolfKillerInstinctStatusEffectClass", "null"}, {"_onScentCollectedAkEvent", "null"}}},
		{"K37WolfAbilityMovementStatusEffect", {{"_backwardMovementSpeedMultiplier", "0.6"}, {"_backwardMovementThreshold", "0.6"}}},
		{"K37WolfBiteAttackData",
			{{"_yawSpeedSmoothingTime", "0.0"}, {"_useGamepadEmulationForYaw", "false"}, {"_yawScale", "0.0"},
				{"_attackZoneScaleFactor", "1.0"}, {"_openSubstateSpeedCurve", "null"}, {"_hittingSubstateSpeedCurve", "null"},
				{"_missSubstateSpeedCurve", "null"}, {"_successSubstateSpeedCurve", "null"}, {"_obstructSubstateSpeedCurve", "null"},
				{"_onBiteStartAkAudioEvent", "null"}}},
		{"K37ChargeChainedPounceAttackInteraction", {{"_replicatedChargeableComponent", "null"}}},
		{"K37WolfPounceAttackSubAnimInstance",
			{{"_isWolfBiteAttacking", "false"}, {"_isWolfChainingAttack", "false"}, {"_isChargingPounce", "false"},
				{"_isAdjustingPounce", "false"}, {"_isOnLastPounce", "false"}, {"_attackSubstateBeforeAdjusting", R"("None")"},
				{"_attackState", R"("None")"}, {"_attackerComponent", "null"}}},
		{"K37ScentTrailParticle",
			{{"_spawningData", R"({"Location":{"X":0.0,"Y":0.0,"Z":0.0},"Rotation":{"Pitch":0.0,"Yaw":0.0,"Roll":0.0}})"},
				{"_isCollected", "false"}, {"_owningWolfAbility", "null"}, {"_owningSurvivor", "null"}, {"_lifetimeTimer", "null"}}},
		{"K37SurvivorScentTrailParticleSpawner",
			{{"_wolfAbility", "null"}, {"_scentParticleSpawnTimerRemainingTime", "0.0"}, {"bReplicates", "false"}}},
		{"K37BatAbility",
			{{"_teleportInteractionClass", "null"}, {"_teleportInteraction", "null"}, {"_ignorePlayersCollisionsComponent", "null"},
				{"_ignoreWindowsCollisionsComponentClass", "null"}, {"_ignoreWindowsCollisionsComponent", "null"},
				{"_ignorePalletsCollisionsComponentClass", "null"}, {"_ignorePalletsCollisionsComponent", "null"},
				{"_teleportTargetingComponentClass", "null"}, {"_teleportTargetingComponent", "null"}, {"_minRangeForTeleport", "null"},
				{"_maxRangeForTeleport", "null"}, {"_teleportPalletTargetClass", "null"}, {"_teleportWindowTargetClass", "null"},
				{"_teleportTargets", "[]"}, {"_flyVelocityCalculationStrategyClass", "null"}, {"_flyVelocityCalculationStrategy", "null"},
				{"_killerCapsuleHalfHeightInBatForm", "103.0"}, {"_killerCapsuleRadiusInBatForm", "45.0"}}},
		{"K37BatAbilityData",
			{{"_brakingDeceleration", "0.1"}, {"_friction", "1.5"}, {"_minimumVelocityToOverrideDecelerationValues", "0.0"},
				{"_teleportSpeed", "1000.0"}, {"_onTeleportInteractionStartAkEvent", "null"},
				{"_onTeleportInteractionCancelAkEvent", "null"}, {"_onTeleportNewHighlightedTargetAkEvent", "null"},
				{"_onTeleportStartAkEvent", "null"}, {"_onTeleportStopAkEvent", "null"}}},
		{"K37BatAbilityFlyVelocityCalculationStrategy",
			{{"_brakingDeceleration", "0.1"}, {"_friction", "1.5"}, {"_minimumVelocityToOverrideDecelerationValues", "0.0"},
				{"_allowedInteractionsToApply", R"({"GameplayTags":[]})"}}},
		{"K37BatAbilitySubAnimInstance", {{"_isBatTeleporting", "false"}}},
		{"K37TeleportInteraction", {{"_teleportTarget", "null"}, {"_teleportDistanceScoreThreshold", "2400.0"}}},
		{"K37CastleSpawnerGameStateComponent",
			{{"_castleClass", "null"}, {"fallbackSpawnLocation", R"({"X":0.0,"Y":0.0,"Z":0.0})"},
				{"fallbackSpawnRotation", R"({"Pitch":0.0,"Yaw":0.0,"Roll":0.0})"}, {"fallbackSpawnScale", "0.5"},
				{"_spawnedCastle", "null"}, {"_perMapCastlePositions", "null"}}},
		{"K37P01",
			{{"_repairSpeedStatusEffectClass", "null"}, {"_currentAffectedObsession", "null"},
				{"_authority_repairSpeedStatusEffect", "null"}}},
		{"K37P02",
			{{"_survivorRevealAuraStatusEffectClass", "null"}, {"_enableKillerInteractionStatusEffectClass", "null"},
				{"_closeChestKillerInteraction", "null"}, {"_authority_killerStatusEffect", "null"},
				{"_authority_chestsInRangeForPlayers", "[]"}, {"_authority_addedInteractions", "[]"}}},
		{"IsPlayerOpeningAlreadyOpenedChest", {{"_isInteractionWithChestThatHasBeenOpened", "false"}}},
		{"K37P03",
			{{"_blockedInteractableStatusEffectClass", "null"}, {"_survivorReactionMontageDescriptor", Descriptor},
				{"_authority_nonUsedInteractables", "[]"}, {"_authority_blockedInteractables", "[]"}}},
		{"K37PowerAddon01", {{"_bonusPercentagePerToken", "0.05"}}},
		{"K37PowerAddon14", {{"_percentageToRemove", "1.0"}}},
		{"K37PowerAddon16", {{"_addonStatusEffectClass", "null"}, {"_statusEffectLingerDuration", "4.0"}}},
		{"K37PowerAddon17",
			{{"_activeDuration", "10.0"}, {"_minTimeToSpawn", "0.2"}, {"_maxTimeToSpawn", "0.4"}, {"_maxDistanceFromPlayers", "12.0"},
				{"_flamePillarData", "null"}}},
		{"K37PowerAddon19", {{"_flamePillarExitGateMinigameClass", "null"}}},
		{"AISkill_Interaction_K37BatTeleport",
			{{"MaxGoalRange", Tunable}, {"MinKillerRange", Tunable}, {"MaxVerticalGoalRange", "200.0"}, {"MaxKillerRange", "4800.0"},
				{"VaultSearchInterval", "0.5"}}},
		{"AISkill_Interaction_K37FormSwitch", {{"BatTransformCooldown", Tunable}, {"InteractionDelay", "0.5"}}},
		{"AISkill_Interaction_K37WolfBite",
			{{"MinimumChargeDistance", Tunable}, {"CameraLerpOverride", Tunable}, {"ChargeDistance", "375.0"},
				{"StartAimAtChargePercent", "0.7"}, {"PathBiteAngleAdjust", "0.5"}, {"BiteStartAdjustDistance", "20.0"},
				{"NavRaycastHitTargetDistanceMargin", "100.0"}, {"BiteDistance", "700.0"}, {"ChainBiteMargin", "150.0"}}},
		{"K37AnimInstance",
			{{"_meshScale", R"({"X":0.0,"Y":0.0,"Z":0.0})"}, {"_isInVampireForm", "false"}, {"_isInBatForm", "false"},
				{"_isInWolfForm", "false"}, {"_enableWolfIk", "false"}}},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Class);
		ExpectDefaults(Types().Class(Case.Class), Case.Defaults);
	}

	// The power widget base shows its cooldown icon, and so does every widget component below it.
	UClass* WidgetBase = Types().Class("K37PowerWidgetPresentationComponent");
	for (const char* Name : {"K37PowerWidgetPresentationComponent", "K37FormSwitchingAbilityMainWidgetComponent",
			 "K37FormSwitchingAbilityNextFormWidgetComponent", "K37FormSwitchingAbilityPreviousFormWidgetComponent",
			 "K37VampireAbilityMainWidgetComponent", "K37VampireAbilitySecondaryWidgetComponent", "K37WolfAbilityMainWidgetComponent",
			 "K37BatAbilityMainPowerWidgetComponent", "K37BatAbilitySecondaryPowerWidgetComponent"})
	{
		// The flag is declared on the widget base, so it is looked up there, while the value is
		// read from the named class's own default object. A derived constructor that turned the
		// flag off would therefore fail here under its own name.
		UObject* Defaults = Types().Class(Name)->GetDefaultObject();
		EXPECT_EQ(ValueText(WidgetBase, Defaults, "_showAsTertiaryCooldownIconWhenNotApplicableAndOnCooldown"), "true") << Name;
	}
}

// Replication indices run on from the base class into the derived one. Each row gives the
// inherited count and the class's own fields in order, and the loop checks the fields, their
// indices and the total. Inserting, moving or unmarking a replicated field shifts the indices
// after it, so the rows have to follow the order in the headers.
TEST_F(CharK37Test, ReplicatingClassesListTheirOwnAfterTheirBasesInDeclarationOrder)
{
	const struct
	{
		const char* Class;
		// The length of the base's replicated list, and so the index of the first field that the
		// class adds. K37WolfAbility starts at 8 and has five fields: they take 8 to 12, and its
		// list ends up 13 long.
		int32 FirstIndex;
		// Each entry names a field and, where the field has one, its OnRep function. The order is
		// part of the expectation, since the index is worked out from it.
		std::vector<FExpectedReplicated> Own;
	} Cases[] = {
		{"K37FormSwitchingAbility", 9, {{"_transitionDuration"}}},
		{"K37VampireAbility", 8, {{"_chargeableComponent", "OnRep_ChargeableComponent"}, {"_flamePillarInteraction"}}},
		{"K37FlamePillar", 8,
			{{"_flamePillarData"}, {"_owningVampireAbility"}, {"_startSpawningTimeStamp", "OnRep_StartSpawningTimeStamp"}}},
		{"K37WolfAbility", 8,
			{{"_chainedPounceAttackInteraction"}, {"_adjustPounceAttackInteraction"}, {"_wolfBiteAttack", "OnRep_WolfBiteAttack"},
				{"_trackedSurvivors"}, {"_completedConsecutiveChainedBitesCount"}}},
		// Interactions are scene components: the chain above them holds seventeen.
		{"K37ChargeChainedPounceAttackInteraction", 17, {{"_replicatedChargeableComponent", "OnRep_ReplicatedChargeableComponent"}}},
		{"K37ScentTrailParticle", 8,
			{{"_spawningData", "OnRep_SpawningData"}, {"_isCollected"}, {"_owningWolfAbility"}, {"_owningSurvivor"},
				{"_lifetimeTimer", "OnRep_LifetimeTimer"}}},
		{"K37SurvivorScentTrailParticleSpawner", 2,
			{{"_wolfAbility"}, {"_scentParticleSpawnTimerRemainingTime", "OnRep_ScentParticleSpawnTimerRemainingTime"}}},
		{"K37BatAbility", 8, {{"_teleportInteraction"}, {"_teleportTargets", "OnRep_TeleportTargets"}}},
		{"K37TeleportInteraction", 17, {{"_teleportTarget"}}},
		{"K37P01", Types("VELCompetence").Class("HexPerk")->ClassReps.Num(),
			{{"_currentAffectedObsession", "OnRep_CurrentAffectedObsession"}}},
		{"IsPlayerOpeningAlreadyOpenedChest", Types("Competence").Class("BaseModifierCondition")->ClassReps.Num(),
			{{"_isInteractionWithChestThatHasBeenOpened", "OnRep_IsInteractionWithChestThatHasBeenOpened"}}},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Class);
		UClass* Class = Types().Class(Case.Class);
		ExpectReplicated(Class, Case.Own);
		// Reads the count from the live base class. Most rows write the number out, but those for
		// K37P01 and the chest condition take it from another module's class. The chest row uses
		// BaseModifierCondition, while the direct base is EventDrivenModifierCondition, so this
		// passes as long as both lists have the same length.
		EXPECT_EQ(Class->GetSuperClass()->ClassReps.Num(), Case.FirstIndex);
		for (size_t Index = 0; Index < Case.Own.size(); ++Index)
		{
			// The fields follow each other without a gap. For K37FlamePillar, _flamePillarData has
			// index 8, _owningVampireAbility 9 and _startSpawningTimeStamp 10.
			EXPECT_EQ(FindProperty(Class, Case.Own[Index].Property)->RepIndex, Case.FirstIndex + int32(Index)) << Case.Own[Index].Property;
		}
		// Catches a replicated field beyond those that the row names. For K37BatAbility the total
		// is 8 + 2 = 10.
		EXPECT_EQ(Class->ClassReps.Num(), Case.FirstIndex + int32(Case.Own.size()));
		// Compares the indices generated at build time with the list put together at run time. If
		// they differed, native replication code would address the wrong field.
		Class->GetDefaultObject()->ValidateGeneratedRepEnums(Class->ClassReps);
	}
	// The other classes replicate what their bases do.
	for (const char* Name : {"K37Form", "K37P02", "K37P03", "K37WolfBiteAttack", "K37AdjustChainedPounceAttackInteraction",
			 "K37PowerAddon17", "K37FlamePillarAttackInteraction", "FlamePillarExitGateMinigame", "K37CastleSpawnerGameStateComponent"})
	{
		UClass* Class = Types().Class(Name);
		// An equal count means that the class adds no replicated entry. K37P02 and K37P03 have
		// state of their own, such as their _authority_ arrays, but none of it is sent as a
		// replicated property.
		EXPECT_EQ(Class->ClassReps.Num(), Class->GetSuperClass()->ClassReps.Num()) << Name;
	}
}

// Makes two checks: a scan of the loaded functions finds a single name in this module with the
// validation flag, and a real call with a null target gets through that validation. Marking
// another server call for validation, or giving this one a condition that refuses null, means
// changing this test.
TEST_F(CharK37Test, TheTeleportTargetIsTheOnlyValidatedCallAndEveryTargetPassesItsValidation)
{
	UClass* Teleport = Types().Class("K37TeleportInteraction");
	// Pins the full signature before the call is made: a reliable server call, private in C++ but
	// callable from Blueprints, with one component parameter.
	ExpectFunction(Teleport,
		{"Server_SetTeleportTarget", BlueprintCallableServerReliable | FUNC_NetValidate | FUNC_Private,
			{{"target", "UTargetableComponent*", InParam}}});
	TArray<FString> Validated;
	// Walks the UFunction objects of the whole process, those of other modules included, which is
	// why the path is filtered. The dot that ends the prefix keeps out a package whose name merely
	// begins with CharK37.
	ForEachObjectOfClass(UFunction::StaticClass(), [&](UObject* Object) {
		UFunction* Function = static_cast<UFunction*>(Object);
		if (Function->GetPathName().View().starts_with("/Script/CharK37.") && Function->HasAnyFunctionFlags(FUNC_NetValidate))
		{
			Validated.Add(Function->GetName());
		}
	});
	// Comparing the whole array checks name and number together: a second validated function would
	// make the array longer and fail.
	EXPECT_EQ(Validated, TArray<FString>{"Server_SetTeleportTarget"});

	// A null target, as any other, passes: the call runs its (empty) body and nothing is reported.
	RPC_ResetLastFailedReason();
	UObject* Interaction = NewObject<UObject>(nullptr, Teleport);
	// Holds a parameter block laid out by the function's reflected properties, so the private call
	// can be made by name without its C++ signature.
	FParameterRecord Call(FunctionOf(Teleport, "Server_SetTeleportTarget"));
	Call.Param<UObject*>("target") = nullptr;
	Call.Call(Interaction);
	// A validation that fails records its reason in a place shared by the process. Null here means
	// that none has failed since the reset above; without that reset, an earlier failure could be
	// taken for this one.
	EXPECT_EQ(RPC_GetLastFailedReason(), nullptr);
	EXPECT_EQ(ValueText(Interaction, "_teleportTarget"), "null");
	EXPECT_EQ(ValueText(Interaction, "_teleportDistanceScoreThreshold"), "2400.0");
}

// Pins functions that Blueprints, delegates and the network reach by name: their flags, their
// access and their parameters in order. The table is a selection, and the counts after the loop
// cover the functions that it leaves out.
TEST_F(CharK37Test, RemoteCallsAndEventsCarryTheirFlagsAndParameters)
{
	// Shared by the pillar's hit event and its multicast, which both take a single survivor
	// pointer.
	const FExpectedParam Survivor{"survivor", "ASurvivor*", InParam};
	const FExpectedParam Player{"player", "AVELPlayer*", InParam};
	// A pointer to a constant player is a const parameter.
	const FExpectedParam ConstPlayer{"player", "AVELPlayer*", ConstParam};
	// The six parameters are those of the engine's begin-overlap delegate for components. A
	// handler has to match them in type and order to be bound, and both the pillar and the scent
	// particle have one with this list.
	const std::vector<FExpectedParam> Overlap = {{"overlappedComponent", "UPrimitiveComponent*", InParam},
		{"otherActor", "AActor*", InParam}, {"otherComp", "UPrimitiveComponent*", InParam}, {"otherBodyIndex", "int32", InParam},
		{"bFromSweep", "bool", InParam}, {"sweepResult", "FHitResult", ConstRefParam}};
	// Reflection treats the return value as one more parameter, named ReturnValue, and it stands
	// last in each list that has one.
	const FExpectedParam Float{"ReturnValue", "float", ReturnParam};
	// FUNC_HasOutParms stands in the rows that take a constant reference, because reflection marks
	// a reference as an out parameter. FUNC_HasDefaults joins it for FVector and FTransform but
	// not for FHitResult: compare Authority_StartSpawning with Authority_OnOverlap. A structure
	// that is returned, as by GetPillarSpawnHitResult, brings neither flag here.
	const struct
	{
		const char* Class;
		std::vector<FExpectedFunction> Functions;
	} Cases[] = {
		{"K37FlamePillar",
			{{"Authority_OnOverlap", FUNC_Final | FUNC_Native | FUNC_Private | FUNC_HasOutParms, Overlap},
				{"Authority_StartSpawning", BlueprintCallable | FUNC_Public | FUNC_HasOutParms | FUNC_HasDefaults,
					{{"spawnTransform", "FTransform", ConstRefParam}, {"flamePillarData", "UK37FlamePillarData*", InParam}}},
				{"Cosmetic_OnDespawned", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {}},
				{"Cosmetic_OnFlamePillarHit", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {Survivor}},
				{"Despawn", BlueprintCallable | FUNC_Private, {}},
				{"GetDurationForFlamePillarState", BlueprintPure | FUNC_Public, {{"state", "EK37FlamePillarState", InParam}, Float}},
				{"GetPillarSpawnHitResult", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "FHitResult", ReturnParam}}},
				{"Multicast_HitSurvivor", BlueprintCallableNetMulticastReliable | FUNC_Public, {Survivor}},
				{"OnRep_StartSpawningTimeStamp", BlueprintCallable | FUNC_Private, {}}}},
		{"K37FlamePillarAttackInteraction",
			{{"Cosmetic_OnCancelStarted", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {ConstPlayer}},
				{"Cosmetic_OnCastStarted", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {ConstPlayer}},
				{"Cosmetic_OnInteractionUpdateStart", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {ConstPlayer}}}},
		{"FlamePillarExitGateMinigame",
			{{"Authority_SpawnFlamePillarAtLocation", BlueprintCallableAuthorityOnly | FUNC_Protected | FUNC_HasOutParms | FUNC_HasDefaults,
				 {{"location", "FVector", ConstRefParam}}},
				{"Authority_StartMinigame", BlueprintCallableAuthorityOnlyImplementableEvent | FUNC_Public, {}},
				{"GetExitArea", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "UBoxComponent*", ReturnParam}}}}},
		{"K37VampireAbility",
			{{"Authority_TrySpawnFlamePillarNearLocation", BlueprintPure | FUNC_Const | FUNC_Public | FUNC_HasOutParms | FUNC_HasDefaults,
				 {{"location", "FVector", ConstRefParam}, {"flamePillarData", "UK37FlamePillarData*", InParam},
					 {"ReturnValue", "AK37FlamePillar*", ReturnParam}}},
				{"OnRep_ChargeableComponent", BlueprintCallable | FUNC_Const | FUNC_Private, {}}}},
		{"K37FormSwitchingAbility", {{"GetTransitionDuration", BlueprintCallable | FUNC_Protected, {Float}}}},
		{"K37WolfAbility",
			{{"OnAttackFinished", BlueprintCallable | FUNC_Private, {{"attackType", "EAttackType", ConstParam}}},
				{"OnAttackSubstateChanged", BlueprintCallable | FUNC_Private, {{"substate", "EAttackSubstate", InParam}}}}},
		{"K37ScentTrailParticle",
			{{"Cosmetic_OnVisibilityChanged", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected,
				 {{"isVisible", "bool", InParam}}},
				{"Cosmetic_UpdateScentTrailParticleLifetimeState", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected,
					{{"remainingTimerPercent", "float", InParam}}},
				{"GetScentTrailAngle", BlueprintPure | FUNC_Protected, {Float}},
				{"OnScentParticleCollisionZoneOverlapped", FUNC_Final | FUNC_Native | FUNC_Private | FUNC_HasOutParms, Overlap},
				{"OnScentTrailParticleAcquiredChanged", BlueprintCallable | FUNC_Private, {{"isAcquired", "bool", ConstParam}}}}},
		{"K37SurvivorScentTrailParticleSpawner",
			{{"Authority_OnIsRunningAndMovingChanged", BlueprintCallable | FUNC_Private, {{"isRunningAndMoving", "bool", ConstParam}}},
				{"OnRep_ScentParticleSpawnTimerRemainingTime", BlueprintCallable | FUNC_Const | FUNC_Private, {}}}},
		{"K37BatAbility",
			{{"Cosmetic_OnTeleportProgressChanged", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected,
				 {{"progressPercentage", "float", ConstParam}, {"targetActor", "AActor*", InParam}}},
				{"GetMaxRangeForTeleport", BlueprintPure | FUNC_Const | FUNC_Public, {Float}},
				{"OnRep_TeleportTargets", BlueprintCallable | FUNC_Private, {}}}},
		{"K37P02",
			{{"Authority_PlayerInRangeFromChestChanged", BlueprintCallable | FUNC_Private,
				 {{"player", "AActor*", InParam}, {"isInRange", "bool", ConstParam}, {"chest", "ASearchable*", InParam}}},
				{"GetCooldownDurationAtLevel", BlueprintPure | FUNC_Const | FUNC_Public, {Float}}}},
		{"K37P03",
			{{"Authority_OnMontageEnded", BlueprintCallable | FUNC_Private,
				 {{"montage", "FAnimationMontageDescriptor", ConstParam}, {"interrupted", "bool", InParam}, Player}},
				{"Multicast_OnPlayerReacting", BlueprintCallableNetMulticastReliable | FUNC_Private, {Player}}}},
		{"K37PowerAddon17",
			{{"Authority_SpawnARandomFlamePillar", BlueprintCallable | FUNC_Private, {}},
				{"Authority_StopSpawningFlamePillars", BlueprintCallable | FUNC_Private, {}}}},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Class);
		for (const FExpectedFunction& Function : Case.Functions) ExpectFunction(Types().Class(Case.Class), Function);
	}
	// The constness of the pointed-to player is also kept as metadata on the parameter, so it is
	// checked for these three events besides the parameter flags in the table.
	for (const char* Event : {"Cosmetic_OnCancelStarted", "Cosmetic_OnCastStarted", "Cosmetic_OnInteractionUpdateStart"})
	{
		EXPECT_TRUE(
			FunctionOf(Types().Class("K37FlamePillarAttackInteraction"), Event)->FindPropertyByName("player")->HasMetaData("NativeConst"))
			<< Event;
	}
	// The table names nine of the pillar's sixteen functions, and this count notices when one of
	// the other seven is added or removed. The next lines do the same: five of the scent
	// particle's ten functions are in the table, and none of K37P01's four.
	EXPECT_EQ(FunctionNames(Types().Class("K37FlamePillar")).Num(), 16);
	EXPECT_EQ(FunctionNames(Types().Class("K37ScentTrailParticle")).Num(), 10);
	EXPECT_EQ(FunctionNames(Types().Class("K37P01")).Num(), 4);
	EXPECT_EQ(FunctionNames(Types().Class("K37P02")).Num(), 7);
	EXPECT_EQ(FunctionNames(Types().Class("K37P03")).Num(), 5);
	// These classes declare no reflected function of their own. Inherited ones do not count:
	// K37WolfBiteAttack is in the list although it has remote calls from its attack base.
	for (const char* Name : {"K37CheatComponent", "K37ScoringComponent", "K37Power", "K37Form", "K37WolfBiteAttack",
			 "K37CastleSpawnerGameStateComponent", "AISkill_Interaction_K37WolfBite", "K37AnimInstance", "K37SurvivorCosmeticHelperActor"})
	{
		EXPECT_EQ(FunctionNames(Types().Class(Name)).Num(), 0) << Name;
	}
}

// Derives a script class from the pillar, overrides one event in it, then calls that event and the
// multicast through reflection. The event has to land in the override, and the multicast has to
// run on this object without a network.
TEST_F(CharK37Test, BlueprintEventsAndTheMulticastReachAScriptedPillar)
{
	UClass* Pillar = Types().Class("K37FlamePillar");
	UClass* Script = CreateScriptClass(Pillar, "/Game/CharK37Tests", "BP_K37FlamePillar_C");
	ASSERT_TRUE(Script);
	// The override writes to this variable by reference, so it has to outlive the calls. Null
	// means that the override has not run.
	UObject* Hit = nullptr;
	// The survivor is the event's one parameter and sits at the start of the block, so the block's
	// address can be read as a pointer to that pointer. A parameter placed in front of it would
	// break this shortcut.
	ASSERT_TRUE(
		AddScriptFunction(Script, "Cosmetic_OnFlamePillarHit", [&](UObject*, void* Parms) { Hit = *static_cast<UObject**>(Parms); }));
	UObject* Scripted = NewObject<UObject>(nullptr, Script);
	// The function is looked up on the native class, but the call is made on an object of the
	// script class. The override is reached only if the call is redirected to the most derived
	// version.
	FParameterRecord Event(FunctionOf(Pillar, "Cosmetic_OnFlamePillarHit"));
	// The pillar passes itself although the parameter is meant for a survivor. That is enough
	// here, because the override stores the address and does not use the object.
	Event.Param<UObject*>("survivor") = Scripted;
	Event.Call(Scripted);
	EXPECT_EQ(Hit, Scripted);

	// A multicast with a null survivor runs here and changes nothing.
	FParameterRecord Multicast(FunctionOf(Pillar, "Multicast_HitSurvivor"));
	Multicast.Param<UObject*>("survivor") = nullptr;
	Multicast.Call(Scripted);
	// NotSpawned and -1.0 are the class defaults, so finding them again shows that the multicast
	// wrote to neither field.
	ExpectValues(Scripted, {{"_currentState", R"("NotSpawned")"}, {"_startSpawningTimeStamp", "-1.0"}});
}

// Each entry gives the field, the name of the subobject and its class. The name matters as much as
// the class: saved Blueprints match their changes to a default subobject by name, so a new name in
// the constructor loses them. It need not resemble the field, as _eruptionCapsuleHitbox shows with
// CollisionCylinder.
TEST_F(CharK37Test, ActorsAndComponentsMakeTheirDefaultSubobjectsInOrder)
{
	ExpectDefaultSubobjects(Types().Class("K37VampireAbility"),
		{{"_flamePillarPool", "FlamePillarPool", "/Script/GameplayAids.AuthoritativeActorPoolComponent"}});
	ExpectDefaultSubobjects(Types().Class("K37FlamePillar"),
		{
			{"_audioComponent", "AudioComponent", "/Script/AkAudio.AkComponent"},
			{"_eruptionCapsuleHitbox", "CollisionCylinder", "/Script/Engine.CapsuleComponent"},
			{"_authoritativePoolableActorComponent", "PoolableActorComponent", "/Script/GameplayAids.AuthoritativePoolableActorComponent"},
		});
	// Of these six subobjects the outline strategy is the one whose class belongs to this module.
	// The pool component has the same field name and subobject name as the pillar's.
	ExpectDefaultSubobjects(Types().Class("K37ScentTrailParticle"),
		{
			{"_rootComponent", "RootComponent", "/Script/Engine.SceneComponent"},
			{"_staticMesh", "StaticMesh", "/Script/Engine.StaticMeshComponent"},
			{"_particleCollectionZone", "ParticleCollectionZone", "/Script/Engine.SphereComponent"},
			{"_outlineComponent", "OutlineComponent", "/Script/Velmora.VELAuraComponent"},
			{"_outlineUpdateStrategy", "OutlineUpdateStrategy", "/Script/CharK37.K37ScentTrailParticleOutlineUpdateStrategy"},
			{"_authoritativePoolableActorComponent", "PoolableActorComponent", "/Script/GameplayAids.AuthoritativePoolableActorComponent"},
		});
	ExpectDefaultSubobjects(Types().Class("K37SurvivorScentTrailParticleSpawner"),
		{{"_authoritativeScentParticlePool", "ScentParticlePool", "/Script/GameplayAids.AuthoritativeActorPoolComponent"}});
	// A pointer to a component is an instanced reference whether or not it says so.
	UClass* Particle = Types().Class("K37ScentTrailParticle");
	// This holds for weak pointers too: _owningWolfAbility is a TWeakObjectPtr, and it has the
	// flag because the ability class is instanced by default. _owningSurvivor is just as weak but
	// points to an actor.
	EXPECT_TRUE(FindProperty(Particle, "_owningWolfAbility")->HasAllPropertyFlags(CPF_InstancedReference));
	EXPECT_FALSE(FindProperty(Particle, "_owningSurvivor")->HasAnyPropertyFlags(CPF_InstancedReference)) << "survivors are actors";
	EXPECT_TRUE(
		FindProperty(Types().Class("K37SurvivorScentTrailParticleSpawner"), "_wolfAbility")->HasAllPropertyFlags(CPF_InstancedReference));
	// An empty list means that the constructor creates nothing, although some of these classes
	// have component fields. K37BatAbility's _teleportTargetingComponent and K37WolfAbility's
	// _wolfBiteAttack start null, so code that uses them has to come after whatever fills them.
	for (const char* Maker : {"K37BatAbility", "K37WolfAbility", "K37TeleportInteraction", "K37P02", "FlamePillarExitGateMinigame"})
	{
		ExpectDefaultSubobjects(Types().Class(Maker), {});
	}
}

// These tunables hold one value per perk level in a plain array of three. Unreal does not let such
// fixed arrays be visible to Blueprints, so the fields are just EditAnywhere, and being private
// they need no AllowPrivateAccess.
TEST_F(CharK37Test, PerksKeepTheirTunablesPerLevelInFixedArraysHiddenFromBlueprints)
{
	const struct
	{
		const char* Class;
		const char* Field;
		// Index 0 is level 1. With rising level _blockDuration goes 10, 15, 20, while K37P02's
		// _cooldownDuration falls from 110 to 90.
		float Levels[3];
	} Cases[] = {
		{"K37P01", "_repairSpeedPenalty", {-0.65f, -0.7f, -0.75f}},
		{"K37P01", "_hexTotemAuraRevealRange", {1200.0f, 1200.0f, 1200.0f}},
		{"K37P02", "_cooldownDuration", {110.0f, 100.0f, 90.0f}},
		{"K37P02", "_chestAuraRevealRange", {1300.0f, 1300.0f, 1300.0f}},
		{"K37P02", "_chestAuraRevealDuration", {3.0f, 3.0f, 3.0f}},
		{"K37P03", "_blockDuration", {10.0f, 15.0f, 20.0f}},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Field);
		UClass* Class = Types().Class(Case.Class);
		const FProperty* Property = FindProperty(Class, Case.Field);
		// An ordinary field, a TArray included, has an ArrayDim of 1. The value 3 shows a fixed
		// array, and the loop at the end depends on it to read three floats.
		EXPECT_EQ(Property->ArrayDim, 3);
		// Tests equality under the mask and not mere presence, so an additional flag within the
		// mask fails as surely as a missing one.
		EXPECT_EQ(Property->PropertyFlags & DeclaredPropertyFlags, EditAnywhere | PrivateMember);
		EXPECT_FALSE(Property->HasMetaData("AllowPrivateAccess"));
		EXPECT_EQ(Property->GetMetaData("Category").View(), Case.Class);
		// Points to the first element inside the default object. The other two follow directly in
		// memory, so plain indexing reaches them.
		const float* Values = static_cast<const float*>(Property->ContainerPtrToValuePtr<void>(Class->GetDefaultObject()));
		// Compared without a tolerance, so the constructor has to store exactly the float written
		// in the table. The failure text counts levels from 1.
		for (int32 Level = 0; Level < 3; ++Level) EXPECT_EQ(Values[Level], Case.Levels[Level]) << "level " << Level + 1;
	}
}

// Sends a descriptor that owns an array through a parameter taken by value. The function has to
// work on its own copy, leaving the record's descriptor whole and the perk's own field untouched.
TEST_F(CharK37Test, TheMontageEndedCallCopiesItsDescriptorAndLeavesTheCallersAlone)
{
	UClass* Perk = Types().Class("K37P03");
	FParameterRecord Call(FunctionOf(Perk, "Authority_OnMontageEnded"));
	// The descriptor is a structure of the AnimToolkit module, so its type is looked up there and
	// its members are then set by name.
	UScriptStruct* Descriptor = Types("AnimToolkit").Struct("AnimationMontageDescriptor");
	// Finds the montage argument inside the call's parameter block. Writing through this pointer
	// fills the argument in place.
	void* Montage = Call.GetFunction()->FindPropertyByName("montage")->ContainerPtrToValuePtr<void>(Call.Get());
	ValueOf<FName>(Descriptor, Montage, "MontageID") = FName("Survivor_React");
	// Filling the array gives the descriptor memory of its own. A call that freed or took over
	// that memory instead of copying it would spoil the comparison below.
	ValueOf<TArray<FName>>(Descriptor, Montage, "Tags") = {FName("Scream"), FName("Flinch")};
	Call.Param<bool>("interrupted") = true;
	Call.Call(Perk->GetDefaultObject());
	// The second call reuses the same record. Had the first one destroyed or moved its argument,
	// this call or the check after it would show it.
	Call.Call(Perk->GetDefaultObject());
	ExpectValues(Descriptor, Montage, {{"MontageID", R"("Survivor_React")"}, {"Tags", R"(["Scream","Flinch"])"}});
	// The calls ran on the default object itself, so its descriptor must still be empty. This
	// shows that the argument was not stored in the perk.
	ExpectDefaults(Perk, {{"_survivorReactionMontageDescriptor", R"({"MontageID":"None","Tags":[]})"}});
}

// Pins names and numbers together, so a state inserted in the middle fails the test: one placed
// before Erupting would move that from 2 to 3.
TEST_F(CharK37Test, EnumerationsListTheirStatesFromZero)
{
	ExpectEnumerators(Types().Enum("EK37FlamePillarState"), {{"NotSpawned", 0}, {"Spawning", 1}, {"Erupting", 2}, {"Vanishing", 3}});
	ExpectEnumerators(
		Types().Enum("EAISkillK37WolfBiteState"), {{"None", 0}, {"Charging", 1}, {"Biting", 2}, {"Adjusting", 3}, {"Cooldown", 4}});
	for (const char* Name : {"EK37FlamePillarState", "EAISkillK37WolfBiteState"})
	{
		UEnum* Enum = Types().Enum(Name);
		EXPECT_EQ(Enum->GetMetaData("BlueprintType").View(), "true") << Name;
		// The form is enum class, so C++ code has to name the scope and convert to an integer
		// explicitly.
		EXPECT_EQ(Enum->CppForm, UEnum::ECppForm::EnumClass) << Name;
	}
}

// Checks each structure's base, its members with type, flags and category, and the text of its
// default value. A new member needs an entry in both lists of its row.
TEST_F(CharK37Test, StructuresAreBlueprintValuesWithTheirMembersAndDefaults)
{
	const char* const Zero = R"({"X":0.0,"Y":0.0,"Z":0.0})";
	const char* const NoRotation = R"({"Pitch":0.0,"Yaw":0.0,"Roll":0.0})";
	const struct
	{
		const char* Name;
		// Null for a structure without a base. K37CastleSpawnData is the one row with a base,
		// since a data table needs its row type derived from a table row.
		const UScriptStruct* Super;
		// Name, C++ type, flags and category of each member. In these rows the category is the
		// structure's reflected name, without the F prefix.
		std::vector<FExpectedProperty> Members;
		std::vector<FExpectedValue> Defaults;
	} Cases[] = {
		{"K37FlamePillarStateData", nullptr,
			{{"PillarStateID", "EK37FlamePillarState", EditAnywhereBlueprintReadWrite | PublicMember, "K37FlamePillarStateData"},
				{"StateDuration", "float", EditAnywhereBlueprintReadWrite | PublicMember, "K37FlamePillarStateData"}},
			{{"PillarStateID", R"("NotSpawned")"}, {"StateDuration", "0.0"}}},
		{"K37FlamePillarLineOfSightTolerance", nullptr,
			{{"Offset", "FVector2D", EditAnywhereBlueprintReadWrite | PublicMember, "K37FlamePillarLineOfSightTolerance"},
				{"TraceExtension", "float", EditAnywhereBlueprintReadWrite | PublicMember, "K37FlamePillarLineOfSightTolerance"}},
			{{"Offset", R"({"X":0.0,"Y":0.0})"}, {"TraceExtension", "0.0"}}},
		{"K37ScentParticleSpawningData", nullptr,
			{{"Location", "FVector", EditAnywhereBlueprintReadWrite | PublicMember, "K37ScentParticleSpawningData"},
				{"Rotation", "FRotator", EditAnywhereBlueprintReadWrite | PublicMember, "K37ScentParticleSpawningData"}},
			{{"Location", Zero}, {"Rotation", NoRotation}}},
		{"ChestInRangeData", nullptr,
			{{"_chestInRange", "TArray<ASearchable*>", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember, "ChestInRangeData"}},
			{{"_chestInRange", "[]"}}},
		// A data-table row: the row base adds no column of its own.
		{"K37CastleSpawnData", Types("TableRowKit").Struct("VELTableRowBase"),
			{{"_mapId", "FName", EditAnywhereBlueprintReadWrite | PublicMember, "K37CastleSpawnData"},
				{"bSpawnVista", "bool", EditAnywhereBlueprintReadWrite | PublicMember, "K37CastleSpawnData"},
				{"_location", "FVector", EditAnywhereBlueprintReadWrite | PublicMember, "K37CastleSpawnData"},
				{"_rotation", "FRotator", EditAnywhereBlueprintReadWrite | PublicMember, "K37CastleSpawnData"},
				{"_uniformScale", "float", EditAnywhereBlueprintReadWrite | PublicMember, "K37CastleSpawnData"}},
			{{"_mapId", R"("None")"}, {"bSpawnVista", "false"}, {"_location", Zero}, {"_rotation", NoRotation}, {"_uniformScale", "0.0"}}},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UScriptStruct* Struct = Types().Struct(Case.Name);
		ExpectBlueprintStruct(Struct, Case.Super);
		ExpectOwnProperties(Struct, Case.Members);
		ExpectDefaults(Struct, Case.Defaults);
	}
	// A native bool takes a whole byte, unlike a bit-field, which reflection also presents as a
	// bool property. The check tells the two declarations apart, which the type name alone does
	// not.
	EXPECT_TRUE(FindProperty<FBoolProperty>(Types().Struct("K37CastleSpawnData"), "bSpawnVista")->IsNativeBool());
	// The row base has no properties, so the five members above are a castle row's complete set of
	// columns. The data-table test that follows depends on this.
	EXPECT_EQ(Types("TableRowKit").Struct("VELTableRowBase")->ChildProperties, nullptr);
}

TEST_F(CharK37Test, ADataTableOfCastlePositionsShowsExactlyTheRowsFiveColumns)
{
	UDataTable* Table = NewObject<UDataTable>();
	// Column names come from the row structure, so no row has to be added. Comparing arrays also
	// fixes the order, which is that in which the structure declares its members.
	Table->RowStruct = Types().Struct("K37CastleSpawnData");
	EXPECT_EQ(Table->GetColumnNames(), (TArray<FName>{"_mapId", "bSpawnVista", "_location", "_rotation", "_uniformScale"}));
}

// Describes fields by type, flags and category. The closing true stands beside private fields that
// Blueprints can reach, which the headers mark with AllowPrivateAccess. _audioComponent is
// protected and _canSurvivorBeAffectedQuery has no Blueprint access, so neither has it. The checks
// on the wolf, the bat and K37P02 cover just the flags of a few picked fields.
TEST_F(CharK37Test, ThePillarAndTheScentParticleDeclareTheirFieldsWithTheirAccessAndSpecifiers)
{
	const char* Pillar = "K37FlamePillar";
	ExpectOwnProperties(Types().Class(Pillar),
		{
			{"_audioComponent", "UAkComponent*", EditAnywhereBlueprintReadWrite | ProtectedMember, Pillar},
			{"_currentState", "EK37FlamePillarState", EditAnywhereBlueprintReadWrite | PrivateMember, Pillar, true},
			{"_eruptionCapsuleHitbox", "UCapsuleComponent*", EditAnywhereBlueprintReadWrite | PrivateMember, Pillar, true},
			{"_flamePillarData", "UK37FlamePillarData*", EditAnywhereBlueprintReadWrite | Replicated | PrivateMember, Pillar, true},
			{"_owningVampireAbility", "TWeakObjectPtr<UK37VampireAbility>", EditAnywhereBlueprintReadWrite | Replicated | PrivateMember,
				Pillar, true},
			{"_startSpawningTimeStamp", "float", EditAnywhereBlueprintReadWrite | Replicated | PrivateMember, Pillar, true},
			{"_authoritativePoolableActorComponent", "UAuthoritativePoolableActorComponent*",
				EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, Pillar, true},
			{"_canSurvivorBeAffectedQuery", "FGameplayTagQuery", EditAnywhere | PrivateMember, Pillar},
		});
	const char* Particle = "K37ScentTrailParticle";
	// Both owners are weak pointers, so the particle keeps neither the ability nor the survivor
	// alive. Either can become null while the particle exists, and code has to test it before use.
	ExpectOwnProperties(Types().Class(Particle),
		{
			{"_rootComponent", "USceneComponent*", EditAnywhereBlueprintReadWrite | PrivateMember, Particle, true},
			{"_staticMesh", "UStaticMeshComponent*", EditAnywhereBlueprintReadWrite | PrivateMember, Particle, true},
			{"_particleCollectionZone", "USphereComponent*", EditAnywhereBlueprintReadWrite | PrivateMember, Particle, true},
			{"_outlineComponent", "UVELAuraComponent*", EditAnywhereBlueprintReadWrite | PrivateMember, Particle, true},
			{"_outlineUpdateStrategy", "UK37ScentTrailParticleOutlineUpdateStrategy*", EditAnywhereBlueprintReadWrite | PrivateMember,
				Particle, true},
			{"_authoritativePoolableActorComponent", "UAuthoritativePoolableActorComponent*",
				EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, Particle, true},
			{"_spawningData", "FK37ScentParticleSpawningData", EditAnywhereBlueprintReadWrite | Replicated | PrivateMember, Particle, true},
			{"_isCollected", "bool", EditAnywhereBlueprintReadWrite | Replicated | PrivateMember, Particle, true},
			{"_owningWolfAbility", "TWeakObjectPtr<UK37WolfAbility>", EditAnywhereBlueprintReadWrite | Replicated | PrivateMember, Particle,
				true},
			{"_owningSurvivor", "TWeakObjectPtr<ASurvivor>", EditAnywhereBlueprintReadWrite | Replicated | PrivateMember, Particle, true},
			{"_lifetimeTimer", "UTimerObject*", EditInstanceOnlyBlueprintReadWriteTransient | Replicated | PrivateMember, Particle, true},
		});
	const char* Wolf = "K37WolfAbility";
	// The tracked survivors are editable and replicated but have no Blueprint flag, while the bite
	// attack can be read and written by Blueprints and notifies on replication.
	ExpectPropertyFlags(Types().Class(Wolf),
		{
			{"_trackedSurvivors", EditAnywhere | Replicated | PrivateMember},
			{"_wolfBiteAttack", EditAnywhereBlueprintReadWrite | Instanced | ReplicatedUsing | PrivateMember},
		});
	const char* Bat = "K37BatAbility";
	// _teleportTargets is an array, so the flag says that it contains instanced references. A
	// single component pointer would have CPF_InstancedReference itself.
	ExpectPropertyFlags(Types().Class(Bat),
		{
			{"_teleportTargets",
				EditInstanceOnlyBlueprintReadWriteTransient | ReplicatedUsing | CPF_ContainsInstancedReference | PrivateMember},
			{"_killerCapsuleRadiusInBatForm", EditAnywhereBlueprintReadWrite | PrivateMember},
		});
	const char* Chests = "K37P02";
	// Just the added interactions contain instanced references, and they have no Blueprint access;
	// the chest ranges have that access and no such flag. Both are transient, so neither is saved.
	ExpectPropertyFlags(Types().Class(Chests),
		{
			{"_authority_chestsInRangeForPlayers", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember},
			{"_authority_addedInteractions", EditInstanceOnlyTransient | CPF_ContainsInstancedReference | PrivateMember},
		});
	const char* Castle = "K37CastleSpawnerGameStateComponent";
	// _castleClass is a soft class pointer: it can name an actor class that is not loaded, so the
	// class has to be loaded before it is spawned. _spawnedCastle is transient and lives no longer
	// than the running component.
	ExpectOwnProperties(Types().Class(Castle),
		{
			{"_castleClass", "TSoftClassPtr<AActor>", EditAnywhereBlueprintReadWrite | PrivateMember, Castle, true},
			{"fallbackSpawnLocation", "FVector", EditAnywhereBlueprintReadWrite | PrivateMember, Castle, true},
			{"fallbackSpawnRotation", "FRotator", EditAnywhereBlueprintReadWrite | PrivateMember, Castle, true},
			{"fallbackSpawnScale", "float", EditAnywhereBlueprintReadWrite | PrivateMember, Castle, true},
			{"_spawnedCastle", "AActor*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, Castle, true},
			{"_perMapCastlePositions", "UDataTable*", EditAnywhereBlueprintReadWrite | PrivateMember, Castle, true},
		});
	// Bite holds the name of the bat-teleport skill here. It serves both as the class to look up
	// and as the category expected for its five fields.
	const char* Bite = "AISkill_Interaction_K37BatTeleport";
	ExpectOwnProperties(Types().Class(Bite),
		{
			{"MaxGoalRange", "FAITunableParameter", EditAnywhereBlueprintReadWrite | ProtectedMember, Bite},
			{"MaxVerticalGoalRange", "float", EditAnywhereBlueprintReadWrite | ProtectedMember, Bite},
			{"MinKillerRange", "FAITunableParameter", EditAnywhereBlueprintReadWrite | ProtectedMember, Bite},
			{"MaxKillerRange", "float", EditAnywhereBlueprintReadWrite | ProtectedMember, Bite},
			{"VaultSearchInterval", "float", EditAnywhereBlueprintReadWrite | ProtectedMember, Bite},
		});
	// A whole bool again and not a bit-field, like bSpawnVista in the castle row.
	EXPECT_TRUE(FindProperty<FBoolProperty>(Types().Class("K37WolfBiteAttackData"), "_useGamepadEmulationForYaw")->IsNativeBool());
}

// The interface part of an object can lie at another address than the object itself. The test gets
// that address through reflection and asks it for its object, which gives the wrong answer if the
// recorded offset is wrong.
TEST_F(CharK37Test, InterfacePartsOfTheCosmeticActorAndTheAnimationLeadBackToTheObject)
{
	UClass* Cosmetic = Types().Class("K37SurvivorCosmeticHelperActor");
	UObject* Actor = NewObject<UObject>(nullptr, Cosmetic);
	UClass* Handler = Types("AnimToolkit").Interface("AnimNotifyHandler");
	ASSERT_TRUE(Cosmetic->ImplementsInterface(Handler));
	// GetInterfaceAddress returns an untyped pointer, so the cast is right only for the interface
	// that was asked for. Handler and IAnimNotifyHandler have to name the same one.
	EXPECT_EQ(static_cast<IAnimNotifyHandler*>(Actor->GetInterfaceAddress(Handler))->_getUObject(), Actor);

	UClass* Animation = Types().Class("K37AnimInstance");
	// Uses the default object where the cosmetic check made a new instance; the interface offset
	// belongs to the class and is the same for both.
	UObject* Instance = Animation->GetDefaultObject();
	UClass* TagProvider = Types("VELAnimation").Interface("AnimTagProvider");
	ASSERT_TRUE(Animation->ImplementsInterface(TagProvider));
	EXPECT_EQ(static_cast<IAnimTagProvider*>(Instance->GetInterfaceAddress(TagProvider))->_getUObject(), Instance);
	// Interfaces lists what a class declares itself, while ImplementsInterface also searches its
	// bases. Since the asserts above found both interfaces, empty lists mean that they are
	// inherited.
	EXPECT_TRUE(Cosmetic->Interfaces.IsEmpty() && Animation->Interfaces.IsEmpty()) << "both come from their bases";
}

// Shows that the bite inherits its remote calls together with their prediction-key parameter,
// while the module's binary imports nothing from the module that defines the key. Using the key's
// functions directly in this module would add an import and fail the last check.
TEST_F(CharK37Test, TheWolfBiteKeepsItsAttackBasesRemoteCallsWithoutTheModuleLinkingThePredictionKeys)
{
	UClass* Bite = Types().Class("K37WolfBiteAttack");
	// VELAttack is a class in the Velmora module here, not the module of the same name that holds
	// PounceAttack. IsChildOf accepts it at any distance above the bite.
	UClass* Attack = Types("Velmora").Class("VELAttack");
	ASSERT_TRUE(Bite->IsChildOf(Attack));
	EXPECT_EQ(FunctionNames(Bite).Num(), 0) << "no function of its own";
	const UScriptStruct* Key = Types("UndoableActions").Struct("ActionPredictionKey");
	for (const char* Name : {"Client_ReceiveHitResult", "Server_HitTarget"})
	{
		// FunctionOf also finds inherited functions. The owner check then shows that neither the
		// bite nor a class between it and the attack base redeclares them.
		const UFunction* Function = FunctionOf(Bite, Name);
		EXPECT_EQ(Function->GetOwnerClass(), Attack) << Name;
		// The cast yields null unless the parameter is a structure, so the dereference depends on
		// that. The comparison is by object, so a structure of the same name from elsewhere would
		// not pass.
		EXPECT_EQ(CastField<FStructProperty>(Function->FindPropertyByName("predictionKey"))->Struct, Key) << Name;
	}
	// Serves as a control for the next check: a non-empty result shows that imports can be read
	// from this binary, so the empty list below is a finding and not a failed lookup.
	EXPECT_FALSE(SymbolsImportedFrom("CharK37", "Velmora").empty()) << "the attack base comes from the main module";
	EXPECT_EQ(SymbolsImportedFrom("CharK37", "UndoableActions"), std::vector<std::string>{})
		<< "and nothing of the prediction keys' module";
}
