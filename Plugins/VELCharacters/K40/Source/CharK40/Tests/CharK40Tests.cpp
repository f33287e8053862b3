// The K40 killer's module: the projectile power, the security system (doors,
// cameras, battery, corridor), perks, add-ons, bot skills, animation instances,
// power widgets and cosmetic actors, checked through the registry.
#include "Components/ActorComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/PlayerController.h"
#include "ModuleTest.h"
#include "Net/NetDriverStandIn.h"
#include "UObject/ScriptClass.h"
#include "UObject/ScriptDelegates.h"
#include <string>

using namespace ReflectionTest;

namespace
{
	constexpr EPropertyFlags Edit = CPF_Edit | CPF_BlueprintVisible;
	constexpr EPropertyFlags EditPublic = Edit | CPF_NativeAccessSpecifierPublic;
	constexpr EPropertyFlags EditProtected = Edit | CPF_NativeAccessSpecifierProtected;
	constexpr EPropertyFlags EditPrivate = Edit | CPF_NativeAccessSpecifierPrivate;
	constexpr EPropertyFlags InstanceOnlyPrivate = Edit | CPF_DisableEditOnTemplate | CPF_Transient | CPF_NativeAccessSpecifierPrivate;
	// Editable, but hidden from Blueprints.
	constexpr EPropertyFlags EditOnlyPrivate = CPF_Edit | CPF_NativeAccessSpecifierPrivate;

	constexpr EFunctionFlags Native = FUNC_Final | FUNC_Native | FUNC_BlueprintCallable;
	constexpr EFunctionFlags Pure = Native | FUNC_BlueprintPure | FUNC_Const;
	constexpr EFunctionFlags Event = FUNC_Event | FUNC_BlueprintEvent | FUNC_BlueprintCallable;
	constexpr EFunctionFlags CosmeticEvent = Event | FUNC_BlueprintCosmetic;
	constexpr EFunctionFlags NativeEvent = Event | FUNC_Native | FUNC_Public;
	constexpr EFunctionFlags Remote = FUNC_Net | FUNC_Event | FUNC_Native | FUNC_BlueprintCallable;

	UClass* ClassNamed(const char* Name) { return Types("CharK40").Class(Name); }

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
		{"AISkill_FindInteractable_K40SecurityDoor_Shortcut", "/Script/VELBots.AISkill_FindInteractable_Shortcut", false, false, true, true},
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

	// The C++ name of a registered class: its prefix letter and its name.
	std::string NativeName(const UClass* Class)
	{
		return (Class->IsChildOf(AActor::StaticClass()) ? "A" : "U") + std::string(*Class->GetName());
	}

	std::string Mangled(const std::string& Name) { return std::to_string(Name.size()) + Name; }

	// A component of Class on Actor that replicates.
	UActorComponent* AddReplicatedComponent(AActor* Actor, const char* Class)
	{
		UActorComponent* Component = static_cast<UActorComponent*>(StaticConstructObject_Internal(ClassNamed(Class), Actor, FName(Class)));
		Component->SetIsReplicated(true);
		return Component;
	}

	// Where the reflected function Name of Object runs when called there.
	int32 CallspaceOf(UObject* Object, const char* Name) { return Object->GetFunctionCallspace(Object->FindFunctionChecked(FName(Name)), nullptr); }

	// The registered functions of Class, by name, as a table checks them.
	void ExpectFunctionTable(const UClass* Class, const std::vector<FExpectedFunction>& Functions)
	{
		TArray<FString> Names;
		for (const FExpectedFunction& Function : Functions)
		{
			ExpectFunction(Class, Function);
			Names.Add(Function.Name);
		}
		EXPECT_EQ(FunctionNames(Class), Names) << "in the registry's order";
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
	}
	// Content finds the classes by their package path.
	EXPECT_EQ(FindObject<UClass>(nullptr, "/Script/CharK40.K40ProjectileAbility"), ClassNamed("K40ProjectileAbility"));
	EXPECT_EQ(ClassNamed("K40ProjectileAbilityData")->GetOuter()->GetPathName().View(), "/Script/CharK40");
}

TEST_F(CharK40Test, ExportsRegistrationOfEveryTypeAndWholeClassesOnlyWhereDeclared)
{
	// Symbols with their declarations, so that a failure reads as C++.
	std::vector<std::pair<std::string, std::string>> Exported;
	std::vector<std::string> Hidden;
	auto AddFunction = [&](const std::string& Name) { Exported.emplace_back("_Z" + Mangled(Name) + "v", Name + "()"); };
	for (const FClassCase& Case : Classes)
	{
		const std::string Name = NativeName(ClassNamed(Case.Name));
		Exported.emplace_back("_ZN" + Mangled(Name) + "C1Ev", Name + "::" + Name + "()");
		AddFunction("Z_Construct_UClass_" + Name);
		AddFunction("Z_Construct_UClass_" + Name + "_NoRegister");
		const std::string StaticClass = "_ZN" + Mangled(Name) + Mangled("GetPrivateStaticClass") + "Ev";
		if (Case.bExported) Exported.emplace_back(StaticClass, Name + "::GetPrivateStaticClass()");
		else Hidden.push_back(StaticClass);
	}
	Exported.emplace_back("_ZN29FSurvivorLineOfSightQueryPairC1Ev", "FSurvivorLineOfSightQueryPair::FSurvivorLineOfSightQueryPair()");
	AddFunction("Z_Construct_UScriptStruct_FSurvivorLineOfSightQueryPair");
	AddFunction("Z_Construct_UEnum_CharK40_EAISkillK40DoorNextAction");
	Exported.emplace_back("_Z10StaticEnumI25EAISkillK40DoorNextActionEP5UEnumv", "UEnum* StaticEnum<EAISkillK40DoorNextAction>()");
	AddFunction("Z_Construct_UDelegateFunction_UK40SecurityCameraKillerRevealComponent_OnPlayerRevealingDelegate__DelegateSignature");
	Exported.emplace_back("_ZN39UK40SecurityCameraKillerRevealComponent42FOnPlayerRevealingDelegate_DelegateWrapperERK24FMulticastScriptDelegate",
		"UK40SecurityCameraKillerRevealComponent::FOnPlayerRevealingDelegate_DelegateWrapper(FMulticastScriptDelegate const&)");
	// A function of a class exported whole; one of a class that is not stays inside.
	Exported.emplace_back("_ZNK7UK40P0224Multicast_SurvivorScreamEPK16UScreamComponent", "UK40P02::Multicast_SurvivorScream(UScreamComponent const*) const");
	Hidden.push_back("_ZNK16AK40SecurityDoor15GetDoorNumberIDEv");

	std::vector<FExpectedExport> Exports;
	for (const auto& [Symbol, Declaration] : Exported) Exports.push_back({Symbol.c_str(), Declaration.c_str()});
	ExpectExports("CharK40", Exports);
	std::vector<const char*> NotExported;
	for (const std::string& Symbol : Hidden) NotExported.push_back(Symbol.c_str());
	ExpectNotExported("CharK40", NotExported);
}

TEST_F(CharK40Test, TheProjectileAbilityNamesItsClassesAndReplicatesTheAttachedProjectile)
{
	UClass* Ability = ClassNamed("K40ProjectileAbility");
	const char* Category = "K40ProjectileAbility";
	constexpr EPropertyFlags Replicated = InstanceOnlyPrivate | CPF_Net;
	ExpectOwnProperties(Ability, {
		{"_environmentAttachedProjectileAoEDuration", "UFloatValueStrategy*", EditProtected, Category},
		{"_blindnessProtectionStatusEffectClass", "TSubclassOf<UStatusEffect>", EditPrivate, Category, true},
		{"_attachedProjectileSurvivorEffectClassesToSpawn", "TArray<TSubclassOf<UStatusEffect>>", EditPrivate, Category, true},
		{"_removeAttachedProjectileSelfInteractionClass", "TSubclassOf<UInteractionDefinition>", EditPrivate, Category, true},
		{"_removeAttachedProjectileOtherInteractionClass", "TSubclassOf<UInteractionDefinition>", EditPrivate, Category, true},
		{"_pickupAttachedProjectileInteractionClass", "TSubclassOf<UInteractionDefinition>", EditPrivate, Category, true},
		{"_recallProjectileInteractionClass", "TSubclassOf<UInteractionDefinition>", EditPrivate, Category, true},
		{"_environmentAttachedProjectileClass", "TSubclassOf<AK40EnvironmentAttachedProjectile>", EditPrivate, Category, true},
		{"_attachedTerrorRadiusEmitterRadius", "UFloatValueStrategy*", EditPrivate, Category, true},
		{"_survivorAttachedProjectileClass", "TSubclassOf<AK40EnvironmentAttachedProjectile>", EditPrivate, Category, true},
		{"_survivorSelfAttacherComponent", "UInteractionAttacherComponent*", Replicated, Category, true},
		{"_survivorOtherAttacherComponent", "UInteractionAttacherComponent*", Replicated, Category, true},
		{"_actorWithAttachedProjectile", "AActor*", Replicated, Category, true},
		{"_isAttachedProjectileSurvivorInRange", "bool", Replicated, Category, true},
		{"_isWaitingForAutomaticRecallOrCooldown", "bool", EditPrivate | CPF_Net, Category, true},
		{"_environmentAttachedProjectilePool", "ULocalActorPoolComponent*", InstanceOnlyPrivate, Category, true},
		{"_attachedTerrorRadius", "AK40AttachedTerrorRadius*", InstanceOnlyPrivate, Category, true},
	});
	for (const char* Instanced : {"_environmentAttachedProjectileAoEDuration", "_attachedTerrorRadiusEmitterRadius", "_survivorSelfAttacherComponent",
			 "_environmentAttachedProjectilePool"})
	{
		EXPECT_TRUE(FindProperty(Ability, Instanced)->HasAllPropertyFlags(CPF_InstancedReference)) << Instanced;
	}
	EXPECT_FALSE(FindProperty(Ability, "_attachedTerrorRadius")->HasAnyPropertyFlags(CPF_InstancedReference)) << "an actor is not instanced";
	EXPECT_TRUE(FindProperty<FBoolProperty>(Ability, "_isWaitingForAutomaticRecallOrCooldown")->IsNativeBool());
	ExpectEmptyOwnValues(Ability, Ability->GetDefaultObject());

	ExpectReplicated(Ability, {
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

	constexpr EFunctionFlags Cheat = Remote | FUNC_NetReliable | FUNC_NetMulticast | FUNC_Private;
	ExpectFunctionTable(Ability, {
		{"Multicast_Cheat_UseProjectileTeleportThroughDoor", Cheat, {{"isUsingProjectileTeleportThroughDoor", "bool", ConstParam}}},
		{"Multicast_Cheat_UseProjectileTerrorRadius", Cheat, {{"isUsingProjectileTerrorRadius", "bool", ConstParam}}},
		{"OnRep_AttachedProjectileActor", Native | FUNC_Private, {{"oldActorWithAttachedProjectile", "AActor*", InParam}}},
		{"OnRep_SurvivorOtherAttacherComponent", Native | FUNC_Private, {}},
		{"OnRep_SurvivorSelfAttacherComponent", Native | FUNC_Private, {}},
	});
}

TEST_F(CharK40Test, TheCheatMulticastsReachEveryClientUncheckedAndChangeNothing)
{
	FNetDriverStandIn Net;
	FNetConnectionStandIn& First = Net.AddClient();
	FNetConnectionStandIn& Second = Net.AddClient();
	AActor* Killer = Net.GetServerWorld()->SpawnActor<AActor>();
	Killer->SetReplicates(true);
	UActorComponent* OnServer = AddReplicatedComponent(Killer, "K40ProjectileAbility");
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
	for (UObject* Side : {static_cast<UObject*>(OnServer), First.GetClientObject<UObject>(OnServer), Second.GetClientObject<UObject>(OnServer)})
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
	UActorComponent* OnServer = AddReplicatedComponent(Killer, "K40ProjectileAbility");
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
	for (const FExpectedValue& Value : Floats) Properties.push_back({Value.Property, "float", EditPrivate, "K40ProjectileAbilityData", true});
	Properties.insert(Properties.begin() + 9, {"_environmentAutomaticRetrievalDuration", "TOptional<float>", EditPrivate, "K40ProjectileAbilityData", true});
	Properties.insert(Properties.begin() + 12, {"_doorAutomaticRetrievalDuration", "TOptional<float>", EditPrivate, "K40ProjectileAbilityData", true});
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
