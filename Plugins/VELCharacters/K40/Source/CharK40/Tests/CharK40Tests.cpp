// The K40 killer's module: the projectile power, the security system (doors,
// cameras, battery, corridor), perks, add-ons, bot skills, animation instances,
// power widgets and cosmetic actors, checked through the registry.
#include "ActorTestSupport.h"
#include "AnimationMontageDescriptor.h"
#include "AnimNotifyHandler.h"
#include "Components/ActorComponent.h"
#include "Components/SceneComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/PlayerController.h"
#include "ModuleTest.h"
#include "Net/NetDriverStandIn.h"
#include "PoolableActor.h"
#include "SpectatingActorLinker.h"
#include "SurvivorStatusInterface.h"
#include "UObject/ScriptClass.h"
#include "UObject/ScriptDelegates.h"
#include <string>

using namespace ReflectionTest;

namespace
{
	UClass* ClassNamed(const char* Name)
	{
		return Types("CharK40").Class(Name);
	}

	// Each class with its base, and what the editor offers it as.
	struct FClassCase
	{
		const char* Name;
		const char* Super;
		bool bAbstract = false;
		bool bComponent = false;
		bool bEditInlineNew = false;
		bool bExported = false;
	};

	const FClassCase Classes[] = {
		{"K40CheatComponent", "/Script/Engine.ActorComponent", false, true},
		{"K40Power", "/Script/VELGameplay.KillerPower"},
		{"K40ProjectileAbility", "/Script/VELGameplay.KillerProjectileAbility", false, true},
		{"K40ProjectileAbilityData", "/Script/VELGameplay.KillerProjectileAbilityData", false, false, false, true},
		{"K40ProjectileLauncher", "/Script/VELGameplay.KillerProjectileAbilityLauncher", false, true, true},
		{"K40Projectile", "/Script/VELGameplay.KillerProjectileAbilityProjectile"},
		{"K40EnvironmentAttachedProjectile", "/Script/Engine.Actor", true},
		{"K40AttachedTerrorRadius", "/Script/Engine.Actor"},
		{"K40SurvivorAttachedProjectileStatusComponent", "/Script/Engine.ActorComponent", false, true},
		{"K40ProjectileAuraUpdateStrategy", "/Script/Velmora.DefaultAuraUpdateStrategy", false, true},
		{"K40EnvironmentAttachedProjectileAuraUpdateStrategy", "/Script/Velmora.DefaultAuraUpdateStrategy", false, true},
		{"K40SurvivorAttachedProjectileAuraUpdateStrategy", "/Script/Velmora.SourceBasedAuraUpdateStrategy", false, true, true},
		{"K40KillerPickupAttachedProjectileInteraction", "/Script/Velmora.InteractionDefinition", false, true, true},
		{"K40RecallProjectileInteraction", "/Script/Velmora.InteractionDefinition", true, true, true},
		{"K40SurvivorRemoveProjectileInteraction", "/Script/Velmora.ChargeableInteractionDefinition", true, true, true},
		{"K40SurvivorRemoveProjectileFromSelfInteraction", "/Script/CharK40.K40SurvivorRemoveProjectileInteraction", false, true, true},
		{"K40SurvivorRemoveProjectileFromOtherInteraction", "/Script/CharK40.K40SurvivorRemoveProjectileInteraction", false, true, true},
		{"K40SecuritySystemAbility", "/Script/VELGameplay.KillerAbilityComponent", false, true},
		{"K40SecuritySystemAbilityData", "/Script/VELGameplay.KillerAbilityData", false, false, false, true},
		{"K40SecurityDoor", "/Script/Velmora.Interactable"},
		{"K40SecurityDoorEnterInteraction", "/Script/Velmora.InteractionDefinition", false, true, true},
		{"K40SecurityDoorExitInteraction", "/Script/Velmora.InteractionDefinition", false, true, true},
		{"K40SecurityDoorKillerEnterInteraction", "/Script/Velmora.InteractionDefinition", false, true, true},
		{"K40SecurityDoorKillerExitInteraction", "/Script/Velmora.InteractionDefinition", false, true, true},
		{"K40SecurityDoorKillerExitGrabInteraction", "/Script/Velmora.InteractionDefinition", false, true, true},
		{"K40SecurityDoorKillerTeleportInteraction", "/Script/VELGameplay.TargetingTeleportInteraction", false, true, true},
		{"K40SecurityDoorTargetableComponent", "/Script/VELGameplay.TargetableComponent", false, true, true},
		{"K40SecurityDoorTargetableStrategy", "/Script/VELGameplay.TargetableStrategy", false, false, true},
		{"K40SecurityDoorAuraUpdateStrategy", "/Script/Velmora.SourceBasedAuraUpdateStrategy", false, true, true},
		{"K40SecurityDoorAnimInstance", "/Script/AnimToolkit.SleepingAnimInstance"},
		{"K40SecurityCamera", "/Script/Engine.Actor"},
		{"K40SecurityCameraInteraction", "/Script/Velmora.InteractionDefinition", false, true, true},
		{"K40SecurityCameraKillerRevealComponent", "/Script/Engine.ActorComponent", false, true},
		{"K40SecurityCameraSurvivorComponent", "/Script/Engine.ActorComponent", false, true},
		{"K40SecurityCameraSurvivorTryingToRevealKiller", "/Script/Velmora.StatusEffect", false, true, true},
		{"SecurityCameraRevealKillerEffect", "/Script/VELCompetence.LingeringStateTagStatusEffect", true, true, true},
		{"K40KillerRevealComponent", "/Script/Engine.ActorComponent", false, true},
		{"K40SecurityCorridor", "/Script/Engine.Actor"},
		{"K40SecurityCorridorCameraDolly", "/Script/Engine.Actor", true},
		{"K40SecurityCorridorKillerCameraDolly", "/Script/CharK40.K40SecurityCorridorCameraDolly"},
		{"K40SecurityCorridorSurvivorCameraDolly", "/Script/CharK40.K40SecurityCorridorCameraDolly"},
		{"K40SecurityCorridorHusk", "/Script/VELGameplay.BaseHusk"},
		{"K40SecurityCorridorInteraction", "/Script/Velmora.InteractionDefinition", false, true, true},
		{"K40SurvivorInOfficeStatusEffect", "/Script/Velmora.StatusEffect", false, true, true},
		{"K40SurvivorHuskAnimInstance", "/Script/Engine.AnimInstance"},
		{"K40P01", "/Script/VELCompetence.CompromiseGeneratorPerk", true, true, false, true},
		{"K40P02", "/Script/Velmora.Perk", true, true, false, true},
		{"K40P03", "/Script/Velmora.Perk", true, true, false, true},
		{"K40KillerInstinctEffect", "/Script/VELCompetence.KillerInstinctStatusEffect", true, true, true},
		{"K40KillerInstinctNearDoorsWhileChargingThrowEffect", "/Script/VELCompetence.KillerInstinctStatusEffect", true, true, true},
		{"K40Power_Addon_17", "/Script/Velmora.ItemAddon", false, true},
		{"K40Power_NearSurvivorWithAttachedProjectileAddon", "/Script/Velmora.ItemAddon", true, true},
		{"K40Power_Addon_9", "/Script/CharK40.K40Power_NearSurvivorWithAttachedProjectileAddon", true, true},
		{"AISkill_FindInteractable_K40SecurityDoor_Scout", "/Script/VELBots.AISkill_FindInteractable", false, false, true, true},
		{"AISkill_FindInteractable_K40SecurityDoor_Shortcut", "/Script/VELBots.AISkill_FindInteractable_Shortcut", false, false, true,
			true},
		{"AISkill_K40InsideSecurityDoor", "/Script/VELBots.AISkill", false, false, true, true},
		{"K40AnimInstance", "/Script/VELAnimation.KillerAnimInstance"},
		{"K40ProjectileAbilitySubAnimInstance", "/Script/VELAnimation.KillerProjectileAbilitySubAnimInstance", false, false, false, true},
		{"K40ProjectileAccessoryAnimInstance", "/Script/VELAnimation.SurvivorDynamicAccessoryAnimInstance", false, false, false, true},
		{"K40SurvivorAnimInstance", "/Script/VELAnimation.BaseSurvivorAnimInstance"},
		{"K40ProjectileAbilityMainWidgetComponent", "/Script/Velmora.PowerWidgetPresentationComponent", false, true, true},
		{"K40ProjectileAbilitySecondaryWidgetComponent", "/Script/Velmora.PowerWidgetPresentationComponent", false, true, true},
		{"K40ProjectileAbilityGrabSecondaryWidgetComponent", "/Script/Velmora.PowerWidgetPresentationComponent", false, true, true, true},
		{"K40ProjectileAbilityKillerCosmeticHelperActor", "/Script/VELGameplay.ProjectileAbilityKillerCosmeticHelperActor"},
		{"K40ProjectileAbilitySurvivorCosmeticHelperActor", "/Script/VELCosmetic.SurvivorCosmeticHelperActor"},
		{"K40SecuritySystemAbilityKillerCosmeticHelperActor", "/Script/VELCosmetic.VELPlayerCosmeticHelperActor"},
		{"K40SecuritySystemAbilitySurvivorCosmeticHelperActor", "/Script/VELCosmetic.SurvivorCosmeticHelperActor"},
		{"K40SurvivorCosmeticHelperActor", "/Script/VELCosmetic.SurvivorCosmeticHelperActor"},
	};

	// The structure field Name of Object holds what its structure's default constructor makes.
	void ExpectFreshStruct(const UObject* Object, const char* Name)
	{
		FStructProperty* Field = FindProperty<FStructProperty>(Object->GetClass(), Name);
		FStructValue Fresh(Field->Struct);
		EXPECT_TRUE(Field->Struct->CompareScriptStruct(Field->ContainerPtrToValuePtr<void>(Object), Fresh.Get())) << Name;
	}
}

using CharK40Test = TModuleTest<"CharK40">;

TEST_F(CharK40Test, RegistersSixtyEightBlueprintableClassesAStructureAnEnumerationAndADelegate)
{
	ExpectGameModule("CharK40", {.Classes = 68, .Structures = 1, .Enumerations = 1, .DelegateSignatures = 1});
	ASSERT_EQ(std::size(Classes), 68u);
	for (const FClassCase& Case : Classes)
	{
		SCOPED_TRACE(Case.Name);
		UClass* Class = ClassNamed(Case.Name);
		EXPECT_EQ(Class->GetSuperClass()->GetPathName().View(), Case.Super);
		EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Native));
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_Abstract), Case.bAbstract);
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_RequiredAPI), Case.bExported) << "exported whole";
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_EditInlineNew), Case.bEditInlineNew);
		EXPECT_EQ(Class->IsChildOf(UActorComponent::StaticClass()), Case.bComponent);
		EXPECT_EQ(Class->HasMetaData("BlueprintSpawnableComponent"), Case.bComponent);
		EXPECT_EQ(Class->GetMetaData("IsBlueprintBase").View(), "true");
		EXPECT_EQ(Class->GetMetaData("BlueprintType").View(), "true");
		EXPECT_EQ(Class->GetMetaData("IncludePath").View(), std::string(Case.Name) + ".h");
		EXPECT_EQ(NewObject<UObject>(nullptr, Class) != nullptr, !Case.bAbstract) << "only concrete classes are instanced";
		// No configuration of its own: actors and components keep the engine's.
		EXPECT_EQ(Class->ClassConfigName, Class->GetSuperClass()->ClassConfigName);
		if (Class->IsChildOf(AActor::StaticClass()) || Case.bComponent) { EXPECT_EQ(Class->ClassConfigName, FName("Engine")); }
	}
	// Content finds the classes by their package path.
	EXPECT_EQ(FindObject<UClass>(nullptr, "/Script/CharK40.K40ProjectileAbility"), ClassNamed("K40ProjectileAbility"));
	EXPECT_EQ(ClassNamed("K40ProjectileAbilityData")->GetOuter()->GetPathName().View(), "/Script/CharK40");
}

TEST_F(CharK40Test, ExportsRegistrationOfEveryTypeAndWholeClassesOnlyWhereDeclared)
{
	for (const FClassCase& Case : Classes)
	{
		const std::string Name = NativeClassName(ClassNamed(Case.Name));
		ExpectExports("CharK40", ClassRegistrationExports(Name));
		if (Case.bExported) ExpectExports("CharK40", {StaticClassExport(Name)});
		else ExpectNotExported("CharK40", {StaticClassExport(Name)});
	}
	ExpectExports("CharK40", EnumRegistrationExports("CharK40", "EAISkillK40DoorNextAction"));
	ExpectExports("CharK40",
		{
			"FSurvivorLineOfSightQueryPair::FSurvivorLineOfSightQueryPair()",
			"Z_Construct_UScriptStruct_FSurvivorLineOfSightQueryPair()",
			"Z_Construct_UDelegateFunction_UK40SecurityCameraKillerRevealComponent_OnPlayerRevealingDelegate__DelegateSignature()",
			"UK40SecurityCameraKillerRevealComponent::FOnPlayerRevealingDelegate_DelegateWrapper(FMulticastScriptDelegate const&)",
			// A function of a class exported whole; one of a class that is not stays inside.
			"UK40P02::Multicast_SurvivorScream(UScreamComponent const*) const",
		});
	ExpectNotExported("CharK40", {"AK40SecurityDoor::GetDoorNumberID() const"});
}

TEST_F(CharK40Test, TheProjectileAbilityNamesItsClassesAndReplicatesTheAttachedProjectile)
{
	UClass* Ability = ClassNamed("K40ProjectileAbility");
	const char* Category = "K40ProjectileAbility";
	ExpectOwnProperties(Ability,
		{
			{"_environmentAttachedProjectileAoEDuration", "UFloatValueStrategy*", EditAnywhereBlueprintReadWrite | ProtectedMember,
				Category},
			{"_blindnessProtectionStatusEffectClass", "TSubclassOf<UStatusEffect>", EditAnywhereBlueprintReadWrite | PrivateMember,
				Category, true},
			{"_attachedProjectileSurvivorEffectClassesToSpawn", "TArray<TSubclassOf<UStatusEffect>>",
				EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_removeAttachedProjectileSelfInteractionClass", "TSubclassOf<UInteractionDefinition>",
				EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_removeAttachedProjectileOtherInteractionClass", "TSubclassOf<UInteractionDefinition>",
				EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_pickupAttachedProjectileInteractionClass", "TSubclassOf<UInteractionDefinition>",
				EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_recallProjectileInteractionClass", "TSubclassOf<UInteractionDefinition>", EditAnywhereBlueprintReadWrite | PrivateMember,
				Category, true},
			{"_environmentAttachedProjectileClass", "TSubclassOf<AK40EnvironmentAttachedProjectile>",
				EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_attachedTerrorRadiusEmitterRadius", "UFloatValueStrategy*", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_survivorAttachedProjectileClass", "TSubclassOf<AK40EnvironmentAttachedProjectile>",
				EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_survivorSelfAttacherComponent", "UInteractionAttacherComponent*",
				EditInstanceOnlyBlueprintReadWriteTransient | Replicated | PrivateMember, Category, true},
			{"_survivorOtherAttacherComponent", "UInteractionAttacherComponent*",
				EditInstanceOnlyBlueprintReadWriteTransient | Replicated | PrivateMember, Category, true},
			{"_actorWithAttachedProjectile", "AActor*", EditInstanceOnlyBlueprintReadWriteTransient | Replicated | PrivateMember, Category,
				true},
			{"_isAttachedProjectileSurvivorInRange", "bool", EditInstanceOnlyBlueprintReadWriteTransient | Replicated | PrivateMember,
				Category, true},
			{"_isWaitingForAutomaticRecallOrCooldown", "bool", EditAnywhereBlueprintReadWrite | Replicated | PrivateMember, Category, true},
			{"_environmentAttachedProjectilePool", "ULocalActorPoolComponent*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				Category, true},
			{"_attachedTerrorRadius", "AK40AttachedTerrorRadius*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, Category,
				true},
		});
	for (const char* Instanced : {"_environmentAttachedProjectileAoEDuration", "_attachedTerrorRadiusEmitterRadius",
			 "_survivorSelfAttacherComponent", "_environmentAttachedProjectilePool"})
	{
		EXPECT_TRUE(FindProperty(Ability, Instanced)->HasAllPropertyFlags(CPF_InstancedReference)) << Instanced;
	}
	EXPECT_FALSE(FindProperty(Ability, "_attachedTerrorRadius")->HasAnyPropertyFlags(CPF_InstancedReference))
		<< "an actor is not instanced";
	EXPECT_TRUE(FindProperty<FBoolProperty>(Ability, "_isWaitingForAutomaticRecallOrCooldown")->IsNativeBool());
	ExpectEmptyOwnValues(Ability, Ability->GetDefaultObject());

	ExpectReplicated(Ability,
		{
			{"_survivorSelfAttacherComponent", "OnRep_SurvivorSelfAttacherComponent"},
			{"_survivorOtherAttacherComponent", "OnRep_SurvivorOtherAttacherComponent"},
			{"_actorWithAttachedProjectile", "OnRep_AttachedProjectileActor"},
			{"_isAttachedProjectileSurvivorInRange"},
			{"_isWaitingForAutomaticRecallOrCooldown"},
		});
	const int32 Inherited = Types("VELGameplay").Class("KillerProjectileAbility")->ClassReps.Num();
	EXPECT_EQ(Inherited, 10) << "the killer ability's eight, then the projectile ability's two";
	EXPECT_EQ(FindProperty(Ability, "_survivorSelfAttacherComponent")->RepIndex, Inherited);
	EXPECT_EQ(FindProperty(Ability, "_isWaitingForAutomaticRecallOrCooldown")->RepIndex, Inherited + 4);
	EXPECT_EQ(Ability->ClassReps.Num(), Inherited + 5);

	ExpectFunctions(Ability,
		{
			{"Multicast_Cheat_UseProjectileTeleportThroughDoor", BlueprintCallableNetMulticastReliable | FUNC_Private,
				{{"isUsingProjectileTeleportThroughDoor", "bool", ConstParam}}},
			{"Multicast_Cheat_UseProjectileTerrorRadius", BlueprintCallableNetMulticastReliable | FUNC_Private,
				{{"isUsingProjectileTerrorRadius", "bool", ConstParam}}},
			{"OnRep_AttachedProjectileActor", BlueprintCallable | FUNC_Private, {{"oldActorWithAttachedProjectile", "AActor*", InParam}}},
			{"OnRep_SurvivorOtherAttacherComponent", BlueprintCallable | FUNC_Private, {}},
			{"OnRep_SurvivorSelfAttacherComponent", BlueprintCallable | FUNC_Private, {}},
		});
}

TEST_F(CharK40Test, TheCheatMulticastsReachEveryClientUncheckedAndChangeNothing)
{
	FNetDriverStandIn Net;
	FNetConnectionStandIn& First = Net.AddClient();
	FNetConnectionStandIn& Second = Net.AddClient();
	AActor* Killer = Net.GetServerWorld()->SpawnActor<AActor>();
	Killer->SetReplicates(true);
	UActorComponent* OnServer = AddReplicatedComponent(Killer, ClassNamed("K40ProjectileAbility"), "K40ProjectileAbility");
	Net.Tick();
	ASSERT_TRUE(First.GetClientObject(OnServer));
	ASSERT_TRUE(Second.GetClientObject(OnServer));

	for (const char* Cheat : {"Multicast_Cheat_UseProjectileTeleportThroughDoor", "Multicast_Cheat_UseProjectileTerrorRadius"})
	{
		SCOPED_TRACE(Cheat);
		EXPECT_EQ(CallspaceOf(OnServer, Cheat), FunctionCallspace::Local | FunctionCallspace::Remote);
		EXPECT_EQ(CallspaceOf(First.GetClientObject(OnServer), Cheat), FunctionCallspace::Local);
		FParameterRecord Call(OnServer->FindFunctionChecked(Cheat));
		Call.Param<bool>(*CastField<FProperty>(Call.GetFunction()->ChildProperties)->GetName()) = true;
		Call.Call(OnServer);
	}
	Net.Tick();
	for (FNetConnectionStandIn* Client : {&First, &Second})
	{
		EXPECT_EQ(Client->GetReceivedCalls(),
			(TArray<FName>{"Multicast_Cheat_UseProjectileTeleportThroughDoor", "Multicast_Cheat_UseProjectileTerrorRadius"}));
	}
	for (UObject* Side :
		{static_cast<UObject*>(OnServer), First.GetClientObject<UObject>(OnServer), Second.GetClientObject<UObject>(OnServer)})
	{
		ExpectEmptyOwnValues(Side->GetClass(), Side);
	}
}

TEST_F(CharK40Test, TheAttachedProjectileActorReachesClientsWithItsPreviousValueNotified)
{
	FNetDriverStandIn Net;
	FNetConnectionStandIn& Client = Net.AddClient();
	AActor* Killer = Net.GetServerWorld()->SpawnActor<AActor>();
	Killer->SetReplicates(true);
	AActor* Survivor = Net.GetServerWorld()->SpawnActor<AActor>();
	Survivor->SetReplicates(true);
	UActorComponent* OnServer = AddReplicatedComponent(Killer, ClassNamed("K40ProjectileAbility"), "K40ProjectileAbility");
	Net.Tick();

	ValueOf<UObject*>(OnServer, "_actorWithAttachedProjectile") = Survivor;
	ValueOf<bool>(OnServer, "_isWaitingForAutomaticRecallOrCooldown") = true;
	Net.Tick();
	UObject* OnClient = Client.GetClientObject<UObject>(OnServer);
	ASSERT_TRUE(OnClient);
	EXPECT_EQ(ValueOf<UObject*>(OnClient, "_actorWithAttachedProjectile"), Client.GetClientObject<UObject>(Survivor));
	EXPECT_TRUE(ValueOf<bool>(OnClient, "_isWaitingForAutomaticRecallOrCooldown"));
	EXPECT_EQ(ValueText(OnServer, "_attachedTerrorRadius"), "null") << "not replicated";

	UFunction* Notify = FunctionOf(ClassNamed("K40ProjectileAbility"), "OnRep_AttachedProjectileActor");
	EXPECT_EQ(Notify->NumParms, 1) << "the notification receives the value before the update";
	FParameterRecord Called(Notify);
	Called.Param<UObject*>("oldActorWithAttachedProjectile") = Survivor;
	Called.Call(OnServer);
	EXPECT_EQ(ValueOf<UObject*>(OnServer, "_actorWithAttachedProjectile"), Survivor);
}

TEST_F(CharK40Test, TheProjectileDataHoldsItsEighteenDurationsDistancesAndRadiiAndTwoUnsetOptionals)
{
	UClass* Data = ClassNamed("K40ProjectileAbilityData");
	const FExpectedValue Floats[] = {
		{"_removeAttachedProjectileSelfDuration", "8.0"},
		{"_removeAttachedProjectileOtherDuration", "3.0"},
		{"_killerAttachedProjectileGrabDistance", "300.0"},
		{"_maxSpeedWithoutAmmo", "460.0"},
		{"_killerAttachedProjectileFacingTolerance", "45.0"},
		{"_initialAreaOfEffectRadius", "100.0"},
		{"_finalAreaOfEffectRadius", "200.0"},
		{"_areaOfEffectDuration", "15.0"},
		{"_areaOfEffectWarningDuration", "3.0"},
		{"_AOEExpansionDuration", "0.5"},
		{"_AOEShrinkingDuration", "0.1"},
		{"_disabledDoorLingerDuration", "10.0"},
		{"_nearMissDistance", "100.0"},
		{"_nearMissKillerInstinctDuration", "2.0"},
		{"_recallInteractionDuration", "1.0"},
		{"_killerProjectileSurvivorHitCooldown", "10.0"},
		{"_killerProjectileMissCooldown", "3.0"},
		{"_distanceNeededForScoreDisableDoorWithSurvivorNearby", "1200.0"},
	};
	ExpectDefaults(Data, std::vector<FExpectedValue>(std::begin(Floats), std::end(Floats)));
	EXPECT_EQ(ValueOf<float>(Data->GetDefaultObject(), "_AOEShrinkingDuration"), 0.1f) << "the float nearest to 0.1";

	std::vector<FExpectedProperty> Properties;
	for (const FExpectedValue& Value : Floats)
		Properties.push_back({Value.Property, "float", EditAnywhereBlueprintReadWrite | PrivateMember, "K40ProjectileAbilityData", true});
	Properties.insert(Properties.begin() + 9,
		{"_environmentAutomaticRetrievalDuration", "TOptional<float>", EditAnywhereBlueprintReadWrite | PrivateMember,
			"K40ProjectileAbilityData", true});
	Properties.insert(Properties.begin() + 12,
		{"_doorAutomaticRetrievalDuration", "TOptional<float>", EditAnywhereBlueprintReadWrite | PrivateMember, "K40ProjectileAbilityData",
			true});
	ExpectOwnProperties(Data, Properties);
	for (const char* Optional : {"_environmentAutomaticRetrievalDuration", "_doorAutomaticRetrievalDuration"})
	{
		EXPECT_FALSE(ValueOf<TOptional<float>>(Data->GetDefaultObject(), Optional).IsSet()) << Optional;
	}
	EXPECT_EQ(FunctionNames(Data).Num(), 0);
	for (const char* Plain : {"K40Power", "K40ProjectileLauncher"})
	{
		EXPECT_EQ(ClassNamed(Plain)->ChildProperties, nullptr) << Plain;
		EXPECT_EQ(FunctionNames(ClassNamed(Plain)).Num(), 0) << Plain;
	}
}

TEST_F(CharK40Test, TheProjectileAndTheTerrorRadiusEachMakeOneUnattachedSubobject)
{
	const struct
	{
		const char* Owner;
		const char* Field;
		const char* Name;
		const char* Class;
	} Cases[] = {
		{"K40Projectile", "_nearMissDetector", "NearMissDetector", "/Script/Engine.SphereComponent"},
		{"K40AttachedTerrorRadius", "_terrorRadiusEmitter", "TerrorRadiusEmitter", "/Script/VELGameplay.TerrorRadiusEmitterComponent"},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Owner);
		UClass* Class = ClassNamed(Case.Owner);
		ExpectOwnProperties(Class,
			{{Case.Field,
				Case.Class == std::string("/Script/Engine.SphereComponent") ? "USphereComponent*" : "UTerrorRadiusEmitterComponent*",
				EditAnywhereBlueprintReadWrite | PrivateMember, Case.Owner, true}});
		EXPECT_TRUE(FindProperty(Class, Case.Field)->HasAllPropertyFlags(CPF_InstancedReference));
		for (UObject* Owner : {Class->GetDefaultObject(), NewObject<UObject>(nullptr, Class)})
		{
			std::vector<UObject*> Made;
			ForEachObjectWithOuter(Owner, [&](UObject* Inner) {
				if (Inner->HasAnyFlags(RF_DefaultSubObject)) Made.push_back(Inner);
			});
			ASSERT_EQ(Made.size(), 1u);
			UObject* Subobject = ValueOf<UObject*>(Owner, Case.Field);
			EXPECT_EQ(Subobject, Made[0]);
			EXPECT_EQ(Subobject->GetFName(), FName(Case.Name));
			EXPECT_EQ(Subobject->GetClass()->GetPathName().View(), Case.Class);
			EXPECT_FALSE(Subobject->HasAnyFlags(RF_Transient));
			EXPECT_NE(static_cast<UObject*>(static_cast<AActor*>(Owner)->GetRootComponent()), Subobject) << "not made the root";
			if (Subobject->IsA(USceneComponent::StaticClass()))
			{
				EXPECT_EQ(ValueText(Subobject, "AttachParent"), "null") << "left unattached";
			}
		}
	}
	EXPECT_EQ(static_cast<AActor*>(ClassNamed("K40AttachedTerrorRadius")->GetDefaultObject())->GetRootComponent(), nullptr);

	UClass* Projectile = ClassNamed("K40Projectile");
	const std::vector<FExpectedParam> EndOverlap = {{"overlappedComponent", "UPrimitiveComponent*", InParam},
		{"otherActor", "AActor*", InParam}, {"otherComp", "UPrimitiveComponent*", InParam}, {"otherBodyIndex", "int32", InParam}};
	std::vector<FExpectedParam> BeginOverlap = EndOverlap;
	BeginOverlap.push_back({"bFromSweep", "bool", InParam});
	BeginOverlap.push_back({"sweepResult", "FHitResult", ConstRefParam});
	ExpectFunctions(Projectile,
		{
			{"Cosmetic_OnTeleportedThroughDoor", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected, {}},
			{"NearMissOverlapBegin", FUNC_Final | FUNC_Native | FUNC_Protected | FUNC_HasOutParms, BeginOverlap},
			{"NearMissOverlapEnd", BlueprintCallable | FUNC_Protected, EndOverlap},
		});
}

TEST_F(CharK40Test, TheAttachedProjectileIsAPoolableActorWhoseEventsReachItsBlueprint)
{
	UClass* Attached = ClassNamed("K40EnvironmentAttachedProjectile");
	const char* Category = "K40EnvironmentAttachedProjectile";
	ExpectOwnProperties(Attached,
		{
			{"_cleanupTime", "float", EditAnywhereBlueprintReadWrite | ProtectedMember, Category},
			{"_warningTime", "float", EditAnywhereBlueprintReadWrite | ProtectedMember, Category},
			{"_initialAOESize", "UFloatValueStrategy*", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_AOESize", "UFloatValueStrategy*", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
		});
	ExpectDefaults(Attached, {{"_cleanupTime", "3.0"}, {"_warningTime", "3.0"}, {"_initialAOESize", "null"}, {"_AOESize", "null"}});
	ExpectFunctions(Attached,
		{
			{"Cosmetic_OnAoERemovalWarningStart", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected,
				{{"warningDuration", "float", InParam}}},
			{"Cosmetic_OnAoERemoved", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected, {}},
			{"Cosmetic_OnAOESizeChanged", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected,
				{{"currentAOESize", "float", ConstParam}}},
			{"Cosmetic_OnProjectileRetrieved", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected, {}},
			{"Cosmetic_OnSpawned", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected | FUNC_HasDefaults,
				{{"impactInfo", "FImpactInfo", InParam}, {"launchDirection", "FVector", InParam}}},
			{"GetAOEExpansionDuration", BlueprintPure | FUNC_Const | FUNC_Protected, {{"ReturnValue", "float", ReturnParam}}},
			{"GetAOEShrinkingDuration", BlueprintPure | FUNC_Const | FUNC_Protected, {{"ReturnValue", "float", ReturnParam}}},
			{"IsActive", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "bool", ReturnParam}}},
		});

	// Only a Blueprint of it can exist; the pool finds it through its interface part.
	UClass* Script = MakeScriptClass(Attached);
	ASSERT_TRUE(Script);
	UClass* Poolable = Types("GameplayAids").Interface("PoolableActor");
	ASSERT_EQ(Attached->Interfaces.Num(), 1);
	EXPECT_EQ(Attached->Interfaces[0].Class, Poolable);
	UObject* Projectile = NewObject<UObject>(nullptr, Script);
	EXPECT_EQ(static_cast<IPoolableActor*>(Projectile->GetInterfaceAddress(Poolable))->_getUObject(), Projectile);

	// The event's record carries both values to the Blueprint.
	FVector Heard;
	ASSERT_TRUE(AddScriptFunction(Script, "Cosmetic_OnSpawned",
		[&](UObject*, void* Parms) { Heard = ValueOf<FVector>(FunctionOf(Attached, "Cosmetic_OnSpawned"), Parms, "launchDirection"); }));
	FParameterRecord Spawned(FunctionOf(Attached, "Cosmetic_OnSpawned"));
	Spawned.Param<FVector>("launchDirection") = FVector(1.0, 2.0, 3.0);
	Spawned.Call(Projectile);
	EXPECT_EQ(Heard, FVector(1.0, 2.0, 3.0));
	// Without a Blueprint body an event does nothing.
	FParameterRecord(FunctionOf(Attached, "Cosmetic_OnAoERemoved")).Call(Projectile);
	for (const char* Getter : {"GetAOEExpansionDuration", "GetAOEShrinkingDuration", "IsActive"})
		ExpectPlaceholderResult(Projectile, Getter);
	ExpectDefaults(Script, {{"_cleanupTime", "3.0"}, {"_warningTime", "3.0"}});
}

TEST_F(CharK40Test, TheSurvivorsStatusComponentAndTheAuraStrategiesAddNothingButTheirInterface)
{
	UClass* Status = ClassNamed("K40SurvivorAttachedProjectileStatusComponent");
	UClass* SurvivorStatus = Types("Velmora").Interface("SurvivorStatusInterface");
	ASSERT_EQ(Status->Interfaces.Num(), 1);
	EXPECT_EQ(Status->Interfaces[0].Class, SurvivorStatus);
	UObject* Component = NewObject<UObject>(nullptr, Status);
	EXPECT_EQ(static_cast<ISurvivorStatusInterface*>(Component->GetInterfaceAddress(SurvivorStatus))->_getUObject(), Component);
	for (const char* Name : {"K40SurvivorAttachedProjectileStatusComponent", "K40ProjectileAuraUpdateStrategy",
			 "K40EnvironmentAttachedProjectileAuraUpdateStrategy", "K40SurvivorAttachedProjectileAuraUpdateStrategy", "K40CheatComponent",
			 "K40Power", "K40ProjectileLauncher"})
	{
		SCOPED_TRACE(Name);
		EXPECT_EQ(ClassNamed(Name)->ChildProperties, nullptr);
		EXPECT_EQ(FunctionNames(ClassNamed(Name)).Num(), 0);
		EXPECT_EQ(ClassNamed(Name)->ClassReps.Num(), ClassNamed(Name)->GetSuperClass()->ClassReps.Num());
	}
}

TEST_F(CharK40Test, TheProjectileInteractionsHoldTheirOverridesSurvivorAndMontages)
{
	const char* const Descriptor = R"({"MontageID":"None","Tags":[]})";
	std::vector<FExpectedProperty> OtherMontages;
	std::vector<FExpectedValue> OtherDefaults;
	for (const char* Montage : {"_targetPlayerInMontage", "_targetPlayerUpdateMontage", "_targetPlayerExitSuccessMontage",
			 "_targetPlayerExitFailMontage", "_interactingPlayerExitFailMontage"})
	{
		OtherMontages.push_back({Montage, "FAnimationMontageDescriptor", EditAnywhereBlueprintReadWrite | PrivateMember,
			"K40SurvivorRemoveProjectileFromOtherInteraction", true});
		OtherDefaults.push_back({Montage, Descriptor});
	}
	const struct
	{
		const char* Class;
		std::vector<FExpectedProperty> Properties;
		std::vector<FExpectedValue> Defaults;
	} Cases[] = {
		{"K40KillerPickupAttachedProjectileInteraction",
			{{"_allowedSurvivorInteractionsToOverride", "TArray<TSubclassOf<UInteractionDefinition>>",
				EditAnywhereBlueprintReadWrite | PrivateMember, "K40KillerPickupAttachedProjectileInteraction", true}},
			{{"_allowedSurvivorInteractionsToOverride", "[]"}}},
		{"K40RecallProjectileInteraction",
			{{"_survivorWithAttachedProjectile", "ASurvivor*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				"K40RecallProjectileInteraction", true}},
			{{"_survivorWithAttachedProjectile", "null"}}},
		{"K40SurvivorRemoveProjectileInteraction", {}, {}},
		{"K40SurvivorRemoveProjectileFromSelfInteraction",
			{{"_exitMontageFail", "FAnimationMontageDescriptor", EditAnywhereBlueprintReadWrite | PrivateMember,
				"K40SurvivorRemoveProjectileFromSelfInteraction", true}},
			{{"_exitMontageFail", Descriptor}}},
		{"K40SurvivorRemoveProjectileFromOtherInteraction", OtherMontages, OtherDefaults},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Class);
		UClass* Class = ClassNamed(Case.Class);
		ExpectOwnProperties(Class, Case.Properties);
		ExpectDefaults(Class, Case.Defaults);
		EXPECT_EQ(FunctionNames(Class).Num(), 0);
		EXPECT_EQ(Class->ClassReps.Num(), 17) << "the scene component's, nothing of its own";
		EXPECT_EQ(Class->GetMetaData("HideCategories").View(), "Trigger PhysicsVolume");
	}
	for (const char* Removal : {"K40SurvivorRemoveProjectileFromSelfInteraction", "K40SurvivorRemoveProjectileFromOtherInteraction"})
	{
		EXPECT_TRUE(ClassNamed(Removal)->IsChildOf(Types("Velmora").Class("ChargeableInteractionDefinition"))) << Removal;
	}
}

TEST_F(CharK40Test, TheSecuritySystemStartsEmptyAndReplicatesItsTargetsInteractionRevealAndBattery)
{
	UClass* Ability = ClassNamed("K40SecuritySystemAbility");
	const char* Category = "K40SecuritySystemAbility";
	ExpectOwnProperties(Ability,
		{
			{"_survivorTryingToRevealKillerEffectClass", "TSubclassOf<UStatusEffect>", EditAnywhereBlueprintReadWrite | ProtectedMember,
				Category},
			{"_securityCorridorClassToSpawn", "TSubclassOf<AK40SecurityCorridor>", EditAnywhereBlueprintReadWrite | PrivateMember, Category,
				true},
			{"_securityCorridor", "AK40SecurityCorridor*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, Category, true},
			{"_securityCorridorTransform", "FTransform", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_securityDoors", "TArray<AK40SecurityDoor*>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, Category, true},
			{"_securityDoorTargetableComponentClass", "TSubclassOf<UTargetableComponent>", EditAnywhereBlueprintReadWrite | PrivateMember,
				Category, true},
			{"_survivorSecurityDoorTargetableComponentClass", "TSubclassOf<UTargetableComponent>",
				EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_securityDoorTargetingComponentClass", "TSubclassOf<UTargetingComponent>", EditAnywhereBlueprintReadWrite | PrivateMember,
				Category, true},
			{"_survivorSecurityDoorTargetingComponentClass", "TSubclassOf<UTargetingComponent>",
				EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_securityDoorTargetingComponent", "UTargetingComponent*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				Category, true},
			{"_teleportTargets", "TArray<UTargetableComponent*>", EditInstanceOnlyBlueprintReadWriteTransient | Replicated | PrivateMember,
				Category, true},
			{"_killerTeleportInteractionClass", "TSubclassOf<UK40SecurityDoorKillerTeleportInteraction>",
				EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_killerTeleportInteraction", "UK40SecurityDoorKillerTeleportInteraction*",
				EditAnywhereBlueprintReadWrite | Replicated | PrivateMember, Category, true},
			{"_killerRevealComponentClass", "TSubclassOf<UK40KillerRevealComponent>", EditAnywhereBlueprintReadWrite | PrivateMember,
				Category, true},
			{"_killerRevealComponent", "UK40KillerRevealComponent*", EditAnywhereBlueprintReadWrite | Replicated | PrivateMember, Category,
				true},
			{"_batteryPowerChargeableComponent", "UChargeableComponent*", EditAnywhereBlueprintReadWrite | Replicated | PrivateMember,
				Category, true},
			{"_survivorInOfficeStatusEffectClassToSpawn", "TSubclassOf<UK40SurvivorInOfficeStatusEffect>",
				EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_killerUsingSecurityDoorsStatusEffectClassToSpawn", "TSubclassOf<UStatusEffect>",
				EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_killerUsingSecurityDoorsLingeringStatusEffectClassToSpawn", "TSubclassOf<UStatusEffect>",
				EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_killerRevealEffectClassToSpawn", "TSubclassOf<UStatusEffect>", EditAnywhereBlueprintReadWrite | PrivateMember, Category,
				true},
		});
	for (const char* Owned :
		{"_securityDoorTargetingComponent", "_killerTeleportInteraction", "_killerRevealComponent", "_batteryPowerChargeableComponent"})
	{
		EXPECT_TRUE(FindProperty(Ability, Owned)->HasAllPropertyFlags(CPF_InstancedReference)) << Owned;
	}
	// The targets are components, instanced references by their class, not declared Instanced.
	ExpectPropertyFlags(Ability,
		{
			{"_teleportTargets",
				EditInstanceOnlyBlueprintReadWriteTransient | ReplicatedUsing | CPF_ContainsInstancedReference | PrivateMember},
			{"_teleportTargets.element", DefaultToInstancedReference},
		});
	// Nothing made, nothing chosen; the corridor's transform is the identity, which is the type's default.
	ExpectEmptyOwnValues(Ability, Ability->GetDefaultObject());
	EXPECT_TRUE(ValueOf<FTransform>(Ability->GetDefaultObject(), "_securityCorridorTransform").Equals(FTransform::Identity()));

	ExpectReplicated(Ability,
		{
			{"_teleportTargets", "OnRep_TeleportTargets"},
			{"_killerTeleportInteraction"},
			{"_killerRevealComponent"},
			{"_batteryPowerChargeableComponent", "OnRep_BatteryPowerChargeableComponent"},
		});
	EXPECT_EQ(FindProperty(Ability, "_teleportTargets")->RepIndex, 8) << "after the killer ability's eight";
	EXPECT_EQ(FindProperty(Ability, "_batteryPowerChargeableComponent")->RepIndex, 11);
	EXPECT_EQ(Ability->ClassReps.Num(), 12);

	const FExpectedParam Chargeable{"chargeableComponent", "UChargeableComponent*", InParam};
	ExpectFunctions(Ability,
		{
			{"Authority_OnBatteryPowerChargeChanged", BlueprintCallable | FUNC_Public,
				{Chargeable, {"percentCompletionChange", "float", InParam}, {"totalPercentComplete", "float", InParam}}},
			{"Authority_OnBatteryPowerCompletionStateChanged", BlueprintCallable | FUNC_Public | FUNC_HasOutParms,
				{{"completed", "bool", InParam}, {"instigatorsForCompletion", "TArray<AActor*>", ConstRefParam}}},
			{"Cosmetic_OnBatteryPowerChargeChanged", BlueprintCallable | FUNC_Private,
				{Chargeable, {"totalPercentComplete", "float", InParam}}},
			{"OnRep_BatteryPowerChargeableComponent", BlueprintCallable | FUNC_Const | FUNC_Private, {}},
			{"OnRep_TeleportTargets", BlueprintCallable | FUNC_Private, {}},
		});

	// Blueprint calls change nothing, with any array of instigators.
	UObject* Instance = NewObject<UObject>(nullptr, Ability);
	FParameterRecord Completed(FunctionOf(Ability, "Authority_OnBatteryPowerCompletionStateChanged"));
	Completed.Param<bool>("completed") = true;
	Completed.Param<TArray<AActor*>>("instigatorsForCompletion").Add(nullptr);
	Completed.Call(Instance);
	EXPECT_EQ(Completed.Param<TArray<AActor*>>("instigatorsForCompletion").Num(), 1) << "the caller's array is left alone";
	FParameterRecord(FunctionOf(Ability, "OnRep_BatteryPowerChargeableComponent")).Call(Instance);
	ExpectEmptyOwnValues(Ability, Instance);
}

TEST_F(CharK40Test, TheSecuritySystemDataHoldsItsTwentySevenTunables)
{
	UClass* Data = ClassNamed("K40SecuritySystemAbilityData");
	const FExpectedValue Floats[] = {
		{"_securityDoorEnterSurvivorInteractionTime", "2.0"},
		{"_securityDoorEnterKillerInteractionTime", "2.0"},
		{"_securityDoorOfficeCorridorSurvivorInteractionTime", "2.0"},
		{"_securityDoorExitSurvivorInteractionTime", "2.0"},
		{"_securityDoorExitSurvivorUnslashableTime", "1.0"},
		{"_securityDoorExitKillerInteractionTime", "1.0"},
		{"_securityDoorExitUndetectableLingeringDuration", "10.0"},
		{"_securityDoorTeleportKillerInteractionTime", "1.5"},
		{"_securityDoorSurvivorAuraMaxDistance", "1600.0"},
		{"_officeJumpscareInteractionTime", "2.5"},
		{"_batteryPowerChargeRate", "0.05"},
		{"_batteryPowerDechargeRatePerCameraInUse", "0.04"},
		{"_batteryPowerConsumptionOnSurvivorDoorTraversal", "0.1"},
		{"_batteryPowerShutDownThreshold", "0.0"},
		{"_batteryPowerRebootDuration", "30.0"},
		{"_batteryPowerChargeUponReboot", "0.5"},
		{"_securityCameraEnterInteractionTime", "1.0"},
		{"_securityCameraCancelExitInteractionTime", "1.0"},
		{"_securityCameraTransitioningTimeMinimum", "0.5"},
		{"_securityCameraKillerRevealDistance", "1800.0"},
		{"_securityCameraKillerRevealLookAtAngle", "25.0"},
		{"_securityCameraKillerRevealLookAtTime", "4.0"},
		{"_securityCameraKillerRevealToAllTime", "7.0"},
		{"_securityCameraKillerRevealDechargeDelay", "0.5"},
		{"_securityCameraKillerRevealDechargeRate", "0.5"},
		{"_maxCameraYawDelta", "160.0"},
		{"_maxCameraPitchDelta", "40.0"},
	};
	std::vector<FExpectedProperty> Properties;
	for (const FExpectedValue& Value : Floats)
		Properties.push_back(
			{Value.Property, "float", EditAnywhereBlueprintReadWrite | PrivateMember, "K40SecuritySystemAbilityData", true});
	ExpectOwnProperties(Data, Properties);
	ExpectDefaults(Data, std::vector<FExpectedValue>(std::begin(Floats), std::end(Floats)));
	UObject* Defaults = Data->GetDefaultObject();
	EXPECT_EQ(ValueOf<float>(Defaults, "_batteryPowerChargeRate"), 0.05f);
	EXPECT_EQ(ValueOf<float>(Defaults, "_batteryPowerDechargeRatePerCameraInUse"), 0.04f);
	EXPECT_EQ(ValueOf<float>(Defaults, "_batteryPowerConsumptionOnSurvivorDoorTraversal"), 0.1f);
	EXPECT_EQ(FunctionNames(Data).Num(), 0);
}

TEST_F(CharK40Test, TheLineOfSightPairIsAnEmptyValueThatAMapHolds)
{
	UScriptStruct* Pair = Types().Struct("SurvivorLineOfSightQueryPair");
	ExpectBlueprintStruct(Pair);
	EXPECT_EQ(Pair->ChildProperties, nullptr);
	FMapProperty* InRange = FindProperty<FMapProperty>(ClassNamed("K40P02"), "_survivorsInRange");
	EXPECT_EQ(CastField<FStructProperty>(InRange->ValueProp)->Struct, Pair);

	// Added and copied through the map's reflection, as the editor edits one.
	UClass* Script = MakeScriptClass(ClassNamed("K40P02"));
	ASSERT_TRUE(Script);
	UObject* Perk = NewObject<UObject>(nullptr, Script);
	UObject* Survivor = NewObject<UObject>(nullptr, Types("Velmora").Class("Survivor"));
	FScriptMapHelper(InRange, InRange->ContainerPtrToValuePtr<void>(Perk)).FindOrAdd(&Survivor);
	UObject* Copy = NewObject<UObject>(nullptr, Script);
	InRange->CopyCompleteValue(InRange->ContainerPtrToValuePtr<void>(Copy), InRange->ContainerPtrToValuePtr<void>(Perk));
	EXPECT_EQ(FScriptMapHelper(InRange, InRange->ContainerPtrToValuePtr<void>(Copy)).Num(), 1);
	EXPECT_EQ(ValueText(Copy, "_survivorsInRange"), ValueText(Perk, "_survivorsInRange"));
}

TEST_F(CharK40Test, ANewDoorHasNumberZeroNoLinksAndItsSpringArmAndTags)
{
	UClass* Door = ClassNamed("K40SecurityDoor");
	const char* Category = "K40SecurityDoor";
	ExpectOwnProperties(Door,
		{
			{"_isInUse", "bool", EditAnywhereBlueprintReadWrite | ProtectedMember, Category},
			{"_survivorSecurityDoorTargetableComponent", "TWeakObjectPtr<UK40SecurityDoorTargetableComponent>",
				EditAnywhereBlueprintReadWrite | Replicated | ProtectedMember, Category},
			{"_connectedDoor", "TWeakObjectPtr<AK40SecurityDoor>", EditAnywhereBlueprintReadWrite | Replicated | PrivateMember, Category,
				true},
			{"_securityCamera", "AK40SecurityCamera*", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_enterInteraction", "UK40SecurityDoorEnterInteraction*", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_corridorInteraction", "UK40SecurityCorridorInteraction*", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_exitInteraction", "UK40SecurityDoorExitInteraction*", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_owningAbility", "UK40SecuritySystemAbility*", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_doorNumberID", "int32", EditAnywhereBlueprintReadWrite | Replicated | PrivateMember, Category, true},
			{"_targetSpringArmLength", "float", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_anchorRelativeLocationSceneComponentTag", "FName", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_targetCameraLocationSceneComponentTag", "FName", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
		});
	EXPECT_TRUE(FindProperty<FBoolProperty>(Door, "_isInUse")->IsNativeBool());
	for (const char* Instanced : {"_enterInteraction", "_corridorInteraction", "_exitInteraction", "_owningAbility"})
	{
		EXPECT_TRUE(FindProperty(Door, Instanced)->HasAllPropertyFlags(CPF_InstancedReference)) << Instanced;
	}
	ExpectDefaults(Door,
		{
			{"_isInUse", "false"},
			{"_survivorSecurityDoorTargetableComponent", "null"},
			{"_connectedDoor", "null"},
			{"_securityCamera", "null"},
			{"_enterInteraction", "null"},
			{"_corridorInteraction", "null"},
			{"_exitInteraction", "null"},
			{"_owningAbility", "null"},
			{"_doorNumberID", "0"},
			{"_targetSpringArmLength", "200.0"},
			{"_anchorRelativeLocationSceneComponentTag", R"("anchorRelativeLocation")"},
			{"_targetCameraLocationSceneComponentTag", R"("targetCameraLocation")"},
		});
	std::vector<UObject*> Made;
	ForEachObjectWithOuter(Door->GetDefaultObject(), [&](UObject* Inner) {
		if (Inner->HasAnyFlags(RF_DefaultSubObject)) Made.push_back(Inner);
	});
	EXPECT_TRUE(Made.empty()) << "the door makes no subobject";

	ExpectReplicated(Door,
		{{"_survivorSecurityDoorTargetableComponent"}, {"_connectedDoor", "OnRep_ConnectedDoor"}, {"_doorNumberID", "OnRep_DoorNumberID"}});
	const int32 Inherited = Types("Engine").Class("Actor")->ClassReps.Num();
	EXPECT_EQ(Door->GetSuperClass()->ClassReps.Num(), Inherited) << "the interactable adds nothing to the actor's";
	EXPECT_EQ(FindProperty(Door, "_doorNumberID")->RepIndex, Inherited + 2);
}

TEST_F(CharK40Test, TheDoorsFunctionsAndEventsInTheRegistrysOrder)
{
	UClass* Door = ClassNamed("K40SecurityDoor");
	const FExpectedParam Killer{"killer", "AKiller*", InParam};
	const FExpectedParam Survivor{"survivor", "ASurvivor*", InParam};
	ExpectFunctions(Door,
		{
			{"Cosmetic_OnBatteryPowerPercentageChanged", BlueprintCallableCosmeticImplementableEvent | FUNC_Public,
				{{"batteryPowerPercentage", "float", InParam}}},
			{"Cosmetic_OnConnectedDoorChanged", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected,
				{{"connectedDoorId", "int32", InParam}}},
			{"Cosmetic_OnDisabledStart", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected, {}},
			{"Cosmetic_OnDisabledStop", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected, {}},
			{"Cosmetic_OnDoorNumberIDChanged", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected, {}},
			{"Cosmetic_OnIsInUseChanged", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected, {{"isInUse", "bool", InParam}}},
			{"Cosmetic_OnKillerEnteringStart", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected, {Killer}},
			{"Cosmetic_OnKillerEnteringStop", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected, {Killer}},
			{"Cosmetic_OnKillerExitingStart", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected, {Killer}},
			{"Cosmetic_OnKillerExitingStop", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected, {Killer}},
			{"Cosmetic_OnSurvivorEnteringStart", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected, {Survivor}},
			{"Cosmetic_OnSurvivorEnteringStop", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected, {Survivor}},
			{"Cosmetic_OnSurvivorExitingStart", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected, {Survivor}},
			{"Cosmetic_OnSurvivorExitingStop", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected, {Survivor}},
			{"Cosmetic_OnSurvivorUsingCameraPanelStart", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected, {Survivor}},
			{"Cosmetic_OnSurvivorUsingCameraPanelStop", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected, {Survivor}},
			{"Cosmetic_SetNumberVisibility", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected,
				{{"isKillerTargeting", "bool", InParam}}},
			{"GetConnectedDoor", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "AK40SecurityDoor*", ReturnParam}}},
			{"GetCurrentlyInteractingKiller", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "AKiller*", ReturnParam}}},
			{"GetCurrentlyInteractingSurvivor", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "ASurvivor*", ReturnParam}}},
			{"GetDoorNumberID", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "int32", ReturnParam}}},
			{"GetSecurityCamera", BlueprintCallable | FUNC_Public, {{"ReturnValue", "AK40SecurityCamera*", ReturnParam}}},
			{"IsInUse", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "bool", ReturnParam}}},
			{"IsPoweredDown", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "bool", ReturnParam}}},
			{"OnRep_ConnectedDoor", FUNC_Final | FUNC_Native | FUNC_Private,
				{{"oldConnectedDoor", "TWeakObjectPtr<AK40SecurityDoor>", InParam}}},
			{"OnRep_DoorNumberID", BlueprintCallable | FUNC_Private, {}},
		});

	// A door whose fields say otherwise still answers with empty values.
	UObject* Instance = NewObject<UObject>(nullptr, Door);
	ValueOf<int32>(Instance, "_doorNumberID") = 7;
	ValueOf<bool>(Instance, "_isInUse") = true;
	for (const char* Getter : {"GetConnectedDoor", "GetCurrentlyInteractingKiller", "GetCurrentlyInteractingSurvivor", "GetDoorNumberID",
			 "GetSecurityCamera", "IsInUse", "IsPoweredDown"})
	{
		ExpectPlaceholderResult(Instance, Getter);
	}

	// An event runs the Blueprint's body, with its parameter; without one it does nothing.
	FParameterRecord(FunctionOf(Door, "Cosmetic_OnDisabledStart")).Call(Instance);
	UClass* Script = MakeScriptClass(Door);
	ASSERT_TRUE(Script);
	int32 Heard = -1;
	ASSERT_TRUE(
		AddScriptFunction(Script, "Cosmetic_OnConnectedDoorChanged", [&](UObject*, void* Parms) { Heard = *static_cast<int32*>(Parms); }));
	FParameterRecord Changed(FunctionOf(Door, "Cosmetic_OnConnectedDoorChanged"));
	Changed.Param<int32>("connectedDoorId") = 3;
	Changed.Call(NewObject<UObject>(nullptr, Script));
	EXPECT_EQ(Heard, 3);
}

TEST_F(CharK40Test, TheConnectedDoorAndItsNumberReachClientsButNotWhetherItIsInUse)
{
	FNetDriverStandIn Net;
	FNetConnectionStandIn& Client = Net.AddClient();
	UClass* Door = ClassNamed("K40SecurityDoor");
	AActor* First = Net.GetServerWorld()->SpawnActor<AActor>(Door);
	AActor* Second = Net.GetServerWorld()->SpawnActor<AActor>(Door);
	for (AActor* Actor : {First, Second}) Actor->SetReplicates(true);
	Net.Tick();
	ValueOf<TWeakObjectPtr<UObject>>(First, "_connectedDoor") = Second;
	ValueOf<int32>(First, "_doorNumberID") = 4;
	ValueOf<bool>(First, "_isInUse") = true;
	Net.Tick();
	UObject* OnClient = Client.GetClientObject<UObject>(First);
	ASSERT_TRUE(OnClient);
	EXPECT_EQ(ValueOf<TWeakObjectPtr<UObject>>(OnClient, "_connectedDoor").Get(), Client.GetClientObject<UObject>(Second));
	EXPECT_EQ(ValueOf<int32>(OnClient, "_doorNumberID"), 4);
	EXPECT_FALSE(ValueOf<bool>(OnClient, "_isInUse")) << "not replicated";
}

TEST_F(CharK40Test, TheDoorsInteractionsTargetsAuraAndAnimationStartEmpty)
{
	const char* const Zero = R"({"R":0.0,"G":0.0,"B":0.0,"A":0.0})";
	const struct
	{
		const char* Class;
		std::vector<FExpectedProperty> Properties;
		std::vector<FExpectedValue> Defaults;
	} Cases[] = {
		{"K40SecurityDoorEnterInteraction", {}, {}},
		{"K40SecurityDoorExitInteraction", {}, {}},
		{"K40SecurityDoorKillerEnterInteraction", {}, {}},
		{"K40SecurityDoorKillerExitInteraction", {}, {}},
		{"K40SecurityDoorKillerExitGrabInteraction",
			{{"_interactingKiller", "AKiller*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				 "K40SecurityDoorKillerExitGrabInteraction", true},
				{"_owningDoor", "AK40SecurityDoor*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
					"K40SecurityDoorKillerExitGrabInteraction", true},
				{"_interactingSurvivorToGrab", "ASurvivor*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
					"K40SecurityDoorKillerExitGrabInteraction", true}},
			{{"_interactingKiller", "null"}, {"_owningDoor", "null"}, {"_interactingSurvivorToGrab", "null"}}},
		{"K40SecurityDoorKillerTeleportInteraction",
			{{"_doorRevealedToKillerColorWhileInUse", "FLinearColor", EditAnywhereBlueprintReadWrite | ProtectedMember,
				 "K40SecurityDoorKillerTeleportInteraction"},
				{"_startingDoor", "AK40SecurityDoor*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
					"K40SecurityDoorKillerTeleportInteraction", true},
				{"_destinationDoor", "AK40SecurityDoor*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
					"K40SecurityDoorKillerTeleportInteraction", true}},
			{{"_doorRevealedToKillerColorWhileInUse", Zero}, {"_startingDoor", "null"}, {"_destinationDoor", "null"}}},
		{"K40SecurityDoorTargetableComponent",
			{{"_survivorInteractingAuraType", "FGameplayTag", EditAnywhere | ProtectedMember, "K40SecurityDoorTargetableComponent"}},
			{{"_survivorInteractingAuraType", R"({"TagName":"None"})"}}},
		{"K40SecurityDoorTargetableStrategy", {}, {}},
		{"K40SecurityDoorAuraUpdateStrategy",
			{{"_owningDoor", "AK40SecurityDoor*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				"K40SecurityDoorAuraUpdateStrategy", true}},
			{{"_owningDoor", "null"}}},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Class);
		UClass* Class = ClassNamed(Case.Class);
		ExpectOwnProperties(Class, Case.Properties);
		ExpectDefaults(Class, Case.Defaults);
		EXPECT_EQ(FunctionNames(Class).Num(), 0);
		EXPECT_EQ(Class->ClassReps.Num(), Class->GetSuperClass()->ClassReps.Num()) << "replicates nothing of its own";
		const bool bSceneComponent = Class->IsChildOf(USceneComponent::StaticClass());
		EXPECT_EQ(Class->GetMetaData("HideCategories").View(), bSceneComponent ? "Trigger PhysicsVolume" : "");
	}

	UClass* Animation = ClassNamed("K40SecurityDoorAnimInstance");
	std::vector<FExpectedProperty> Flags;
	std::vector<FExpectedValue> Cleared;
	for (const char* Flag :
		{"_isSurvivorUsingCamera", "_isKillerEntering", "_isKillerExiting", "_isSurvivorEntering", "_isSurvivorExiting"})
	{
		Flags.push_back({Flag, "bool", EditAnywhereBlueprintReadWrite | ProtectedMember, "K40SecurityDoorAnimInstance"});
		Cleared.push_back({Flag, "false"});
		EXPECT_TRUE(FindProperty<FBoolProperty>(Animation, Flag)->IsNativeBool()) << Flag;
	}
	ExpectOwnProperties(Animation, Flags);
	ExpectDefaults(Animation, Cleared);
	EXPECT_EQ(Animation->GetMetaData("HideCategories").View(), "AnimInstance");
	EXPECT_TRUE(Animation->HasAnyClassFlags(CLASS_Transient));
}

TEST_F(CharK40Test, ANewCameraLooksStraightWithItsPitchLimitsAndReplicatesItsRotationAndController)
{
	UClass* Camera = ClassNamed("K40SecurityCamera");
	const char* Category = "K40SecurityCamera";
	ExpectOwnProperties(Camera,
		{
			{"_cameraStaticMeshComponent", "UStaticMeshComponent*", EditAnywhereBlueprintReadWrite | ProtectedMember, Category},
			{"_rotationComponent", "USceneComponent*", EditAnywhereBlueprintReadWrite | ProtectedMember, Category},
			{"_currentCameraAngularVelocity", "float", EditAnywhereBlueprintReadWrite | ProtectedMember, Category},
			{"_isRotatingWithNonZeroSpeed", "bool", EditAnywhereBlueprintReadWrite | ProtectedMember, Category},
			{"_maxPitchUp", "float", EditAnywhereBlueprintReadWrite | ProtectedMember, Category},
			{"_maxPitchDown", "float", EditAnywhereBlueprintReadWrite | ProtectedMember, Category},
			{"_rotationInterpolationSpeed", "float", EditAnywhereBlueprintReadWrite | ProtectedMember, Category},
			{"_replicatedCameraRotation", "FYawAndPitchRotator_NetQuantize16",
				EditAnywhereBlueprintReadWrite | Replicated | ProtectedMember, Category},
			{"_currentlyControllingPlayer", "TWeakObjectPtr<AVELPlayer>", EditAnywhereBlueprintReadWrite | Replicated | PrivateMember,
				Category, true},
			{"_spectatorLinkedPlayer", "TWeakObjectPtr<AVELPlayer>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, Category,
				true},
			{"_connectedSecurityDoor", "TWeakObjectPtr<AK40SecurityDoor>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				Category, true},
			{"_authority_cameraControllerQueue", "TArray<TWeakObjectPtr<AVELPlayer>>", EditInstanceOnlyTransient | PrivateMember, Category},
		});
	ExpectDefaults(Camera,
		{
			{"_cameraStaticMeshComponent", "null"},
			{"_rotationComponent", "null"},
			{"_currentCameraAngularVelocity", "0.0"},
			{"_isRotatingWithNonZeroSpeed", "false"},
			{"_maxPitchUp", "40.0"},
			{"_maxPitchDown", "40.0"},
			{"_rotationInterpolationSpeed", "10.0"},
			{"_replicatedCameraRotation", R"({"_value":{"Pitch":0.0,"Yaw":0.0,"Roll":0.0}})"},
			{"_currentlyControllingPlayer", "null"},
			{"_spectatorLinkedPlayer", "null"},
			{"_connectedSecurityDoor", "null"},
			{"_authority_cameraControllerQueue", "[]"},
		});
	ExpectReplicated(Camera, {{"_replicatedCameraRotation"}, {"_currentlyControllingPlayer", "OnRep_CurrentlyControllingPlayer"}});
	EXPECT_EQ(FindProperty(Camera, "_replicatedCameraRotation")->RepIndex, Types("Engine").Class("Actor")->ClassReps.Num());

	// The replicated rotation reaches clients whole, roll included.
	{
		FNetDriverStandIn Net;
		FNetConnectionStandIn& Client = Net.AddClient();
		AActor* Placed = Net.GetServerWorld()->SpawnActor<AActor>(Camera);
		Placed->SetReplicates(true);
		void* Rotation = FindProperty<FStructProperty>(Camera, "_replicatedCameraRotation")->ContainerPtrToValuePtr<void>(Placed);
		ValueOf<FRotator>(Types("NetToolkit").Struct("YawAndPitchRotator_NetQuantize16"), Rotation, "_value") = FRotator(10.0, 20.0, 30.0);
		Net.Tick();
		ASSERT_TRUE(Client.GetClientObject(Placed));
		EXPECT_EQ(ValueText(Client.GetClientObject<UObject>(Placed), "_replicatedCameraRotation"),
			R"({"_value":{"Pitch":10.0,"Yaw":20.0,"Roll":30.0}})");
	}

	const FExpectedParam Viewer{"viewingPlayer", "AVELPlayer*", InParam};
	ExpectFunctions(Camera,
		{
			{"Cosmetic_OnCameraRotationStart", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {}},
			{"Cosmetic_OnCameraRotationStop", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {}},
			{"Cosmetic_OnCameraRotationUpdated", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {}},
			{"Cosmetic_OnCameraStartTransition", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {}},
			{"Cosmetic_OnCameraStateChanged", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected,
				{{"isAvailable", "bool", ConstParam}}},
			{"Cosmetic_OnControllingPlayerChanged", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {}},
			{"Cosmetic_SelectCameraForTeleport", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {Viewer}},
			{"Cosmetic_SwitchViewedCamera", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {Viewer}},
			{"GetCurrentlyControllingPlayer", BlueprintCallable | FUNC_Public, {{"ReturnValue", "AVELPlayer*", ReturnParam}}},
			{"OnRep_CurrentlyControllingPlayer", BlueprintCallable | FUNC_Protected, {}},
		});

	// Both the camera and the corridor's dollies answer the spectator link with themselves.
	UClass* Linker = Types("Velmora").Interface("SpectatingActorLinker");
	for (UClass* Class : {Camera, ClassNamed("K40SecurityCorridorKillerCameraDolly")})
	{
		SCOPED_TRACE(*Class->GetName());
		EXPECT_TRUE(Class->ImplementsInterface(Linker));
		UObject* Object = NewObject<UObject>(nullptr, Class);
		EXPECT_EQ(static_cast<ISpectatingActorLinker*>(Object->GetInterfaceAddress(Linker))->_getUObject(), Object);
	}
	ASSERT_EQ(Camera->Interfaces.Num(), 1);
	EXPECT_EQ(Camera->Interfaces[0].Class, Linker);
}

TEST_F(CharK40Test, TheCameraInteractionAndRevealComponentsReplicateWithTheirNotifications)
{
	UClass* Interaction = ClassNamed("K40SecurityCameraInteraction");
	ExpectOwnProperties(Interaction,
		{
			{"_cameraBlendTime", "float", EditAnywhereBlueprintReadWrite | PrivateMember, "K40SecurityCameraInteraction", true},
			{"_currentlyViewedCamera", "TWeakObjectPtr<AK40SecurityCamera>",
				EditInstanceOnlyBlueprintReadWriteTransient | Replicated | PrivateMember, "K40SecurityCameraInteraction", true},
			{"_interactingPlayer", "TWeakObjectPtr<AVELPlayer>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				"K40SecurityCameraInteraction", true},
			{"_inputAbsoluteTolerance", "float", EditAnywhereBlueprintReadWrite | PrivateMember, "K40SecurityCameraInteraction", true},
			{"_inputAbsoluteResetTolerance", "float", EditAnywhereBlueprintReadWrite | PrivateMember, "K40SecurityCameraInteraction", true},
		});
	ExpectDefaults(Interaction,
		{{"_cameraBlendTime", "0.0"}, {"_currentlyViewedCamera", "null"}, {"_interactingPlayer", "null"},
			{"_inputAbsoluteTolerance", "0.95"}, {"_inputAbsoluteResetTolerance", "0.01"}});
	ExpectReplicated(Interaction, {{"_currentlyViewedCamera", "OnRep_CurrentlyViewCamera"}});
	EXPECT_EQ(FindProperty(Interaction, "_currentlyViewedCamera")->RepIndex, 17) << "after the scene component's";
	ExpectFunctions(Interaction,
		{
			{"OnRep_CurrentlyViewCamera", FUNC_Final | FUNC_Native | FUNC_Private,
				{{"oldViewedCamera", "TWeakObjectPtr<AK40SecurityCamera>", InParam}}},
		});

	UClass* Reveal = ClassNamed("K40SecurityCameraKillerRevealComponent");
	const char* Category = "K40SecurityCameraKillerRevealComponent";
	ExpectOwnProperties(Reveal,
		{
			{"Cosmetic_OnPlayerStartRevealing", "FOnPlayerRevealingDelegate", BlueprintAssignableDeclared | ProtectedMember, Category},
			{"_owningCamera", "TWeakObjectPtr<AK40SecurityCamera>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, Category,
				true},
			{"_cachedKiller", "TWeakObjectPtr<AKiller>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, Category, true},
			{"_lastControllingPlayer", "TWeakObjectPtr<AVELPlayer>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, Category,
				true},
			{"_isRevealingKiller", "bool", EditInstanceOnlyBlueprintReadWriteTransient | Replicated | PrivateMember, Category, true},
			{"_stateTagsToPreventKillerReveal", "FGameplayTagContainer", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
		});
	EXPECT_TRUE(FindProperty(Reveal, "Cosmetic_OnPlayerStartRevealing")->HasAllPropertyFlags(CPF_BlueprintAssignable));
	ExpectEmptyOwnValues(Reveal, Reveal->GetDefaultObject());
	ExpectReplicated(Reveal, {{"_isRevealingKiller", "OnRep_IsRevealingKiller"}});
	ExpectFunctions(Reveal,
		{
			{"OnControllingPlayerChanged", BlueprintCallable | FUNC_Private, {{"player", "AVELPlayer*", InParam}}},
			{"OnOwningCameraConnectedDoorSet", BlueprintCallable | FUNC_Private, {}},
			{"OnRep_IsRevealingKiller", BlueprintCallable | FUNC_Private, {{"oldIsRevealingKiller", "bool", InParam}}},
		});

	UClass* Killer = ClassNamed("K40KillerRevealComponent");
	ExpectOwnProperties(Killer,
		{
			{"_revealKillerChargeableComponent", "UChargeableComponent*",
				EditInstanceOnlyBlueprintReadWriteTransient | Replicated | PrivateMember, "K40KillerRevealComponent", true},
		});
	EXPECT_TRUE(FindProperty(Killer, "_revealKillerChargeableComponent")->HasAllPropertyFlags(CPF_InstancedReference));
	ExpectReplicated(Killer, {{"_revealKillerChargeableComponent", "OnRep_RevealKillerChargeableComponent"}});
	EXPECT_EQ(FindProperty(Killer, "_revealKillerChargeableComponent")->RepIndex, 2) << "after the actor component's two";
	const FExpectedParam Chargeable{"chargeableComponent", "UChargeableComponent*", InParam};
	ExpectFunctions(Killer,
		{
			{"OnAuthorityPercentChanged", BlueprintCallable | FUNC_Private,
				{Chargeable, {"percentCompletionChange", "float", InParam}, {"totalPercentComplete", "float", InParam}}},
			{"OnCosmeticPercentChanged", BlueprintCallable | FUNC_Private, {Chargeable, {"totalPercentComplete", "float", InParam}}},
			{"OnRep_RevealKillerChargeableComponent", BlueprintCallable | FUNC_Private, {}},
		});
	for (UClass* Component : {Reveal, Killer, ClassNamed("K40SecurityCameraSurvivorComponent")})
	{
		EXPECT_EQ(ValueText(Component->GetDefaultObject(), "bReplicates"), "false")
			<< *Component->GetName() << ": content turns replication on";
	}
}

TEST_F(CharK40Test, ThePlayerRevealingDelegateBroadcastsToLiveBindingsOnly)
{
	UDelegateFunction* Signature = Types().Delegate("K40SecurityCameraKillerRevealComponent.OnPlayerRevealingDelegate");
	EXPECT_EQ(Signature->GetName(), "OnPlayerRevealingDelegate__DelegateSignature");
	EXPECT_EQ(Signature->GetOuter(), ClassNamed("K40SecurityCameraKillerRevealComponent"));
	EXPECT_EQ(Signature->FunctionFlags & (FUNC_Delegate | FUNC_MulticastDelegate), FUNC_Delegate | FUNC_MulticastDelegate);
	EXPECT_EQ(Signature->NumParms, 0);
	EXPECT_EQ(CastField<FMulticastDelegateProperty>(
				  PropertyOf(ClassNamed("K40SecurityCameraKillerRevealComponent"), "Cosmetic_OnPlayerStartRevealing"))
				  ->SignatureFunction,
		Signature);

	using FWrapper = void (*)(const FMulticastScriptDelegate&);
	auto Broadcast = reinterpret_cast<FWrapper>(ExportedSymbol(
		"CharK40", "UK40SecurityCameraKillerRevealComponent::FOnPlayerRevealingDelegate_DelegateWrapper(FMulticastScriptDelegate const&)"));
	ASSERT_TRUE(Broadcast);
	FMulticastScriptDelegate Delegate;
	Broadcast(Delegate);

	UClass* Listener = MakeScriptClass(ClassNamed("K40SecurityDoor"));
	int32 Heard = 0;
	ASSERT_TRUE(AddScriptFunction(Listener, "Cosmetic_OnDisabledStart", [&](UObject*, void* Parms) {
		EXPECT_EQ(Parms, nullptr) << "no parameter record";
		++Heard;
	}));
	UObject* Alive = NewObject<UObject>(nullptr, Listener);
	UObject* Gone = NewObject<UObject>(nullptr, Listener);
	for (UObject* Bound : {Alive, Gone})
	{
		FScriptDelegate Binding;
		Binding.BindUFunction(Bound, "Cosmetic_OnDisabledStart");
		Delegate.Add(Binding);
	}
	Gone->ConditionalBeginDestroy();
	Broadcast(Delegate);
	EXPECT_EQ(Heard, 1);
}

TEST_F(CharK40Test, TheSurvivorsCameraCallsGoToTheServerReliablyExceptTheRotation)
{
	UClass* Component = ClassNamed("K40SecurityCameraSurvivorComponent");
	ExpectOwnProperties(Component,
		{{"_cameraRotationNetUpdateFrequency", "float", EditAnywhereBlueprintReadWrite | PrivateMember,
			"K40SecurityCameraSurvivorComponent", true}});
	ExpectDefaults(Component, {{"_cameraRotationNetUpdateFrequency", "0.05"}});
	ExpectReplicated(Component, {});
	ExpectFunctions(Component,
		{
			{"Server_OnCameraDirectionInputPressed", BlueprintCallableServerReliable | FUNC_Public,
				{{"directionalInput", "EDirectionalInputKey", ConstParam}}},
			{"Server_SetCameraActorRotation", BlueprintCallableServer | FUNC_Private | FUNC_HasOutParms,
				{{"newActorRotation", "FYawAndPitchRotator_NetQuantize16", ConstRefParam}}},
			{"Server_SetCameraToTargetByDoorID", BlueprintCallableServerReliable | FUNC_Public, {{"doorID", "uint8", ConstParam}}},
		});
	for (const FString& Name : FunctionNames(Component))
	{
		EXPECT_FALSE(FunctionOf(Component, *Name)->HasAnyFunctionFlags(FUNC_NetValidate)) << *Name << " is accepted unchecked";
	}

	FNetDriverStandIn Net;
	FNetConnectionStandIn& Owner = Net.AddClient();
	AActor* Survivor = Net.GetServerWorld()->SpawnActor<AActor>();
	Survivor->SetReplicates(true);
	Survivor->SetOwner(Owner.GetPlayerController());
	UActorComponent* OnServer =
		AddReplicatedComponent(Survivor, ClassNamed("K40SecurityCameraSurvivorComponent"), "K40SecurityCameraSurvivorComponent");
	Net.Tick();
	UActorComponent* OnClient = Owner.GetClientObject(OnServer);
	ASSERT_TRUE(OnClient);
	Owner.SetLosesUnreliableCalls(true);
	for (const FString& Name : FunctionNames(Component))
	{
		SCOPED_TRACE(*Name);
		EXPECT_EQ(CallspaceOf(OnClient, *Name), FunctionCallspace::Remote);
		EXPECT_EQ(CallspaceOf(OnServer, *Name), FunctionCallspace::Local);
		FParameterRecord Call(FunctionOf(Component, *Name));
		Call.Call(OnClient);
	}
	FParameterRecord Door(FunctionOf(Component, "Server_SetCameraToTargetByDoorID"));
	Door.Param<uint8>("doorID") = 255;
	Door.Call(OnClient);
	Net.Tick();
	EXPECT_EQ(Owner.GetCallsRunOnServer(),
		(TArray<FName>{"Server_OnCameraDirectionInputPressed", "Server_SetCameraToTargetByDoorID", "Server_SetCameraToTargetByDoorID"}))
		<< "the lossy link loses the unreliable rotation";
	for (UObject* Side : {static_cast<UObject*>(OnServer), static_cast<UObject*>(OnClient)})
		ExpectValues(Side, {{"_cameraRotationNetUpdateFrequency", "0.05"}});
}

TEST_F(CharK40Test, TheTwoOutlineEffectsDeclareTheSameFieldsWithOppositeFlags)
{
	for (const auto& [Name, Flag] :
		{std::pair{"K40SecurityCameraSurvivorTryingToRevealKiller", "true"}, std::pair{"SecurityCameraRevealKillerEffect", "false"}})
	{
		SCOPED_TRACE(Name);
		UClass* Effect = ClassNamed(Name);
		ExpectOwnProperties(Effect,
			{
				{"_outlineOverrideTag", "FGameplayTag", EditAnywhere | PrivateMember, Name},
				{"_isOutlineAlwaysVisible", "bool", EditAnywhereBlueprintReadWrite | PrivateMember, Name, true},
				{"_isUnaffectedByFadeout", "bool", EditAnywhereBlueprintReadWrite | PrivateMember, Name, true},
			});
		ExpectDefaults(Effect,
			{{"_outlineOverrideTag", R"({"TagName":"None"})"}, {"_isOutlineAlwaysVisible", Flag}, {"_isUnaffectedByFadeout", Flag}});
		EXPECT_EQ(FunctionNames(Effect).Num(), 0);
	}
}

TEST_F(CharK40Test, ANewCorridorShowsTheWorldHidesTheOfficeAndNamesItsLightingTheme)
{
	UClass* Corridor = ClassNamed("K40SecurityCorridor");
	const char* Category = "K40SecurityCorridor";
	ExpectOwnProperties(Corridor,
		{
			{"_isCorridorSequencePlaying", "bool", EditAnywhereBlueprintReadWrite | ProtectedMember, Category},
			{"_isJumpscarePlaying", "bool", EditAnywhereBlueprintReadWrite | ProtectedMember, Category},
			{"_worldElementsVisibility", "bool", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_internalElementsVisibility", "bool", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_survivorCameraDollyClassToSpawn", "TSubclassOf<AK40SecurityCorridorSurvivorCameraDolly>",
				EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_killerCameraDollyClassToSpawn", "TSubclassOf<AK40SecurityCorridorKillerCameraDolly>",
				EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_survivorCameraDolly", "AK40SecurityCorridorSurvivorCameraDolly*", EditAnywhereBlueprintReadWrite | PrivateMember, Category,
				true},
			{"_killerCameraDolly", "AK40SecurityCorridorKillerCameraDolly*", EditAnywhereBlueprintReadWrite | PrivateMember, Category,
				true},
			{"_officeAmbiance", "UAmbianceManagerDataAsset*", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_owningAbility", "UK40SecuritySystemAbility*", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_lightingThemeName", "FName", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
		});
	ExpectDefaults(Corridor,
		{
			{"_isCorridorSequencePlaying", "false"},
			{"_isJumpscarePlaying", "false"},
			{"_worldElementsVisibility", "true"},
			{"_internalElementsVisibility", "false"},
			{"_survivorCameraDollyClassToSpawn", "null"},
			{"_killerCameraDollyClassToSpawn", "null"},
			{"_survivorCameraDolly", "null"},
			{"_killerCameraDolly", "null"},
			{"_officeAmbiance", "null"},
			{"_owningAbility", "null"},
			{"_lightingThemeName", R"("K40 Power Security Office")"},
		});
	ExpectReplicated(Corridor, {});

	ExpectFunctions(Corridor,
		{
			{"IsCorridorSequencePlaying", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "bool", ReturnParam}}},
			{"IsJumpscarePlaying", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "bool", ReturnParam}}},
			{"StartCorridorSequence", BlueprintCallableNativeEvent | FUNC_Public, {{"survivor", "ASurvivor*", InParam}}},
			{"StartKillerCorridorSequence", BlueprintCallableNativeEvent | FUNC_Public, {{"killer", "AKiller*", InParam}}},
			{"StopCorridorSequence", BlueprintCallableNativeEvent | FUNC_Public, {}},
			{"StopJumpScareAsKiller", BlueprintCallableNativeEvent | FUNC_Public, {}},
			{"StopKillerCorridorSequence", BlueprintCallableNativeEvent | FUNC_Public, {}},
			{"TriggerJumpScare", BlueprintCallableNativeEvent | FUNC_Public, {}},
			{"TriggerJumpScareAsKiller", BlueprintCallableNativeEvent | FUNC_Public, {}},
		});
	UObject* Playing = NewObject<UObject>(nullptr, Corridor);
	ValueOf<bool>(Playing, "_isCorridorSequencePlaying") = true;
	ValueOf<bool>(Playing, "_isJumpscarePlaying") = true;
	for (const char* Getter : {"IsCorridorSequencePlaying", "IsJumpscarePlaying"}) ExpectPlaceholderResult(Playing, Getter);
}

TEST_F(CharK40Test, NativeEventsRunTheBlueprintOverrideWhenThereIsOneAndNothingOtherwise)
{
	UClass* Corridor = ClassNamed("K40SecurityCorridor");
	UClass* Dolly = ClassNamed("K40SecurityCorridorCameraDolly");
	// The corridor's and the dolly's events of one name are distinct functions.
	UFunction* ForSurvivor = FunctionOf(Corridor, "StartCorridorSequence");
	UFunction* ForPlayer = FunctionOf(Dolly, "StartCorridorSequence");
	EXPECT_NE(ForSurvivor, ForPlayer);
	EXPECT_EQ(ForSurvivor->GetOuter(), Corridor);
	EXPECT_EQ(ForPlayer->GetOuter(), Dolly);
	ExpectParams(ForPlayer, {{"player", "AVELPlayer*", InParam}});

	UObject* Survivor = NewObject<UObject>(nullptr, Types("Velmora").Class("Survivor"));
	for (UClass* Class : {Corridor, ClassNamed("K40SecurityCorridorKillerCameraDolly")})
	{
		SCOPED_TRACE(*Class->GetName());
		const bool bCorridor = Class == Corridor;
		UFunction* Start = FunctionOf(Class, "StartCorridorSequence");
		UObject* Native = NewObject<UObject>(nullptr, Class);
		FParameterRecord Plain(Start);
		Plain.Param<UObject*>(bCorridor ? "survivor" : "player") = Survivor;
		Plain.Call(Native);

		UClass* Script = MakeScriptClass(Class);
		ASSERT_TRUE(Script);
		UObject* Heard = nullptr;
		ASSERT_TRUE(
			AddScriptFunction(Script, "StartCorridorSequence", [&](UObject*, void* Parms) { Heard = *static_cast<UObject**>(Parms); }));
		FParameterRecord Overridden(Start);
		Overridden.Param<UObject*>(bCorridor ? "survivor" : "player") = Survivor;
		Overridden.Call(NewObject<UObject>(nullptr, Script));
		EXPECT_EQ(Heard, Survivor) << "the override runs with the argument";

		// An event the Blueprint leaves alone still runs the native default.
		FParameterRecord(FunctionOf(Class, bCorridor ? "TriggerJumpScare" : "EndCorridorSequence"))
			.Call(NewObject<UObject>(nullptr, Script));
	}
}

TEST_F(CharK40Test, TheDolliesHusksAndCorridorInteractionStartEmpty)
{
	UClass* Dolly = ClassNamed("K40SecurityCorridorCameraDolly");
	ExpectOwnProperties(Dolly,
		{
			{"_killerHuskAnimInstanceClass", "TSubclassOf<UAnimInstance>", EditAnywhereBlueprintReadWrite | PrivateMember,
				"K40SecurityCorridorCameraDolly", true},
			{"_killerHusk", "AK40SecurityCorridorHusk*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				"K40SecurityCorridorCameraDolly", true},
			{"_linkedPlayer", "AVELPlayer*", EditAnywhereBlueprintReadWrite | PrivateMember, "K40SecurityCorridorCameraDolly", true},
		});
	ExpectFunctions(Dolly,
		{
			{"Cosmetic_OnKillerHuskCreated", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected, {}},
			{"EndCorridorSequence", BlueprintCallableNativeEvent | FUNC_Public, {}},
			{"GetKillerHusk", BlueprintPure | FUNC_Const | FUNC_Protected, {{"ReturnValue", "AK40SecurityCorridorHusk*", ReturnParam}}},
			{"StartCorridorSequence", BlueprintCallableNativeEvent | FUNC_Public, {{"player", "AVELPlayer*", InParam}}},
		});
	UClass* KillerDolly = ClassNamed("K40SecurityCorridorKillerCameraDolly");
	ExpectOwnProperties(KillerDolly,
		{
			{"_survivorHuskAnimInstanceClass", "TSubclassOf<UAnimInstance>", EditAnywhereBlueprintReadWrite | PrivateMember,
				"K40SecurityCorridorKillerCameraDolly", true},
			{"_survivorHusks", "TMap<ASurvivor*, AK40SecurityCorridorHusk*>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				"K40SecurityCorridorKillerCameraDolly", true},
		});
	ExpectFunctions(KillerDolly,
		{
			{"Cosmetic_OnSurvivorHuskCreated", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected,
				{{"survivorHusk", "AK40SecurityCorridorHusk*", InParam}}},
			{"GetSurvivorHusk", BlueprintPure | FUNC_Const | FUNC_Protected, {{"ReturnValue", "AK40SecurityCorridorHusk*", ReturnParam}}},
		});
	UObject* Killer = NewObject<UObject>(nullptr, KillerDolly);
	ExpectEmptyOwnValues(KillerDolly, Killer);
	ExpectEmptyOwnValues(Dolly, Killer);
	ExpectPlaceholderResult(Killer, "GetSurvivorHusk");
	ExpectPlaceholderResult(Killer, "GetKillerHusk");
	EXPECT_EQ(ClassNamed("K40SecurityCorridorSurvivorCameraDolly")->ChildProperties, nullptr);
	EXPECT_EQ(FunctionNames(ClassNamed("K40SecurityCorridorSurvivorCameraDolly")).Num(), 0);

	UClass* Husk = ClassNamed("K40SecurityCorridorHusk");
	ExpectOwnProperties(
		Husk, {{"_montagePlayer", "UMontagePlayer*", EditAnywhereBlueprintReadWrite | PrivateMember, "K40SecurityCorridorHusk", true}});
	ExpectDefaults(Husk, {{"_montagePlayer", "null"}});
	ExpectFunctions(Husk,
		{
			{"GetHuskAudioComponent", BlueprintCallable | FUNC_Public, {{"ReturnValue", "UAkComponent*", ReturnParam}}},
			{"GetKillerCustomizedAudioComponent", BlueprintPure | FUNC_Const | FUNC_Public,
				{{"ReturnValue", "UCustomizedAudioComponent*", ReturnParam}}},
			{"GetSurvivorCustomizedAudioComponent", BlueprintPure | FUNC_Const | FUNC_Public,
				{{"ReturnValue", "UCustomizedAudioComponent*", ReturnParam}}},
			{"PlayMontage", BlueprintCallable | FUNC_Public,
				{{"animMontageID", "FAnimationMontageDescriptor", InParam}, {"playRate", "float", InParam}, {"isFollower", "bool", InParam},
					{"ReturnValue", "UAnimMontage*", ReturnParam}}},
		});
	ExpectPlaceholderResult(NewObject<UObject>(nullptr, Husk), "PlayMontage", [](FParameterRecord& Record) {
		Record.Param<FAnimationMontageDescriptor>("animMontageID").MontageID = FName("Scare");
		Record.Param<float>("playRate") = 2.0f;
		Record.Param<bool>("isFollower") = true;
	});

	UClass* HuskAnimation = ClassNamed("K40SurvivorHuskAnimInstance");
	ExpectOwnProperties(HuskAnimation,
		{
			{"OwningSurvivor", "ASurvivor*", EditAnywhereBlueprintReadWrite | PublicMember, "K40SurvivorHuskAnimInstance"},
			{"FaceAdditiveInverted", "UAnimSequence*", EditAnywhereBlueprintReadWrite | ProtectedMember, "K40SurvivorHuskAnimInstance"},
			{"FaceAdditive", "UAnimSequence*", EditAnywhereBlueprintReadWrite | ProtectedMember, "K40SurvivorHuskAnimInstance"},
			{"FaceIdle", "UAnimSequence*", EditAnywhereBlueprintReadWrite | ProtectedMember, "K40SurvivorHuskAnimInstance"},
		});
	ExpectEmptyOwnValues(HuskAnimation, HuskAnimation->GetDefaultObject());
	ExpectFunctions(HuskAnimation, {{"InitializeFacialAnimations", BlueprintCallableImplementableEvent | FUNC_Public, {}}});

	UClass* Interaction = ClassNamed("K40SecurityCorridorInteraction");
	const char* Category = "K40SecurityCorridorInteraction";
	ExpectOwnProperties(Interaction,
		{
			{"_owningDoor", "AK40SecurityDoor*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, Category, true},
			{"_destinationDoor", "AK40SecurityDoor*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, Category, true},
			{"_securitySystemAbility", "UK40SecuritySystemAbility*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, Category,
				true},
			{"_securityCorridor", "AK40SecurityCorridor*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, Category, true},
		});
	ExpectEmptyOwnValues(Interaction, Interaction->GetDefaultObject());
	EXPECT_EQ(ClassNamed("K40SurvivorInOfficeStatusEffect")->ChildProperties, nullptr);
}

TEST_F(CharK40Test, ThePerksHoldOneValuePerLevelTheirSettingsAndAnEmptyTunableHandle)
{
	const std::string_view Zeros = "[0.0,0.0,0.0]";
	UClass* First = ClassNamed("K40P01");
	ExpectOwnProperties(First,
		{
			{"_attackCooldownReductionStatusEffectClass", "TSubclassOf<UStatusEffect>", EditAnywhereBlueprintReadWrite | PrivateMember,
				"K40P01", true},
			{"_statusEffectDuration", "float", EditAnywhere | PrivateMember, "K40P01", false, 3},
		});
	UClass* Second = ClassNamed("K40P02");
	ExpectOwnProperties(Second,
		{
			{"_interactionsNotToInterrupt", "FGameplayTagContainer", EditAnywhereBlueprintReadWrite | ProtectedMember, "K40P02"},
			{"_owningKiller", "AKiller*", EditAnywhereBlueprintReadWrite | PrivateMember, "K40P02", true},
			{"_emitterComponent", "UTerrorRadiusEmitterComponent*", EditAnywhereBlueprintReadWrite | PrivateMember, "K40P02", true},
			{"_survivorsInRange", "TMap<ASurvivor*, FSurvivorLineOfSightQueryPair>", EditAnywhereBlueprintReadWrite | PrivateMember,
				"K40P02", true},
			{"_screamDuration", "float", EditAnywhere | PrivateMember, "K40P02", false, 3},
			{"_cooldownDuration", "float", EditAnywhere | PrivateMember, "K40P02", false, 3},
			{"_detectionAngle", "float", EditAnywhereBlueprintReadWrite | PrivateMember, "K40P02", true},
			{"_maxTriggerDistance", "FVELTunableRowHandle", EditAnywhereBlueprintReadWrite | PrivateMember, "K40P02", true},
			{"_K40P02RevealEffectClass", "TSubclassOf<UStatusEffect>", EditAnywhereBlueprintReadWrite | PrivateMember, "K40P02", true},
		});
	UClass* Third = ClassNamed("K40P03");
	ExpectOwnProperties(Third,
		{
			{"_regressingExitGatesChargeableComponents", "TArray<UChargeableComponent*>",
				EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, "K40P03", true},
			{"_relativeDischargeRate", "float", EditAnywhere | PrivateMember, "K40P03", false, 3},
			{"_regressionThreshold", "float", EditAnywhereBlueprintReadWrite | PrivateMember, "K40P03", true},
		});
	const std::pair<UClass*, const char*> PerLevel[] = {
		{First, "_statusEffectDuration"}, {Second, "_screamDuration"}, {Second, "_cooldownDuration"}, {Third, "_relativeDischargeRate"}};
	for (const auto& [Perk, Field] : PerLevel)
	{
		SCOPED_TRACE(Field);
		EXPECT_EQ(ValueText(Perk->GetDefaultObject(), Field), Zeros);
	}
	ExpectDefaults(First, {{"_attackCooldownReductionStatusEffectClass", "null"}});
	ExpectDefaults(Second,
		{
			{"_owningKiller", "null"},
			{"_emitterComponent", "null"},
			{"_survivorsInRange", "[]"},
			{"_detectionAngle", "30.0"},
			{"_K40P02RevealEffectClass", "null"},
		});
	// The handle's own default: no table, row None, 0.0, not optional; and no tags.
	ExpectFreshStruct(Second->GetDefaultObject(), "_maxTriggerDistance");
	ExpectFreshStruct(Second->GetDefaultObject(), "_interactionsNotToInterrupt");
	ExpectValues(Second->GetDefaultObject(),
		{{"_maxTriggerDistance",
			R"({"_dataTableRowHandle":{"DataTable":null,"RowName":"None"},"_defaultValue":0.0,"_isOptional":false})"}});
	ExpectDefaults(Third, {{"_regressingExitGatesChargeableComponents", "[]"}, {"_regressionThreshold", "0.5"}});
	ExpectPropertyFlags(Third,
		{
			{"_regressingExitGatesChargeableComponents",
				EditInstanceOnlyBlueprintReadWriteTransient | CPF_ContainsInstancedReference | PrivateMember},
			{"_regressingExitGatesChargeableComponents.element", DefaultToInstancedReference},
		});
	for (UClass* Each : {First, Second, Third})
	{
		EXPECT_EQ(Each->ClassReps.Num(), Each->GetSuperClass()->ClassReps.Num()) << *Each->GetName() << " replicates nothing of its own";
	}
}

TEST_F(CharK40Test, TheScreamIsAReliableConstMulticastAndTheAuthorityCallsDoNothing)
{
	UClass* Second = ClassNamed("K40P02");
	ExpectFunctions(Second,
		{
			{"Authority_OnIsInTerrorRadiusChanged", BlueprintCallableAuthorityOnly | FUNC_Protected,
				{{"survivor", "ASurvivor*", InParam}, {"isInTerrorRadius", "bool", InParam}}},
			{"Multicast_SurvivorScream", BlueprintCallableNetMulticastReliable | FUNC_Const | FUNC_Private,
				{{"screamComponent", "UScreamComponent*", ConstParam}}},
		});
	EXPECT_TRUE(FunctionOf(Second, "Multicast_SurvivorScream")->FindPropertyByName("screamComponent")->HasMetaData("NativeConst"));
	ExpectFunctions(ClassNamed("K40P03"),
		{
			{"Authority_AdjustExitGateChargeableRegressionRate", BlueprintCallable | FUNC_Private,
				{{"chargeableComponent", "UChargeableComponent*", InParam}, {"percentCompletionChange", "float", InParam},
					{"totalPercentComplete", "float", InParam}}},
		});
	for (const char* None : {"K40P01", "K40KillerInstinctEffect", "K40KillerInstinctNearDoorsWhileChargingThrowEffect"})
	{
		EXPECT_EQ(FunctionNames(ClassNamed(None)).Num(), 0) << None;
	}

	// A scream with no component reaches every client and changes nothing.
	UClass* Script = MakeScriptClass(Second);
	ASSERT_TRUE(Script);
	FNetDriverStandIn Net;
	FNetConnectionStandIn& Client = Net.AddClient();
	FNetConnectionStandIn& Other = Net.AddClient();
	AActor* Killer = Net.GetServerWorld()->SpawnActor<AActor>();
	Killer->SetReplicates(true);
	UActorComponent* OnServer = AddReplicatedComponent(Killer, Script, FName("K40P02"));
	Net.Tick();
	UObject* OnClient = Client.GetClientObject<UObject>(OnServer);
	ASSERT_TRUE(OnClient);
	EXPECT_EQ(CallspaceOf(OnServer, "Multicast_SurvivorScream"), FunctionCallspace::Local | FunctionCallspace::Remote);
	FParameterRecord(FunctionOf(Second, "Multicast_SurvivorScream")).Call(OnServer);
	Net.Tick();
	for (FNetConnectionStandIn* Each : {&Client, &Other}) EXPECT_EQ(Each->GetReceivedCalls(), TArray<FName>{"Multicast_SurvivorScream"});
	for (UObject* Side : {static_cast<UObject*>(OnServer), OnClient})
		ExpectValues(Side, {{"_detectionAngle", "30.0"}, {"_survivorsInRange", "[]"}});
}

TEST_F(CharK40Test, TheKillerInstinctEffectsAndAddOnsLeaveTheirStrategiesToContent)
{
	const struct
	{
		const char* Class;
		std::vector<FExpectedProperty> Properties;
	} Cases[] = {
		{"K40KillerInstinctEffect",
			{{"_killerInstinctAOEDuration", "UFloatValueStrategy*", EditAnywhereBlueprintReadWrite | PrivateMember,
				 "K40KillerInstinctEffect", true},
				{"_killerInstinctNearMissDuration", "UFloatValueStrategy*", EditAnywhereBlueprintReadWrite | PrivateMember,
					"K40KillerInstinctEffect", true}}},
		{"K40KillerInstinctNearDoorsWhileChargingThrowEffect",
			{{"_distanceFromDoor", "UFloatValueStrategy*", EditAnywhereBlueprintReadWrite | PrivateMember,
				"K40KillerInstinctNearDoorsWhileChargingThrowEffect", true}}},
		{"K40Power_Addon_17",
			{{"_survivorEffectClass", "TSubclassOf<UStatusEffect>", EditAnywhereBlueprintReadWrite | PrivateMember, "K40Power_Addon_17",
				 true},
				{"_killerEffectClass", "TSubclassOf<UStatusEffect>", EditAnywhereBlueprintReadWrite | PrivateMember, "K40Power_Addon_17",
					true},
				{"_effectRange", "UFloatValueStrategy*", EditAnywhereBlueprintReadWrite | PrivateMember, "K40Power_Addon_17", true}}},
		{"K40Power_NearSurvivorWithAttachedProjectileAddon",
			{{"_isNearSurvivorWithProjectileTag", "FGameplayTag", EditAnywhere | ProtectedMember,
				 "K40Power_NearSurvivorWithAttachedProjectileAddon"},
				{"_effectRange", "UFloatValueStrategy*", EditAnywhereBlueprintReadWrite | PrivateMember,
					"K40Power_NearSurvivorWithAttachedProjectileAddon", true}}},
		{"K40Power_Addon_9",
			{{"_survivorsSeeingAura", "TSet<TWeakObjectPtr<AVELPlayer>>", EditInstanceOnlyTransient | ProtectedMember,
				"K40Power_Addon_9"}}},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Class);
		UClass* Class = ClassNamed(Case.Class);
		ExpectOwnProperties(Class, Case.Properties);
		ExpectEmptyOwnValues(Class, Class->GetDefaultObject());
		EXPECT_EQ(Class->ClassReps.Num(), Class->GetSuperClass()->ClassReps.Num());
		for (const FExpectedProperty& Property : Case.Properties)
		{
			if (std::string_view(Property.CppType) == "UFloatValueStrategy*")
			{
				EXPECT_TRUE(FindProperty(Class, Property.Name)->HasAllPropertyFlags(CPF_InstancedReference)) << Property.Name;
			}
		}
	}
	// The add-on 9 edits the range that its base declares.
	UClass* Ninth = ClassNamed("K40Power_Addon_9");
	EXPECT_EQ(PropertyOf(Ninth, "_effectRange")->GetOwnerStruct(), ClassNamed("K40Power_NearSurvivorWithAttachedProjectileAddon"));
	EXPECT_NE(PropertyOf(Ninth, "_effectRange"), PropertyOf(ClassNamed("K40Power_Addon_17"), "_effectRange"));
	EXPECT_EQ(ValueText(Ninth->GetDefaultObject(), "_survivorsSeeingAura"), "[]");
}

TEST_F(CharK40Test, TheBotSkillsHoldTheirTuningAndTheNextActionCountsToCancel)
{
	UClass* Scout = ClassNamed("AISkill_FindInteractable_K40SecurityDoor_Scout");
	const char* ScoutCategory = "AISkill_FindInteractable_K40SecurityDoor_Scout";
	ExpectOwnProperties(Scout,
		{
			{"MinimumBatteryLevel", "float", EditAnywhereBlueprintReadWrite | PublicMember, ScoutCategory},
			{"KillerEstimatedRange", "float", EditAnywhereBlueprintReadWrite | PublicMember, ScoutCategory},
			{"MaxRandomWeight", "FAITunableParameter", EditAnywhereBlueprintReadWrite | PublicMember, ScoutCategory},
			{"RandomWeightUpdateFrequency", "float", EditAnywhereBlueprintReadWrite | PublicMember, ScoutCategory},
		});
	ExpectDefaults(Scout, {{"MinimumBatteryLevel", "0.83"}, {"KillerEstimatedRange", "4800.0"}, {"RandomWeightUpdateFrequency", "10.0"}});
	EXPECT_EQ(ValueOf<float>(Scout->GetDefaultObject(), "MinimumBatteryLevel"), 0.83f);

	UClass* Shortcut = ClassNamed("AISkill_FindInteractable_K40SecurityDoor_Shortcut");
	ExpectOwnProperties(Shortcut,
		{{"KillerToDoorMinDistance", "float", EditAnywhereBlueprintReadWrite | PublicMember,
			"AISkill_FindInteractable_K40SecurityDoor_Shortcut"}});
	ExpectDefaults(Shortcut, {{"KillerToDoorMinDistance", "1600.0"}});

	UClass* Inside = ClassNamed("AISkill_K40InsideSecurityDoor");
	const char* Category = "AISkill_K40InsideSecurityDoor";
	ExpectOwnProperties(Inside,
		{
			{"ActionInterval", "FAITunableParameter", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"CameraRotateInterval", "FAITunableParameter", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"HoldInputTime", "float", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"MaxRevealDistance", "float", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"CancelKillerPlayerDistance", "float", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"CancelKillerDoorDistance", "float", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"AbandonObserveKillerTime", "FAITunableParameter", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"BBShortcutInteractable", "FName", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"TeleportInteractionId", "FName", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"ViewSwitchInteractionId", "FName", EditAnywhereBlueprintReadWrite | PublicMember, Category},
			{"CancelInteractionId", "FName", EditAnywhereBlueprintReadWrite | PublicMember, Category},
		});
	ExpectDefaults(Inside,
		{
			{"HoldInputTime", "0.5"},
			{"MaxRevealDistance", "1600.0"},
			{"CancelKillerPlayerDistance", "1600.0"},
			{"CancelKillerDoorDistance", "200.0"},
			{"BBShortcutInteractable", R"("ShortcutInteractable")"},
			{"TeleportInteractionId", R"("StartDoorEnterInteraction")"},
			{"ViewSwitchInteractionId", R"("SwitchToCameraInView")"},
			{"CancelInteractionId", R"("CancelCameraInteraction")"},
		});
	// The tunable parameters keep their own default.
	for (const auto& [Skill, Field] : {std::pair{Inside, "ActionInterval"}, std::pair{Inside, "CameraRotateInterval"},
			 std::pair{Inside, "AbandonObserveKillerTime"}, std::pair{Scout, "MaxRandomWeight"}})
	{
		ExpectFreshStruct(Skill->GetDefaultObject(), Field);
	}

	UEnum* NextAction = Types().Enum("EAISkillK40DoorNextAction");
	ExpectEnumerators(NextAction,
		{{"None", 0}, {"TraversalSwitch", 1}, {"Teleport", 2}, {"ScoutSwitch", 3}, {"FirstCameraRotate", 4}, {"SecondCameraRotate", 5},
			{"ObserveKiller", 6}, {"ApproachKillerSwitch", 7}, {"Cancel", 8}});
	EXPECT_EQ(NextAction->GetValueByName(FName("EAISkillK40DoorNextAction::Cancel")), 8);
	EXPECT_EQ(NextAction->GetMetaData("BlueprintType").View(), "true");
}

TEST_F(CharK40Test, AnimationInstancesStartWithEveryFlagClearAndWidgetsCarryNothing)
{
	const struct
	{
		const char* Class;
		std::vector<const char*> Flags;
	} Cases[] = {
		{"K40AnimInstance", {"_hasProjectile", "_isTeleportingTargeting", "_isTeleporting", "_isGrabbingSurvivorWithProjectile"}},
		{"K40ProjectileAbilitySubAnimInstance", {"_isRecallingProjectile"}},
		{"K40ProjectileAccessoryAnimInstance",
			{"_isBeingRemovedBySelf", "_isBeingRemovedByOther", "_isBeingProjectileGrabbed", "_wasRemovedBySelf",
				"_wasRemovedByOtherSurvivor", "_wasRecalledByKiller"}},
		{"K40SurvivorAnimInstance", {"_isSelfRemovingProjectile", "_isBeingPickedUpWithProjectile"}},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Class);
		UClass* Class = ClassNamed(Case.Class);
		std::vector<FExpectedProperty> Properties;
		for (const char* Flag : Case.Flags)
		{
			Properties.push_back({Flag, "bool", EditAnywhereBlueprintReadWrite | ProtectedMember, Case.Class});
			EXPECT_TRUE(FindProperty<FBoolProperty>(Class, Flag)->IsNativeBool()) << Flag;
		}
		ExpectOwnProperties(Class, Properties);
		// One byte after another, in the order of the declarations.
		for (size_t Index = 1; Index < Case.Flags.size(); ++Index)
		{
			EXPECT_EQ(FindProperty(Class, Case.Flags[Index])->GetOffset_ForInternal(),
				FindProperty(Class, Case.Flags[Index - 1])->GetOffset_ForInternal() + 1);
		}
		for (UObject* Instance : {Class->GetDefaultObject(), NewObject<UObject>(nullptr, Class)}) ExpectEmptyOwnValues(Class, Instance);
		EXPECT_EQ(Class->GetMetaData("HideCategories").View(), "AnimInstance");
		EXPECT_EQ(FunctionNames(Class).Num(), 0);
	}
	for (const char* Widget : {"K40ProjectileAbilityMainWidgetComponent", "K40ProjectileAbilitySecondaryWidgetComponent",
			 "K40ProjectileAbilityGrabSecondaryWidgetComponent"})
	{
		SCOPED_TRACE(Widget);
		EXPECT_EQ(ClassNamed(Widget)->ChildProperties, nullptr);
		EXPECT_EQ(FunctionNames(ClassNamed(Widget)).Num(), 0);
	}
}

TEST_F(CharK40Test, CosmeticActorsListTheirEventsAlphabeticallyWithTheNativeFunctionsAmongThem)
{
	const FExpectedParam Door{"door", "AK40SecurityDoor*", InParam};
	const FExpectedParam Survivor{"attachedProjectileSurvivor", "ASurvivor*", InParam};
	ExpectFunctions(ClassNamed("K40ProjectileAbilityKillerCosmeticHelperActor"),
		{
			{"Cosmetic_IsProjectileGrabbing", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected,
				{{"isProjectileGrabbing", "bool", ConstParam}}},
			{"Cosmetic_OnAxeGrabAvailable_Start", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected, {Survivor}},
			{"Cosmetic_OnAxeGrabAvailable_Stop", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected, {Survivor}},
			{"Cosmetic_OnProjectileRecalledEnd", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected, {}},
			{"Cosmetic_OnProjectileRecalledStart", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected, {}},
		});
	ExpectFunctions(ClassNamed("K40ProjectileAbilitySurvivorCosmeticHelperActor"),
		{
			{"Cosmetic_IsBeingProjectileGrabbed", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected,
				{{"isBeingProjectileGrabbed", "bool", ConstParam}}},
			{"Cosmetic_OnProjectileAttachmentChanged", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected,
				{{"isAttached", "bool", ConstParam}}},
			{"Cosmetic_OnSurvivorHidingChanged", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected,
				{{"isHiding", "bool", ConstParam}}},
		});
	ExpectFunctions(ClassNamed("K40SecuritySystemAbilityKillerCosmeticHelperActor"),
		{
			{"Cosmetic_EnterSecurityDoor", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {}},
			{"Cosmetic_ExitSecurityDoor", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {}},
			{"Cosmetic_OnExitSecurityDoorFailureDoLocalCleanup", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {}},
			{"Cosmetic_OnGrabExitSecurityDoorFailureDoLocalCleanup", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {}},
			{"Cosmetic_OnRevealChanged", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {{"isRevealed", "bool", ConstParam}}},
			{"Cosmetic_OnRevealProgressChanged", BlueprintCallableCosmeticImplementableEvent | FUNC_Public,
				{{"revealProgress", "float", ConstParam}}},
			{"Cosmetic_StartOfficeGrab", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {}},
			{"Cosmetic_StartTeleporting", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {}},
			{"Cosmetic_StartTeleportTargeting", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {}},
			{"Cosmetic_StopOfficeGrab", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {}},
			{"GetInteractingSecurityDoor", BlueprintPure | FUNC_Const | FUNC_Protected,
				{{"ReturnValue", "AK40SecurityDoor*", ReturnParam}}},
		});
	ExpectFunctions(ClassNamed("K40SecuritySystemAbilitySurvivorCosmeticHelperActor"),
		{
			{"ChangePlayerVisibility", BlueprintCallable | FUNC_Public, {{"isVisible", "bool", InParam}}},
			{"Cosmetic_BeingOfficeGrabbedStart", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {}},
			{"Cosmetic_BeingOfficeGrabbedStop", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {}},
			{"Cosmetic_EnteringSecurityDoorStart", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {Door}},
			{"Cosmetic_EnteringSecurityDoorStop", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {Door}},
			{"Cosmetic_EnterSecurityDoorFailure", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {Door}},
			{"Cosmetic_ExitingSecurityDoorStart", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {Door}},
			{"Cosmetic_ExitingSecurityDoorStop", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {Door}},
			{"Cosmetic_GrabSurvivorDuringEnterSecurityDoor", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {Door}},
			{"Cosmetic_OnBatteryDepleted", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {}},
			{"Cosmetic_OnBatteryPercentChanged", BlueprintCallableCosmeticImplementableEvent | FUNC_Public,
				{{"batteryPercent", "float", ConstParam}}},
			{"Cosmetic_OnBatteryRebooted", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {}},
			{"Cosmetic_TravellingThroughSecurityOfficeStart", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {}},
			{"Cosmetic_TravellingThroughSecurityOfficeStop", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {}},
		});
	ExpectFunctions(ClassNamed("K40SurvivorCosmeticHelperActor"), {});
	EXPECT_EQ(ClassNamed("K40SurvivorCosmeticHelperActor")->ChildProperties, nullptr) << "exactly what its base declares";
}

TEST_F(CharK40Test, CosmeticActorsLeadBackToThemselvesAndRunOnlyTheEventsTheirBlueprintImplements)
{
	UClass* Handler = Types("AnimToolkit").Interface("AnimNotifyHandler");
	for (const char* Name : {"K40ProjectileAbilityKillerCosmeticHelperActor", "K40ProjectileAbilitySurvivorCosmeticHelperActor",
			 "K40SecuritySystemAbilityKillerCosmeticHelperActor", "K40SecuritySystemAbilitySurvivorCosmeticHelperActor",
			 "K40SurvivorCosmeticHelperActor"})
	{
		SCOPED_TRACE(Name);
		UClass* Class = ClassNamed(Name);
		EXPECT_TRUE(Class->ImplementsInterface(Handler));
		EXPECT_EQ(Class->Interfaces.Num(), 0) << "inherited";
		EXPECT_EQ(Class->ClassReps.Num(), Class->GetSuperClass()->ClassReps.Num());
		UObject* Actor = NewObject<UObject>(nullptr, Class);
		EXPECT_EQ(static_cast<IAnimNotifyHandler*>(Actor->GetInterfaceAddress(Handler))->_getUObject(), Actor);
	}

	UClass* Killer = ClassNamed("K40SecuritySystemAbilityKillerCosmeticHelperActor");
	UClass* Script = MakeScriptClass(Killer);
	ASSERT_TRUE(Script);
	float Heard = -1.0f;
	ASSERT_TRUE(
		AddScriptFunction(Script, "Cosmetic_OnRevealProgressChanged", [&](UObject*, void* Parms) { Heard = *static_cast<float*>(Parms); }));
	UObject* Actor = NewObject<UObject>(nullptr, Script);
	FParameterRecord Progress(FunctionOf(Killer, "Cosmetic_OnRevealProgressChanged"));
	Progress.Param<float>("revealProgress") = 0.25f;
	Progress.Call(Actor);
	EXPECT_EQ(Heard, 0.25f);
	FParameterRecord(FunctionOf(Killer, "Cosmetic_StartTeleporting")).Call(Actor);
	ExpectPlaceholderResult(Actor, "GetInteractingSecurityDoor");

	UClass* Survivor = ClassNamed("K40SecuritySystemAbilitySurvivorCosmeticHelperActor");
	UObject* Plain = NewObject<UObject>(nullptr, Survivor);
	for (bool bVisible : {true, false})
	{
		FParameterRecord Visibility(FunctionOf(Survivor, "ChangePlayerVisibility"));
		Visibility.Param<bool>("isVisible") = bVisible;
		Visibility.Call(Plain);
	}
	ExpectEmptyOwnValues(Types("VELCosmetic").Class("SurvivorCosmeticHelperActor"), Plain);
}
