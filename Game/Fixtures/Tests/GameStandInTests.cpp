// The game's outside modules as the character modules see them: each registers
// under its own package, its classes sit on the engine ancestry the characters
// rely on, its interfaces lead back to their objects, and its replicating chains
// have the lengths that the characters' replication indices count on.
#include "AnimTagProvider.h"
#include "Animation/AnimInstance.h"
#include "Components/SceneComponent.h"
#include "Components/ShapeComponent.h"
#include "GameFramework/Actor.h"
#include "ModifierContainer.h"
#include "ObjectStateProvider.h"
#include "PresentablePower.h"
#include "TypeTestSupport.h"
#include "UObject/CoreNet.h"

using namespace ReflectionTest;

namespace
{
	// A module has to be listed here for the tests to load it by name. GameFixtures alone has no
	// row in the table of type counts below; its probes are used for the replication indices.
	const char* const GameModules[] = {"StatLedger", "TagKit", "VELSharedTypes", "GameplayAids", "VELBots", "Projectile", "GraphicsExtras",
		"Competence", "VELAnimation", "Velmora", "VELCompetence", "VELInteraction", "VELAttack", "VELGameplay", "VELKillerAbilities",
		"KILNAnalytics", "VELUIViewInterfaces", "VELUIPresenters", "GameFixtures"};

	UClass* ClassAt(const char* Module, const char* Name)
	{
		// Joins the parts into a path such as "/Script/Velmora.Perk", with the class name bare of
		// its C++ prefix. The temporary string lives until Find returns, so the view into it stays
		// valid during the call. Callers assert the result before using it.
		return Find<UClass>(FString("/Script/").Append(Module).Append(".").Append(Name).View());
	}
}

class GameStandIns : public ::testing::Test
{
protected:
	void SetUp() override
	{
		// GoogleTest runs this before each test of the fixture, so a test run by itself finds the
		// same modules loaded as in a full run.
		for (const char* Module : GameModules) LoadModule(Module);
	}
};

TEST_F(GameStandIns, EachModuleRegistersItsTypesUnderItsOwnPackage)
{
	// A count that a row leaves out keeps its default. Adding a type to a module means raising its
	// number here: the 6 classes of VELAttack, for one, are PounceAttack and its five substates,
	// which the ancestry test lists by name.
	const struct
	{
		const char* Module;
		FPackageCounts Counts;
	} Packages[] = {
		{"StatLedger", {.Structures = 2}},
		{"TagKit", {.Interfaces = 1}},
		{"VELSharedTypes", {.Classes = 1, .Structures = 1, .Enumerations = 46}},
		{"GameplayAids", {.Classes = 5, .Interfaces = 1}},
		{"VELBots", {.Classes = 5}},
		{"Projectile", {.Classes = 2, .Structures = 1}},
		{"GraphicsExtras", {.Classes = 2}},
		{"Competence", {.Classes = 3, .Interfaces = 1}},
		{"VELAnimation", {.Classes = 7, .Interfaces = 1}},
		{"Velmora", {.Classes = 43, .Structures = 5, .Enumerations = 4, .Interfaces = 5}},
		{"KILNAnalytics", {.Classes = 1, .Structures = 1}},
		{"VELCompetence", {.Classes = 8}},
		{"VELInteraction", {.Classes = 1}},
		{"VELAttack", {.Classes = 6}},
		{"VELGameplay", {.Classes = 20}},
		{"VELKillerAbilities", {.Classes = 3}},
		{"VELUIViewInterfaces", {.Structures = 1}},
		{"VELUIPresenters", {.Classes = 2}},
	};
	for (const auto& Package : Packages)
	{
		SCOPED_TRACE(Package.Module);
		ExpectGameModule(Package.Module, Package.Counts);
	}
}

// What a base is decides what the characters' classes inherit: components are
// instanced by default and can be added from a Blueprint, scene components hide
// the categories Trigger and PhysicsVolume, animation instances are transient.
TEST_F(GameStandIns, EveryBaseSitsOnTheEngineAncestryTheCharactersRelyOn)
{
	// Kind serves only the trace; EngineBase decides what is checked. Shape components form a
	// group of their own although they are scene components too, because the check of hidden
	// categories below tells the groups apart by their exact EngineBase. A null EngineBase marks
	// classes that must be neither component, actor nor animation instance.
	const struct
	{
		const char* Kind;
		UClass* EngineBase;
		std::vector<std::pair<const char*, const char*>> Classes;
	} Groups[] = {
		{"scene component", USceneComponent::StaticClass(),
			{{"Velmora", "InteractionDefinition"}, {"Velmora", "ChargeableInteractionDefinition"},
				{"Velmora", "TransientInteractionDefinition"}, {"Velmora", "KillerVaultDefinition"}, {"Velmora", "VELAuraComponent"},
				{"Velmora", "CustomizedAudioComponent"}, {"VELInteraction", "SetTrapInteraction"},
				{"VELGameplay", "TargetingTeleportInteraction"}, {"VELGameplay", "TargetableComponent"},
				{"VELKillerAbilities", "CyclicKillerFormSwitchingTransitionSelectionInteraction"}}},
		{"collision shape", UShapeComponent::StaticClass(),
			{{"Velmora", "BoxPlayerOverlapComponent"}, {"Velmora", "CapsulePlayerOverlapComponent"}}},
		{"component", UActorComponent::StaticClass(),
			{{"Competence", "BaseModifierContainer"}, {"Competence", "EventDrivenModifierCondition"}, {"Velmora", "Perk"},
				{"Velmora", "StatusEffect"}, {"Velmora", "ItemAddon"}, {"Velmora", "VELAuraUpdateStrategy"},
				{"Velmora", "DefaultAuraUpdateStrategy"}, {"Velmora", "SourceBasedAuraUpdateStrategy"},
				{"Velmora", "PowerWidgetPresentationComponent"}, {"Velmora", "KillerAttackPickerComponent"},
				{"Velmora", "KillerSpecificGameStateComponent"}, {"Velmora", "QuickTimeEventPlayerComponent"},
				{"Velmora", "ChargeableComponent"}, {"Velmora", "ScreamComponent"}, {"Velmora", "HealthComponent"},
				{"Velmora", "SkillCheck"}, {"Velmora", "Interactor"}, {"Velmora", "IgnorePlayersCollisionsComponent"},
				{"Velmora", "VELAttackerComponent"}, {"Velmora", "MontagePlayer"}, {"Velmora", "AnimationMontageSlave"},
				{"Velmora", "VELNavModifierComponent"}, {"Velmora", "VELAttack"}, {"VELAttack", "PounceAttack"},
				{"VELCompetence", "HexPerk"}, {"VELCompetence", "CompromiseGeneratorPerk"}, {"VELCompetence", "SpawningEffectPerk"},
				{"VELCompetence", "PlayersInRangePerk"}, {"VELCompetence", "KillerInstinctStatusEffect"},
				{"VELCompetence", "LingeringStateTagStatusEffect"}, {"VELCompetence", "ActivateOnEventTimedStatusEffect"},
				{"GameplayAids", "LocalActorPoolComponent"}, {"GameplayAids", "AuthoritativeActorPoolComponent"},
				{"GameplayAids", "AuthoritativePoolableActorComponent"}, {"GameplayAids", "BaseCharacterVelocityCalculationStrategy"},
				{"Projectile", "BaseProjectileLauncher"}, {"VELGameplay", "KillerAbilityComponent"},
				{"VELGameplay", "KillerProjectileAbility"}, {"VELGameplay", "KillerProjectileAbilityLauncher"},
				{"VELGameplay", "TargetingComponent"}, {"VELGameplay", "DLCCheatComponent"},
				{"VELGameplay", "InteractionAttacherComponent"}, {"VELGameplay", "TerrorRadiusEmitterComponent"},
				{"VELGameplay", "IgnoreWindowsCollisionsComponent"}, {"VELGameplay", "IgnorePalletsCollisionsComponent"},
				{"VELKillerAbilities", "CyclicKillerFormSwitchingAbility"}}},
		{"actor", AActor::StaticClass(),
			{{"Velmora", "VELPlayerState"}, {"Velmora", "Interactable"}, {"Velmora", "Collectable"}, {"Velmora", "BaseTrap"},
				{"Velmora", "Searchable"}, {"Velmora", "EscapeDoor"}, {"Velmora", "Totem"}, {"Velmora", "Pallet"},
				{"Projectile", "BaseProjectile"}, {"VELGameplay", "KillerPower"}, {"VELGameplay", "KillerProjectileAbilityProjectile"},
				{"VELGameplay", "BaseHusk"}, {"VELGameplay", "ProjectileAbilityKillerCosmeticHelperActor"}}},
		{"animation instance", UAnimInstance::StaticClass(),
			{{"VELAnimation", "PlayerAnimInstance"}, {"VELAnimation", "BaseKillerAnimInstance"}, {"VELAnimation", "KillerAnimInstance"},
				{"VELAnimation", "KillerProjectileAbilitySubAnimInstance"}, {"VELAnimation", "BaseSurvivorAnimInstance"},
				{"VELAnimation", "DynamicAccessoryAnimInstance"}, {"VELAnimation", "SurvivorDynamicAccessoryAnimInstance"}}},
		{"plain object", nullptr,
			{{"VELSharedTypes", "FloatValueStrategy"}, {"GameplayAids", "BaseReplicatedState"}, {"VELBots", "AISkill"},
				{"VELBots", "AISkill_FindInteractable"}, {"VELBots", "AISkill_FindInteractable_Shortcut"},
				{"VELBots", "AISkill_Interaction_KillerPower"}, {"VELBots", "AISkill_Interaction_LinearAttack"},
				{"VELCompetence", "ActivateOnEventBaseActivationStrategy"}, {"VELAttack", "PounceAttackOpenSubstate"},
				{"VELAttack", "PounceAttackHittingSubstate"}, {"VELAttack", "PounceAttackMissSubstate"},
				{"VELAttack", "PounceAttackObstructSubstate"}, {"VELAttack", "PounceAttackSuccessSubstate"},
				{"VELKillerAbilities", "KillerForm"}, {"VELGameplay", "TargetableStrategy"}, {"VELGameplay", "TurnLimitationStrategy"},
				{"VELGameplay", "KillerPowerElementsSpawnedDelegate"}, {"VELUIPresenters", "CharacterSelectionManager"},
				{"VELUIPresenters", "MatchmakingMonitor"}}},
	};
	for (const auto& Group : Groups)
	{
		for (const auto& [Module, Name] : Group.Classes)
		{
			SCOPED_TRACE(std::string(Group.Kind) + " " + Module + "." + Name);
			UClass* Class = ClassAt(Module, Name);
			// An ASSERT leaves the whole test, so the first class that is not found ends the
			// sweep; the trace above names it.
			ASSERT_TRUE(Class);
			// Taken from the class itself and not from the group, so one flag serves the scene,
			// shape and plain component groups alike. The line below then ties the class to its
			// group.
			const bool bComponent = Class->IsChildOf(UActorComponent::StaticClass());
			if (Group.EngineBase) EXPECT_TRUE(Class->IsChildOf(Group.EngineBase));
			else EXPECT_FALSE(bComponent || Class->IsChildOf(AActor::StaticClass()) || Class->IsChildOf(UAnimInstance::StaticClass()));
			// Comparing two booleans tests both directions: a component must have the flag, and an
			// actor, animation instance or plain object must not.
			EXPECT_EQ(Class->HasAnyClassFlags(CLASS_DefaultToInstanced), bComponent);
			EXPECT_EQ(Class->HasMetaData("BlueprintSpawnableComponent"), bComponent);
			// The comparison is with the group, not the ancestry: a shape component has
			// USceneComponent above it but must not carry this exact value. The text is streamed
			// because a failed comparison of booleans would print just true and false.
			EXPECT_EQ(Class->GetMetaData("HideCategories") == "Trigger PhysicsVolume", Group.EngineBase == USceneComponent::StaticClass())
				<< *Class->GetMetaData("HideCategories");
			// As above, this holds both ways: animation instances must be transient and the
			// classes of the other groups must not be, since a transient flag would keep their
			// instances from being saved.
			EXPECT_EQ(Class->HasAnyClassFlags(CLASS_Transient), Group.EngineBase == UAnimInstance::StaticClass());
			EXPECT_EQ(Class->GetMetaData("IsBlueprintBase"), "true");
			EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Abstract)) << "content can instance every base";
			// Passing false asks for no creation, so the default object must already exist once
			// the module is loaded.
			EXPECT_TRUE(Class->GetDefaultObject(false));
		}
	}
}

// Each stand-in derives from the game's super for it, several from a class of another module.
TEST_F(GameStandIns, NamedSupersResolveAcrossModules)
{
	// Each row names the immediate super, not just some ancestor. A longer chain takes several
	// rows: BaseTrap to Collectable, then Collectable to Interactable.
	const struct
	{
		const char* Path;
		const char* Super;
	} Cases[] = {
		{"/Script/Velmora.BaseTrap", "/Script/Velmora.Collectable"},
		{"/Script/Velmora.Collectable", "/Script/Velmora.Interactable"},
		{"/Script/Velmora.Perk", "/Script/Competence.BaseModifierContainer"},
		{"/Script/Velmora.StatusEffect", "/Script/Competence.BaseModifierContainer"},
		{"/Script/Velmora.ItemAddon", "/Script/Competence.BaseModifierContainer"},
		{"/Script/Velmora.CustomizedAudioComponent", "/Script/AkAudio.AkComponent"},
		{"/Script/Velmora.CapsulePlayerOverlapComponent", "/Script/Engine.CapsuleComponent"},
		{"/Script/Competence.EventDrivenModifierCondition", "/Script/Competence.BaseModifierCondition"},
		{"/Script/VELCompetence.PlayersInRangePerk", "/Script/Velmora.Perk"},
		{"/Script/VELCompetence.HexPerk", "/Script/Velmora.Perk"},
		{"/Script/VELInteraction.SetTrapInteraction", "/Script/Velmora.InteractionDefinition"},
		{"/Script/VELAttack.PounceAttack", "/Script/Velmora.VELAttack"},
		{"/Script/VELGameplay.ProjectileAbilityKillerCosmeticHelperActor", "/Script/VELCosmetic.VELPlayerCosmeticHelperActor"},
		{"/Script/VELGameplay.KillerProjectileAbility", "/Script/VELGameplay.KillerAbilityComponent"},
		{"/Script/VELGameplay.KillerProjectileAbilityData", "/Script/VELGameplay.KillerAbilityData"},
		{"/Script/VELGameplay.KillerAbilityData", "/Script/Engine.DataAsset"},
		{"/Script/VELGameplay.KillerProjectileAbilityLauncher", "/Script/Projectile.BaseProjectileLauncher"},
		{"/Script/VELGameplay.KillerProjectileAbilityProjectile", "/Script/Projectile.BaseProjectile"},
		{"/Script/VELKillerAbilities.CyclicKillerFormSwitchingAbility", "/Script/VELGameplay.KillerAbilityComponent"},
		{"/Script/VELAnimation.KillerAnimInstance", "/Script/VELAnimation.BaseKillerAnimInstance"},
		{"/Script/VELAnimation.BaseSurvivorAnimInstance", "/Script/VELAnimation.PlayerAnimInstance"},
		{"/Script/GraphicsExtras.AmbianceManagerDataAsset", "/Script/Engine.DataAsset"},
	};
	for (const auto& Case : Cases)
	{
		UClass* Class = Find<UClass>(Case.Path);
		ASSERT_TRUE(Class) << Case.Path;
		// The full path is compared, so a super of the right name in the wrong package fails too.
		EXPECT_EQ(Class->GetSuperClass()->GetPathName(), Case.Super) << Case.Path;
	}
}

// The characters' replication indices start where these chains end: killer
// abilities at 8, traps at 15, interactions at 17, perks at 18.
TEST_F(GameStandIns, ReplicatingChainsHaveTheLengthsTheCharactersCountOn)
{
	// Counts include the inherited entries. Interactable has 8 and Collectable 15, so Collectable
	// adds 7 of its own and BaseTrap, also at 15, adds none. In the same way Perk adds 12 to the 6
	// of BaseModifierContainer. A replicated property added to a base therefore changes the rows
	// of the classes below it as well.
	const struct
	{
		const char* Path;
		int32 Count;
	} Bases[] = {
		{"/Script/Competence.BaseModifierContainer", 6},
		{"/Script/Velmora.Interactable", 8},
		{"/Script/Velmora.Collectable", 15},
		{"/Script/Velmora.BaseTrap", 15},
		{"/Script/Velmora.InteractionDefinition", 17},
		{"/Script/Velmora.ChargeableInteractionDefinition", 17},
		{"/Script/VELInteraction.SetTrapInteraction", 17},
		{"/Script/VELGameplay.TargetableComponent", 17},
		{"/Script/VELGameplay.KillerAbilityComponent", 8},
		{"/Script/Velmora.Perk", 18},
		{"/Script/VELCompetence.PlayersInRangePerk", 18},
	};
	for (const auto& Base : Bases)
	{
		UClass* Class = Find<UClass>(Base.Path);
		ASSERT_TRUE(Class) << Base.Path;
		// ClassReps is built from the properties marked as replicated, while the list on the next
		// line is what the GetLifetimeReplicatedProps overrides register. Holding both to one
		// number catches a property that is marked but never registered.
		EXPECT_EQ(Class->ClassReps.Num(), Base.Count) << Base.Path;
		EXPECT_EQ(GetLifetimeReplicatedPropsOf(Class->GetDefaultObject()).Num(), Base.Count) << Base.Path;
	}

	// Indices start at zero, so the first value added below a base gets the base's count as its
	// index: KillerAbilityComponent fills 0 to 7 and the probe beneath it gets 8.
	const struct
	{
		const char* Probe;
		int32 Index;
	} Probes[] = {{"FixtureAbilityProbe", 8}, {"FixtureTrapProbe", 15}, {"FixtureInteractionProbe", 17}, {"FixturePerkProbe", 18}};
	for (const auto& Each : Probes)
	{
		SCOPED_TRACE(Each.Probe);
		UClass* Class = ClassAt("GameFixtures", Each.Probe);
		ASSERT_TRUE(Class);
		EXPECT_EQ(Class->FindPropertyByName("Probe")->RepIndex, Each.Index);
		// Asserted because the next line indexes the array at Each.Index. The probe adds a single
		// entry, so for index 8 there must be exactly 9.
		ASSERT_EQ(Class->ClassReps.Num(), Each.Index + 1);
		// The table must lead back to the property: RepIndex on the property and its position in
		// ClassReps have to agree.
		EXPECT_EQ(Class->ClassReps[Each.Index].Property->GetFName(), FName("Probe"));
		const TArray<FLifetimeProperty> Lifetime = GetLifetimeReplicatedPropsOf(Class->GetDefaultObject());
		ASSERT_EQ(Lifetime.Num(), Each.Index + 1);
		// Probe is the last entry because its override calls Super before registering its own
		// value.
		EXPECT_EQ(Lifetime.Last().RepIndex, Each.Index);
		// The generated check holds the header tool's index against the engine's.
		Class->GetDefaultObject()->ValidateGeneratedRepEnums(Class->ClassReps);
	}
}

// An interface part leads back to the object that holds it, in the class that
// implements the interface and in every class below it.
TEST_F(GameStandIns, InterfacePartsLeadBackToTheirObjects)
{
	// ObjectOf turns the untyped address back into one particular interface type, so the type in a
	// row's lambda must match that row's Interface; the compiler cannot check it through void*.
	// bDeclared is false where a class gets the interface from a class above it, as BaseTrap does
	// from Interactable by way of Collectable.
	const struct
	{
		const char* Path;
		UClass* Interface;
		bool bDeclared;
		UObject* (*ObjectOf)(void* Part);
	} Cases[] = {
		{"/Script/Velmora.Interactable", UObjectStateProvider::StaticClass(), true,
			[](void* Part) { return static_cast<IObjectStateProvider*>(Part)->_getUObject(); }},
		{"/Script/Velmora.BaseTrap", UObjectStateProvider::StaticClass(), false,
			[](void* Part) { return static_cast<IObjectStateProvider*>(Part)->_getUObject(); }},
		{"/Script/Competence.BaseModifierContainer", UModifierContainer::StaticClass(), true,
			[](void* Part) { return static_cast<IModifierContainer*>(Part)->_getUObject(); }},
		{"/Script/VELCompetence.PlayersInRangePerk", UModifierContainer::StaticClass(), false,
			[](void* Part) { return static_cast<IModifierContainer*>(Part)->_getUObject(); }},
		{"/Script/VELGameplay.KillerPower", UAnimTagProvider::StaticClass(), true,
			[](void* Part) { return static_cast<IAnimTagProvider*>(Part)->_getUObject(); }},
		{"/Script/VELGameplay.KillerPower", UPresentablePower::StaticClass(), true,
			[](void* Part) { return static_cast<IPresentablePower*>(Part)->_getUObject(); }},
		{"/Script/VELGameplay.KillerAbilityComponent", UAnimTagProvider::StaticClass(), true,
			[](void* Part) { return static_cast<IAnimTagProvider*>(Part)->_getUObject(); }},
		{"/Script/VELGameplay.KillerAbilityComponent", UPresentablePower::StaticClass(), true,
			[](void* Part) { return static_cast<IPresentablePower*>(Part)->_getUObject(); }},
		{"/Script/VELKillerAbilities.CyclicKillerFormSwitchingAbility", UPresentablePower::StaticClass(), false,
			[](void* Part) { return static_cast<IPresentablePower*>(Part)->_getUObject(); }},
		{"/Script/VELAnimation.PlayerAnimInstance", UAnimTagProvider::StaticClass(), true,
			[](void* Part) { return static_cast<IAnimTagProvider*>(Part)->_getUObject(); }},
		{"/Script/VELAnimation.KillerAnimInstance", UAnimTagProvider::StaticClass(), false,
			[](void* Part) { return static_cast<IAnimTagProvider*>(Part)->_getUObject(); }},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(std::string(Case.Path) + " " + *Case.Interface->GetName());
		UClass* Class = Find<UClass>(Case.Path);
		ASSERT_TRUE(Class);
		// This question also looks through the supers, so it must be true for each row, declared
		// or inherited.
		EXPECT_TRUE(Class->ImplementsInterface(Case.Interface));
		bool bListed = false;
		// Interfaces holds just what the class itself declares. PlayersInRangePerk thus implements
		// ModifierContainer but must not list it, while BaseModifierContainer must do both.
		for (const FImplementedInterface& Each : Class->Interfaces) bListed = bListed || Each.Class == Case.Interface;
		EXPECT_EQ(bListed, Case.bDeclared) << "declared by the class itself, else inherited";
		UObject* Object = Class->GetDefaultObject();
		void* Part = Object->GetInterfaceAddress(Case.Interface);
		// The address must be known to be non-null before ObjectOf casts it and calls a method
		// through it.
		ASSERT_TRUE(Part);
		// With multiple inheritance the interface is a base of its own, placed behind the UObject
		// part. Equal addresses would mean that the offset had not been applied.
		EXPECT_NE(Part, static_cast<void*>(Object)) << "the part follows the object's own";
		// The round trip: from the object to its part by the registered offset, then back through
		// the part's own method. A wrong offset could not lead back to the same object.
		EXPECT_EQ(Case.ObjectOf(Part), Object);
	}
	// These five make up the whole interface count that the package table gives for Velmora.
	for (const char* Name : {"SpectatingActorLinker", "SurvivorStatusInterface", "PresentablePower", "VELChildActorInterface",
			 "KillerDependentObjectInterface"})
	{
		UClass* Interface = ClassAt("Velmora", Name);
		ASSERT_TRUE(Interface) << Name;
		EXPECT_TRUE(Interface->HasAnyClassFlags(CLASS_Interface)) << Name;
	}
}

// The wolf bite inherits the attack's two remote calls, which carry the
// prediction key of UndoableActions by value.
TEST_F(GameStandIns, TheAttackDeclaresItsPredictedRemoteCalls)
{
	UClass* Attack = Find<UClass>("/Script/Velmora.VELAttack");
	ASSERT_TRUE(Attack);
	// The key's structure belongs to a package outside GameModules. It is looked up once, and both
	// calls must use this very structure, not one that merely shares its name.
	UScriptStruct* Key = Find<UScriptStruct>("/Script/UndoableActions.ActionPredictionKey");
	const struct
	{
		const char* Name;
		EFunctionFlags Routing;
	} Calls[] = {{"Client_ReceiveHitResult", FUNC_NetClient}, {"Server_HitTarget", FUNC_NetServer}};
	for (const auto& Call : Calls)
	{
		SCOPED_TRACE(Call.Name);
		UFunction* Function = Attack->FindFunctionByName(FName(Call.Name));
		ASSERT_TRUE(Function);
		// Both calls share the flags of a reliable native event and differ in routing: the Client_
		// call must be marked to run on the client, the Server_ call on the server.
		const EFunctionFlags Expected = FUNC_Net | FUNC_NetReliable | FUNC_Native | FUNC_Event | Call.Routing;
		// Masking with Expected lets the function carry further flags, such as its access level,
		// without failing.
		EXPECT_EQ(Function->FunctionFlags & Expected, Expected);
		FStructProperty* Param = CastField<FStructProperty>(Function->FindPropertyByName("predictionKey"));
		// CastField gives null both for a parameter that is absent and for one that is no
		// structure, so this one check covers the two cases.
		ASSERT_TRUE(Param);
		EXPECT_EQ(Param->Struct, Key);
		// A parameter passed by reference carries at least one of these flags, a constant
		// reference included, so neither may be set.
		EXPECT_FALSE(Param->HasAnyPropertyFlags(CPF_ReferenceParm | CPF_OutParm)) << "by value";
	}
	// The lookup climbs to the supers: VELAttack, the immediate super of PounceAttack, is where
	// the call was found above.
	EXPECT_TRUE(Find<UClass>("/Script/VELAttack.PounceAttack")->FindFunctionByName("Server_HitTarget")) << "inherited";
}
