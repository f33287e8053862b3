// The K39 killer's module: the tentacle-swing power with its ability, tunables and
// replicated states, the tentacles actor and targeting, interactions, powerup mode
// and infection, perks, add-ons, animation instances and cosmetic actors, checked
// through the registry.
#include "AnimNotifyHandler.h"
#include "Components/ActorComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "GameFramework/PlayerController.h"
#include "ModuleTest.h"
#include "Net/NetDriverStandIn.h"
#include "PresentablePower.h"
#include "SurvivorStatusInterface.h"
#include "UObject/ScriptClass.h"
#include "VELChildActorInterface.h"
#include <algorithm>
#include <string>

using namespace ReflectionTest;

namespace
{
	constexpr EPropertyFlags Edit = CPF_Edit | CPF_BlueprintVisible;
	constexpr EPropertyFlags EditPublic = Edit | CPF_NativeAccessSpecifierPublic;
	constexpr EPropertyFlags EditProtected = Edit | CPF_NativeAccessSpecifierProtected;
	constexpr EPropertyFlags EditPrivate = Edit | CPF_NativeAccessSpecifierPrivate;
	constexpr EPropertyFlags InstanceOnly = Edit | CPF_DisableEditOnTemplate | CPF_Transient;
	constexpr EPropertyFlags InstanceOnlyProtected = InstanceOnly | CPF_NativeAccessSpecifierProtected;
	constexpr EPropertyFlags InstanceOnlyPrivate = InstanceOnly | CPF_NativeAccessSpecifierPrivate;
	// Editable, but hidden from Blueprints.
	constexpr EPropertyFlags EditOnlyProtected = CPF_Edit | CPF_NativeAccessSpecifierProtected;
	constexpr EPropertyFlags EditOnlyPrivate = CPF_Edit | CPF_NativeAccessSpecifierPrivate;

	constexpr EFunctionFlags Native = FUNC_Final | FUNC_Native | FUNC_BlueprintCallable;
	constexpr EFunctionFlags Pure = Native | FUNC_BlueprintPure | FUNC_Const;
	constexpr EFunctionFlags CosmeticEvent = FUNC_Event | FUNC_BlueprintEvent | FUNC_BlueprintCallable | FUNC_BlueprintCosmetic;
	constexpr EFunctionFlags Remote = FUNC_Net | FUNC_Event | FUNC_Native | FUNC_BlueprintCallable;

	const char* const Descriptor = R"({"MontageID":"None","Tags":[]})";
	const char* const EmptyTags = R"({"GameplayTags":[]})";
	const char* const EmptyQuery = R"({"TagDictionary":[],"QueryTokenStream":[]})";
	const char* const ZeroVector = R"({"X":0.0,"Y":0.0,"Z":0.0})";

	UClass* ClassNamed(std::string_view Name) { return Types("CharK39").Class(Name); }

	std::string Mangled(std::string_view Name) { return std::to_string(Name.size()) + std::string(Name); }

	// The C++ name of a registered class: its prefix letter and its name.
	std::string NativeName(const UClass* Class) { return (Class->IsChildOf(AActor::StaticClass()) ? "A" : "U") + std::string(*Class->GetName()); }

	// A component of Class on Actor that replicates.
	UActorComponent* AddReplicatedComponent(AActor* Actor, std::string_view Class)
	{
		UActorComponent* Component = static_cast<UActorComponent*>(StaticConstructObject_Internal(ClassNamed(Class), Actor, FName(Class)));
		Component->SetIsReplicated(true);
		return Component;
	}

	// The structure value that the property Name holds inside Container.
	void* StructIn(const UStruct* Owner, void* Container, std::string_view Name)
	{
		return FindProperty<FStructProperty>(Owner, Name)->ContainerPtrToValuePtr<void>(Container);
	}

	int32 CallspaceOf(UObject* Object, const char* Name) { return Object->GetFunctionCallspace(Object->FindFunctionChecked(FName(Name)), nullptr); }

	enum EKind : uint8
	{
		Object,
		Component,
		InlineComponent, // EditInlineNew component
		Interaction, // EditInlineNew scene component: the engine's hidden categories
		Animation,
	};

	struct FClassCase
	{
		const char* Name;
		const char* Super;
		EKind Kind;
		bool bExported;
		bool bAbstract = false;
	};

	const FClassCase Classes[] = {
		{"K39CheatComponent", "/Script/VELGameplay.DLCCheatComponent", Component, false},
		{"K39Utilities", "/Script/Engine.BlueprintFunctionLibrary", Object, true},
		{"K39ScoringComponent", "/Script/Engine.ActorComponent", Component, false},
		{"K39Power", "/Script/VELGameplay.KillerPower", Object, false},
		{"K39TentacleSwingAbility", "/Script/VELGameplay.KillerAbilityComponent", Component, true},
		{"K39TentacleSwingAbilityPowerWidgetComponent", "/Script/Velmora.PowerWidgetPresentationComponent", InlineComponent, true},
		{"K39CancelTentacleSwingAbilityPowerWidgetComponent", "/Script/Velmora.PowerWidgetPresentationComponent", InlineComponent, true},
		{"K39TentacleSwingAbilityData", "/Script/VELGameplay.KillerAbilityData", Object, true},
		{"K39BaseTentacleSwingState", "/Script/GameplayAids.BaseReplicatedState", Object, true},
		{"K39TentacleSwingReadyState", "/Script/CharK39.K39BaseTentacleSwingState", Object, true},
		{"K39TentacleSwingAdjustingState", "/Script/CharK39.K39BaseTentacleSwingState", Object, true},
		{"K39TentacleSwingAttachingState", "/Script/CharK39.K39BaseTentacleSwingState", Object, true},
		{"K39TentacleSwingSwingingState", "/Script/CharK39.K39BaseTentacleSwingState", Object, true},
		{"K39TentacleSwingGrabState", "/Script/CharK39.K39BaseTentacleSwingState", Object, true},
		{"K39TentacleSwingCooldownState", "/Script/CharK39.K39BaseTentacleSwingState", Object, true},
		{"K39TentacleSwingPowerCooldownState", "/Script/CharK39.K39BaseTentacleSwingState", Object, true},
		{"K39TentaclesActor", "/Script/Engine.Actor", Object, true},
		{"K39TentacleTargetingComponent", "/Script/Engine.ActorComponent", Component, true},
		{"K39TentacleTargetIndicator", "/Script/Engine.Actor", Object, false},
		{"K39TentacleAnimInstance", "/Script/VELAnimation.DynamicAccessoryAnimInstance", Animation, true},
		{"K39ChargeTentacleSwingInteractionDefinition", "/Script/Velmora.ChargeableInteractionDefinition", Interaction, true},
		{"K39LaunchTentacleInteractionDefinition", "/Script/Velmora.InteractionDefinition", Interaction, true},
		{"K39CancelSwingInteractionDefinition", "/Script/Velmora.TransientInteractionDefinition", Interaction, true},
		{"K39VaultInteraction", "/Script/Velmora.KillerVaultDefinition", Interaction, false},
		{"K39SlideComponent", "/Script/Engine.ActorComponent", Component, false},
		{"K39QuickTimeEventPlayerComponent", "/Script/Velmora.QuickTimeEventPlayerComponent", Component, true},
		{"K39KillerPowerupModeEffect", "/Script/Velmora.StatusEffect", InlineComponent, true},
		{"K39SurvivorInfectedComponent", "/Script/Engine.ActorComponent", Component, false},
		{"K39P01", "/Script/VELCompetence.HexPerk", Component, false, true},
		{"K39P02", "/Script/Velmora.Perk", Component, false, true},
		{"K39P02StatusEffect", "/Script/Velmora.StatusEffect", InlineComponent, true, true},
		{"K39P03", "/Script/Velmora.Perk", Component, false, true},
		{"K39PowerAddon04", "/Script/Velmora.ItemAddon", Component, false, true},
		{"K39PowerAddon06", "/Script/Velmora.ItemAddon", Component, false, true},
		{"K39PowerAddon10", "/Script/Velmora.ItemAddon", Component, false, true},
		{"K39PowerAddon12", "/Script/Velmora.ItemAddon", Component, false, true},
		{"K39PowerAddon13", "/Script/Velmora.ItemAddon", Component, false, true},
		{"K39PowerAddon15", "/Script/Velmora.ItemAddon", Component, false, true},
		{"K39PowerAddon16", "/Script/Velmora.ItemAddon", Component, false, true},
		{"K39PowerAddon17", "/Script/Velmora.ItemAddon", Component, false, true},
		{"K39PowerAddon18", "/Script/Velmora.ItemAddon", Component, false, true},
		{"K39PowerAddon19", "/Script/Velmora.ItemAddon", Component, false, true},
		{"K39PowerAddon20", "/Script/Velmora.ItemAddon", Component, false, true},
		{"K39AnimInstance", "/Script/VELAnimation.KillerAnimInstance", Animation, false},
		{"K39KillerCosmeticHelperActor", "/Script/VELCosmetic.VELPlayerCosmeticHelperActor", Object, true},
		{"K39SurvivorCosmeticHelperActor", "/Script/VELCosmetic.SurvivorCosmeticHelperActor", Object, false},
	};

	const char* const Structures[] = {"FK39TentacleSwingData", "FK39TentacleSwingInputData", "FTentacleSwingCooldownSettings",
		"FK39TentacleCosmeticSettings", "FK39TentacleSkin", "FK39TentacleTargetIndicatorSettings"};
}

using CharK39Test = TModuleTest<"CharK39">;

TEST_F(CharK39Test, RegistersFortySixBlueprintableClassesSixStructuresAndTwoEnumerations)
{
	ExpectGameModule("CharK39", {.Classes = 46, .Structures = 6, .Enumerations = 2});
	ASSERT_EQ(std::size(Classes), 46u);
	int32 Components = 0;
	for (const FClassCase& Case : Classes)
	{
		SCOPED_TRACE(Case.Name);
		UClass* Class = ClassNamed(Case.Name);
		const bool bComponent = Case.Kind == Component || Case.Kind == InlineComponent || Case.Kind == Interaction;
		Components += bComponent;
		EXPECT_EQ(Class->GetSuperClass()->GetPathName().View(), Case.Super);
		EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Native));
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_Abstract), Case.bAbstract);
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_RequiredAPI), Case.bExported) << "exported whole";
		EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_MinimalAPI));
		EXPECT_EQ(Class->IsChildOf(UActorComponent::StaticClass()), bComponent);
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_DefaultToInstanced), bComponent);
		EXPECT_EQ(Class->HasMetaData("BlueprintSpawnableComponent"), bComponent);
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_EditInlineNew), Case.Kind == InlineComponent || Case.Kind == Interaction);
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_Transient), Case.Kind == Animation);
		const char* Hidden = Case.Kind == Interaction ? "Trigger PhysicsVolume" : Case.Kind == Animation ? "AnimInstance" : "";
		EXPECT_EQ(Class->GetMetaData("HideCategories").View(), Hidden);
		EXPECT_EQ(Class->GetMetaData("IsBlueprintBase").View(), "true");
		EXPECT_EQ(Class->GetMetaData("BlueprintType").View(), "true");
		EXPECT_EQ(Class->GetMetaData("IncludePath").View(), std::string(Case.Name) + ".h");
		EXPECT_EQ(Class->GetMetaData("ModuleRelativePath").View(), std::string("Public/") + Case.Name + ".h");
		// No configuration of its own: actors and components keep the engine's.
		EXPECT_EQ(Class->ClassConfigName, Class->GetSuperClass()->ClassConfigName);
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_Config), Class->GetSuperClass()->HasAnyClassFlags(CLASS_Config));
		if (Class->IsChildOf(AActor::StaticClass()) || bComponent) EXPECT_EQ(Class->ClassConfigName, FName("Engine"));
		// Content derives Blueprints from every class; only the concrete ones are instanced as they stand.
		EXPECT_TRUE(MakeScriptClass(Class));
		if (Case.Kind != Animation) EXPECT_EQ(NewObject<UObject>(nullptr, Class) != nullptr, !Case.bAbstract);
	}
	EXPECT_EQ(Components, 29);
	for (const char* Struct : Structures)
	{
		SCOPED_TRACE(Struct);
		UScriptStruct* Found = Types().Struct(Struct + 1);
		EXPECT_EQ(Found->GetMetaData("BlueprintType").View(), "true");
		EXPECT_EQ(Found->GetMetaData("ModuleRelativePath").View(), std::string("Public/") + (Struct + 1) + ".h");
	}
	EXPECT_EQ(FindObject<UClass>(nullptr, "/Script/CharK39.K39TentacleSwingAbility"), ClassNamed("K39TentacleSwingAbility"));
}

TEST_F(CharK39Test, ExportsRegistrationOfEveryTypeAndWholeClassesOnlyWhereDeclared)
{
	// Symbols with their declarations, so that a failure reads as C++.
	std::vector<std::pair<std::string, std::string>> Exported;
	std::vector<std::string> Hidden;
	auto AddFunction = [&](const std::string& Name) { Exported.emplace_back("_Z" + Mangled(Name) + "v", Name + "()"); };
	int32 Whole = 0;
	for (const FClassCase& Case : Classes)
	{
		const std::string Name = NativeName(ClassNamed(Case.Name));
		Exported.emplace_back("_ZN" + Mangled(Name) + "C1Ev", Name + "::" + Name + "()");
		AddFunction("Z_Construct_UClass_" + Name);
		AddFunction("Z_Construct_UClass_" + Name + "_NoRegister");
		const std::string StaticClass = "_ZN" + Mangled(Name) + Mangled("GetPrivateStaticClass") + "Ev";
		if (Case.bExported) Exported.emplace_back(StaticClass, Name + "::GetPrivateStaticClass()");
		else Hidden.push_back(StaticClass);
		Whole += Case.bExported;
	}
	EXPECT_EQ(Whole, 23);
	for (const char* Struct : Structures)
	{
		Exported.emplace_back("_ZN" + Mangled(Struct) + "C1Ev", std::string(Struct) + "::" + Struct + "()");
		Exported.emplace_back("_ZN" + Mangled(Struct) + "12StaticStructEv", std::string(Struct) + "::StaticStruct()");
		AddFunction(std::string("Z_Construct_UScriptStruct_") + Struct);
	}
	for (const char* Enum : {"EK39TentacleSwingResult", "EK39PowerupModeStatus"})
	{
		AddFunction(std::string("Z_Construct_UEnum_CharK39_") + Enum);
		Exported.emplace_back("_Z10StaticEnumI" + Mangled(Enum) + "EP5UEnumv", std::string("UEnum* StaticEnum<") + Enum + ">()");
	}
	// Members of a class exported whole; those of one that is not stay inside, remote calls' native sides included.
	auto Member = [](std::string_view Class, std::string_view Function, bool bConst, std::string_view Params) {
		return std::string(bConst ? "_ZNK" : "_ZN") + Mangled(Class) + Mangled(Function) + "E" + std::string(Params);
	};
	Exported.emplace_back(Member("UK39TentacleSwingAbilityData", "GetGateBlockerDuration", true, "v"),
		"UK39TentacleSwingAbilityData::GetGateBlockerDuration() const");
	Exported.emplace_back(Member("UK39TentacleSwingAbility", "Server_SetHasHitCollision", false, "bP6AActor"),
		"UK39TentacleSwingAbility::Server_SetHasHitCollision(bool, AActor*)");
	Hidden.push_back(Member("AK39Power", "GetTentaclesActor", true, "v"));
	Hidden.push_back(Member("UK39CheatComponent", "VEL_K39ActivatePowerupEffect", false, "v"));
	Hidden.push_back(Member("UK39P01", "Client_UpdateHudIcon_Implementation", true, "f"));

	std::vector<FExpectedExport> Exports;
	for (const auto& [Symbol, Declaration] : Exported) Exports.push_back({Symbol.c_str(), Declaration.c_str()});
	ExpectExports("CharK39", Exports);
	std::vector<const char*> NotExported;
	for (const std::string& Symbol : Hidden) NotExported.push_back(Symbol.c_str());
	ExpectNotExported("CharK39", NotExported);
}

TEST_F(CharK39Test, EnumerationsAreFoundByNameInThePackageAndKeptByTheirStaticLookup)
{
	const struct
	{
		const char* Name;
		std::vector<FExpectedEnumerator> Entries;
	} Cases[] = {
		{"EK39TentacleSwingResult", {{"NoResult", 0}, {"NoSurface", 1}, {"InvalidSurface", 2}, {"Swing", 3}, {"GrabSurvivor", 4}}},
		{"EK39PowerupModeStatus", {{"Disabled", 0}, {"Enabled", 1}, {"Withdrawal", 2}}},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UEnum* Enum = Types().Enum(Case.Name);
		ExpectEnumerators(Enum, Case.Entries);
		EXPECT_EQ(Enum->CppForm, UEnum::ECppForm::EnumClass);
		EXPECT_EQ(Enum->GetMetaData("BlueprintType").View(), "true");
		for (const FExpectedEnumerator& Entry : Case.Entries) EXPECT_EQ(Enum->GetNameStringByValue(Entry.Value).View(), Entry.Name);

		// The library's lookup answers with the enumeration the package holds under that name, every time.
		using FStaticEnum = UEnum* (*)();
		const std::string Symbol = "_Z10StaticEnumI" + Mangled(Case.Name) + "EP5UEnumv";
		auto Lookup = reinterpret_cast<FStaticEnum>(ExportedSymbol("CharK39", Symbol.c_str()));
		ASSERT_TRUE(Lookup);
		EXPECT_EQ(Lookup(), FindObject<UEnum>(nullptr, "/Script/CharK39." + std::string(Case.Name)));
		EXPECT_EQ(Lookup(), Lookup());
	}
	// Each enumeration types the fields that hold it, starting at its zero entry.
	const struct
	{
		const char* Class;
		const char* Field;
		const char* Enum;
		const char* Default;
	} Users[] = {
		{"K39TentacleSwingAbility", "_cachedTentacleSwingResult", "EK39TentacleSwingResult", R"("NoResult")"},
		{"K39TentacleAnimInstance", "_tentacleSwingResult", "EK39TentacleSwingResult", R"("NoResult")"},
		{"K39AnimInstance", "_tentacleSwingResult", "EK39TentacleSwingResult", R"("NoResult")"},
		{"K39KillerPowerupModeEffect", "_powerupStatus", "EK39PowerupModeStatus", R"("Disabled")"},
	};
	for (const auto& User : Users)
	{
		SCOPED_TRACE(User.Field);
		EXPECT_EQ(FindProperty<FEnumProperty>(ClassNamed(User.Class), User.Field)->GetEnum(), Types().Enum(User.Enum));
		ExpectDefaults(ClassNamed(User.Class), {{User.Field, User.Default}});
	}
}

TEST_F(CharK39Test, TheActivatePowerupCommandReachesTheCheatComponentFromTheConsoleAndFromABlueprint)
{
	UClass* Cheat = ClassNamed("K39CheatComponent");
	ExpectOwnProperties(Cheat, {{"_k39KillerPowerupModeEffectClass", "TSubclassOf<UStatusEffect>", EditProtected, "K39CheatComponent"}});
	ExpectDefaults(Cheat, {{"_k39KillerPowerupModeEffectClass", "null"}});
	ExpectFunctions(Cheat, {{"VEL_K39ActivatePowerupEffect", Native | FUNC_Exec | FUNC_Public, {}}});

	// A player's controller carries the component; the console path finds the command on it.
	APlayerController* Controller = NewObject<UWorld>()->SpawnActor<APlayerController>();
	UObject* Component = StaticConstructObject_Internal(MakeScriptClass(Cheat), Controller, FName("K39Cheats"));
	ValueOf<UClass*>(Component, "_k39KillerPowerupModeEffectClass") = Types("Velmora").Class("StatusEffect");
	FString Error;
	for (const char* Command : {"VEL_K39ActivatePowerupEffect", "  vel_k39activatepowerupeffect"})
	{
		EXPECT_TRUE(Controller->ProcessConsoleExec(Command, Error)) << Command;
		EXPECT_TRUE(Error.IsEmpty()) << Command;
	}
	EXPECT_TRUE(Controller->ProcessConsoleExec("VEL_K39ActivatePowerupEffect now", Error));
	EXPECT_EQ(Error, FString("VEL_K39ActivatePowerupEffect takes 0 arguments, 1 given"));
	// A Blueprint calls the same function, with the same native body behind it.
	UFunction* Command = FunctionOf(Cheat, "VEL_K39ActivatePowerupEffect");
	EXPECT_EQ(Component->FindFunctionChecked("VEL_K39ActivatePowerupEffect"), Command);
	FParameterRecord(Command).Call(Component);
	ExpectValues(Component, {{"_k39KillerPowerupModeEffectClass", R"("/Script/Velmora.StatusEffect")"}});
	// The command belongs to the player's own components only.
	EXPECT_FALSE(NewObject<UWorld>()->SpawnActor<APlayerController>()->ProcessConsoleExec("VEL_K39ActivatePowerupEffect", Error));
}

TEST_F(CharK39Test, TheUtilityRefusesEverySurvivorAndTheScoringWindowLastsTwoSeconds)
{
	UClass* Utilities = ClassNamed("K39Utilities");
	EXPECT_EQ(Utilities->ChildProperties, nullptr);
	ExpectFunctions(Utilities, {{"IsSurvivorAbleToBeAffectedByPower", Native | FUNC_BlueprintPure | FUNC_Static | FUNC_Public,
		{{"survivor", "ASurvivor*", InParam}, {"killer", "AKiller*", InParam}, {"preventTargetingSurvivorTags", "FGameplayTagContainer", ConstParam},
			{"ReturnValue", "bool", ReturnParam}}}});
	EXPECT_TRUE(FunctionOf(Utilities, "IsSurvivorAbleToBeAffectedByPower")->FindPropertyByName("survivor")->HasMetaData("NativeConst"));
	UObject* Survivor = NewObject<UObject>(nullptr, Types("Velmora").Class("Survivor"));
	UObject* Killer = NewObject<UObject>(nullptr, Types("Velmora").Class("Killer"));
	for (bool bWithActors : {false, true})
	{
		ExpectPlaceholderResult(Utilities->GetDefaultObject(), "IsSurvivorAbleToBeAffectedByPower", [&](FParameterRecord& Call) {
			Call.Param<UObject*>("survivor") = bWithActors ? Survivor : nullptr;
			Call.Param<UObject*>("killer") = bWithActors ? Killer : nullptr;
		});
	}

	UClass* Scoring = ClassNamed("K39ScoringComponent");
	ExpectOwnProperties(Scoring, {{"_windowToHitSurvivorDuration", "float", EditPrivate, "K39ScoringComponent", true}});
	ExpectDefaults(Scoring, {{"_windowToHitSurvivorDuration", "2.0"}});
	EXPECT_EQ(FunctionNames(Scoring).Num(), 0);
}

TEST_F(CharK39Test, ThePowerAsksItsBlueprintForTheSlashInteractionAndNeverGivesItsTentacles)
{
	UClass* Power = ClassNamed("K39Power");
	ExpectOwnProperties(Power, {{"_tentaclesActor", "AK39TentaclesActor*", InstanceOnlyProtected, "K39Power"}});
	ExpectDefaults(Power, {{"_tentaclesActor", "null"}});
	ExpectFunctions(Power, {
		{"GetSlashSurvivorInteraction", FUNC_Event | FUNC_BlueprintEvent | FUNC_BlueprintCallable | FUNC_BlueprintPure | FUNC_Public,
			{{"ReturnValue", "UInteractionDefinition*", ReturnParam}}},
		{"GetTentaclesActor", Pure | FUNC_Public, {{"ReturnValue", "AK39TentaclesActor*", ReturnParam}}},
	});
	EXPECT_EQ(Power->ClassReps.Num(), Power->GetSuperClass()->ClassReps.Num());

	// Without a Blueprint body the event answers null; with one, what the Blueprint returns.
	UClass* Script = MakeScriptClass(Power);
	UObject* Plain = NewObject<UObject>(nullptr, Script);
	ValueOf<UObject*>(Plain, "_tentaclesActor") = NewObject<UObject>(nullptr, ClassNamed("K39TentaclesActor"));
	FParameterRecord Unanswered(FunctionOf(Power, "GetSlashSurvivorInteraction"));
	Unanswered.Call(Plain);
	EXPECT_EQ(Unanswered.Param<UObject*>("ReturnValue"), nullptr);
	ExpectPlaceholderResult(Plain, "GetTentaclesActor");

	UClass* Implemented = MakeScriptClass(Power);
	UObject* Slash = NewObject<UObject>(nullptr, Types("Velmora").Class("InteractionDefinition"));
	UFunction* Event = FunctionOf(Power, "GetSlashSurvivorInteraction");
	ASSERT_TRUE(AddScriptFunction(Implemented, "GetSlashSurvivorInteraction",
		[&](UObject*, void* Parms) { ValueOf<UObject*>(Event, Parms, "ReturnValue") = Slash; }));
	FParameterRecord Asked(Event);
	Asked.Call(NewObject<UObject>(nullptr, Implemented));
	EXPECT_EQ(Asked.Param<UObject*>("ReturnValue"), Slash);
}

TEST_F(CharK39Test, TheSwingAbilityReplicatesItsSixValuesAtIndicesEightToThirteen)
{
	UClass* Ability = ClassNamed("K39TentacleSwingAbility");
	const char* Category = "K39TentacleSwingAbility";
	constexpr EPropertyFlags Replicated = EditPrivate | CPF_Net;
	ExpectOwnProperties(Ability, {
		{"_tentacleTargetIndicatorClass", "TSubclassOf<AK39TentacleTargetIndicator>", EditPrivate, Category, true},
		{"_tentacleTargetIndicator", "AK39TentacleTargetIndicator*", InstanceOnlyPrivate, Category, true},
		{"_chargeTentacleInteractionClass", "TSubclassOf<UInteractionDefinition>", EditPrivate, Category, true},
		{"_launchTentacleInteractionClass", "TSubclassOf<UInteractionDefinition>", EditPrivate, Category, true},
		{"_cancelSwingInteractionClass", "TSubclassOf<UInteractionDefinition>", EditPrivate, Category, true},
		{"_cachedTentacleSwingData", "FK39TentacleSwingData", Replicated, Category, true},
		{"_hasSuccessfullySwungAtLeastOnce", "bool", Replicated, Category, true},
		{"_cachedTentacleSwingResult", "EK39TentacleSwingResult", Replicated, Category, true},
		{"_maximumTentacleSwingRange", "FNonTunableStat", EditPrivate, Category, true},
		{"_maximumSwingCount", "FNonTunableStat", EditPrivate, Category, true},
		{"_adjustingStateDuration", "FNonTunableStat", EditPrivate, Category, true},
		{"_slidingDuration", "FNonTunableStat", EditPrivate, Category, true},
		{"_turnLimitationStrategy", "UTurnLimitationStrategy*", EditPrivate, Category, true},
		{"_mouseLimitationCurve", "UCurveFloat*", EditPrivate, Category, true},
		{"_controllerLimitationCurve", "UCurveFloat*", EditPrivate, Category, true},
		{"_angleDistanceCurve", "UCurveFloat*", EditPrivate, Category, true},
		{"_swingHeightCurve", "UCurveFloat*", EditPrivate, Category, true},
		{"_swingHeightCurveSurvivor", "UCurveFloat*", EditPrivate, Category, true},
		{"_stunFailSafeDuration", "float", EditPrivate, Category, true},
		{"_recentlySwingingTimer", "UTimerObject*", Replicated, Category, true},
		{"_k39KillerPowerupModeEffectClass", "TSubclassOf<UStatusEffect>", EditPrivate, Category, true},
		{"_swingCooldownStateTags", "FGameplayTagContainer", EditPrivate, Category, true},
		{"_powerupWithdrawalAdditionalTimer", "float", Replicated, Category, true},
		{"_hasBegunQuickTimeEvent", "bool", Replicated, Category, true},
	});
	for (const char* Instanced : {"_turnLimitationStrategy", "_recentlySwingingTimer"})
	{
		EXPECT_TRUE(FindProperty(Ability, Instanced)->HasAllPropertyFlags(CPF_InstancedReference)) << Instanced;
		EXPECT_EQ(FindProperty(Ability, Instanced)->GetMetaData("EditInline").View(), "true") << Instanced;
	}
	ExpectDefaults(Ability, {
		{"_cachedTentacleSwingData",
			R"({"CollisionPoint":{"X":0.0,"Y":0.0,"Z":0.0},"Destination":{"X":0.0,"Y":0.0,"Z":0.0},"SpawnForwardRotation":{"Pitch":0.0,"Yaw":0.0,"Roll":0.0},"SurfaceNormal":{"X":0.0,"Y":0.0,"Z":0.0},"TargetSurvivor":null,"TargetPhysicalMaterial":null})"},
		{"_hasSuccessfullySwungAtLeastOnce", "false"},
		{"_cachedTentacleSwingResult", R"("NoResult")"},
		{"_maximumTentacleSwingRange", R"({"BaseValue":0.0})"},
		{"_slidingDuration", R"({"BaseValue":0.0})"},
		{"_stunFailSafeDuration", "2.0"},
		{"_recentlySwingingTimer", "null"},
		{"_turnLimitationStrategy", "null"},
		{"_swingCooldownStateTags", EmptyTags},
		{"_powerupWithdrawalAdditionalTimer", "0.0"},
		{"_hasBegunQuickTimeEvent", "false"},
	});

	ExpectReplicated(Ability, {
		{"_cachedTentacleSwingData"},
		{"_hasSuccessfullySwungAtLeastOnce"},
		{"_cachedTentacleSwingResult"},
		{"_recentlySwingingTimer"},
		{"_powerupWithdrawalAdditionalTimer"},
		{"_hasBegunQuickTimeEvent", "OnRep_HasBegunQuickTimeEvent"},
	});
	EXPECT_EQ(Ability->GetSuperClass()->ClassReps.Num(), 8) << "the ability base's replicated values come first";
	int32 Index = 8;
	for (const char* Name : {"_cachedTentacleSwingData", "_hasSuccessfullySwungAtLeastOnce", "_cachedTentacleSwingResult", "_recentlySwingingTimer",
			 "_powerupWithdrawalAdditionalTimer", "_hasBegunQuickTimeEvent"})
	{
		EXPECT_EQ(FindProperty(Ability, Name)->RepIndex, Index++) << Name;
	}
	EXPECT_EQ(Ability->ClassReps.Num(), 14);

	constexpr EFunctionFlags ServerCall = Remote | FUNC_NetServer | FUNC_NetReliable;
	ExpectFunctions(Ability, {
		{"OnRep_HasBegunQuickTimeEvent", Native | FUNC_Private, {}},
		{"OnStun", FUNC_Final | FUNC_Native | FUNC_Private, {{"gameplayTag", "FGameplayTag", ConstParam}, {"gameEventData", "FGameEventData", ConstParam}}},
		{"Server_CacheSwingData", ServerCall | FUNC_Private,
			{{"swingData", "FK39TentacleSwingData", InParam}, {"swingResult", "EK39TentacleSwingResult", InParam}}},
		{"Server_SetHasHitCollision", ServerCall | FUNC_Public, {{"hasHitCollision", "bool", InParam}, {"hitActor", "AActor*", InParam}}},
	});
}

TEST_F(CharK39Test, TheOwningClientsSwingReachesTheServerUncheckedAndTheReplicatedSwingReachesEveryone)
{
	FNetDriverStandIn Net;
	FNetConnectionStandIn& Owner = Net.AddClient();
	FNetConnectionStandIn& Other = Net.AddClient();
	AActor* Killer = Net.GetServerWorld()->SpawnActor<AActor>();
	Killer->SetReplicates(true);
	Killer->SetOwner(Owner.GetPlayerController());
	AActor* Survivor = Net.GetServerWorld()->SpawnActor<AActor>();
	Survivor->SetReplicates(true);
	UActorComponent* OnServer = AddReplicatedComponent(Killer, "K39TentacleSwingAbility");
	Net.Tick();
	UActorComponent* OnOwner = Owner.GetClientObject(OnServer);
	ASSERT_TRUE(OnOwner);

	// The client's calls run on the server, validated by nothing; the bodies keep nothing.
	UClass* Ability = ClassNamed("K39TentacleSwingAbility");
	for (const char* Call : {"Server_CacheSwingData", "Server_SetHasHitCollision"})
	{
		SCOPED_TRACE(Call);
		EXPECT_FALSE(FunctionOf(Ability, Call)->HasAnyFunctionFlags(FUNC_NetValidate));
		EXPECT_EQ(CallspaceOf(OnOwner, Call), FunctionCallspace::Remote);
		EXPECT_EQ(CallspaceOf(OnServer, Call), FunctionCallspace::Local);
	}
	FParameterRecord Cache(FunctionOf(Ability, "Server_CacheSwingData"));
	UScriptStruct* SwingData = Types().Struct("K39TentacleSwingData");
	ValueOf<FVector>(SwingData, StructIn(Cache.GetFunction(), Cache.Get(), "swingData"), "Destination") = FVector(100.0, 0.0, 0.0);
	Cache.Param<uint8>("swingResult") = 4;
	Cache.Call(OnOwner);
	FParameterRecord Hit(FunctionOf(Ability, "Server_SetHasHitCollision"));
	Hit.Param<bool>("hasHitCollision") = true;
	Hit.Param<UObject*>("hitActor") = Owner.GetClientObject(Survivor);
	Hit.Call(OnOwner);
	Owner.SetLosesUnreliableCalls(true);
	Net.Tick();
	EXPECT_TRUE(Owner.GetRejectedCalls().IsEmpty());
	ExpectValues(OnServer, {{"_cachedTentacleSwingResult", R"("NoResult")"}, {"_cachedTentacleSwingData", ValueText(Ability->GetDefaultObject(),
		"_cachedTentacleSwingData").c_str()}});

	// What the server keeps reaches every client.
	void* Kept = StructIn(Ability, OnServer, "_cachedTentacleSwingData");
	ValueOf<FVector>(SwingData, Kept, "Destination") = FVector(1.0, 2.0, 3.0);
	ValueOf<AActor*>(SwingData, Kept, "TargetSurvivor") = Survivor;
	ValueOf<uint8>(OnServer, "_cachedTentacleSwingResult") = uint8(3);
	ValueOf<bool>(OnServer, "_hasBegunQuickTimeEvent") = true;
	ValueOf<float>(OnServer, "_stunFailSafeDuration") = 9.0f;
	Net.Tick();
	for (FNetConnectionStandIn* Client : {&Owner, &Other})
	{
		UObject* Copy = Client->GetClientObject<UObject>(OnServer);
		ASSERT_TRUE(Copy);
		const void* Data = StructIn(Ability, Copy, "_cachedTentacleSwingData");
		EXPECT_EQ(ValueOf<FVector>(SwingData, Data, "Destination"), FVector(1.0, 2.0, 3.0));
		EXPECT_EQ(ValueOf<AActor*>(SwingData, Data, "TargetSurvivor"), Client->GetClientObject(Survivor));
		ExpectValues(Copy, {{"_cachedTentacleSwingResult", R"("Swing")"}, {"_hasBegunQuickTimeEvent", "true"}, {"_stunFailSafeDuration", "2.0"}});
	}
}

TEST_F(CharK39Test, TheTunablesAssetHoldsItsSixtyFourValuesWithTheirExactFloats)
{
	UClass* Data = ClassNamed("K39TentacleSwingAbilityData");
	const FExpectedValue Numbers[] = {
		{"_maximumTentacleSwingRange", "1600.0"},
		{"_maximumTentacleSwingRelativeHeight", "500.0"},
		{"_maximumTentacleSwingPitch", "60.0"},
		{"_worldDetectionSphereSize", "20.0"},
		{"_survivorDetectionSphereSize", "15.0"},
		{"_survivorDetectionNonDamagingSphereSize", "1.0"},
		{"_invalidShowDelay", "0.2"},
		{"_invalidSwingToSurvivorShowDelay", "0.4"},
		{"_surfaceMinDegreesThreshold", "20.0"},
		{"_surfaceMaxDegreesThreshold", "20.0"},
		{"_minimumSwingDistance", "200.0"},
		{"_minimumSwingDistanceSurvivorFirstSwing", "200.0"},
		{"_destinationDistanceBuffer", "200.0"},
		{"_wallTargetMinimumDegrees", "100.0"},
		{"_wallTargetMaximumDegrees", "180.0"},
		{"_tentacleSwingChargeSpeedCurveDuration", "0.5"},
		{"_killerEyePositionOffsetFromFeet", ZeroVector},
		{"_tentacleSwingSecondsToCharge", "0.5"},
		{"_tentacleSwingChargeCancelThreshold", "0.25"},
		{"_tentacleSwingAttachingDuration", "0.5"},
		{"_tentacleSwingRetractingDuration", "0.5"},
		{"_tentacleSwingMovementSpeedMultiplier", "3.04347"},
		{"_tentacleSwingAccelerationMultiplier", "100.0"},
		{"_tentacleSwingCapsuleSize", "45.0"},
		{"_tentacleSwingCollisionCheckRange", "85.0"},
		{"_tentacleSwingCollisionCheckCapsuleRadius", "20.0"},
		{"_tentacleSwingCollisionCheckCapsuleHeight", "27.5"},
		{"_adjustingDuration", "3.0"},
		{"_timeBeforeAdjustingComplete", "0.5"},
		{"_adjustingSpeedModifier", "0.434782"},
		{"_slidingDuration", "0.5"},
		{"_kakuganModeWithdrawalDuration", "35.0"},
		{"_baseWindowTentacleVaultSpeedSeconds", "1.5"},
		{"_basePalletTentacleVaultSpeedSeconds", "2.0"},
		{"_powerupSwingCooldownModifier", "-3.0"},
		{"_powerupAdditionalSwingsModifier", "1.0"},
		{"_powerupTentacleVaultSpeedMultiplier", "0.5"},
		{"_firstGrabSurvivorHinderedAmount", "-0.5"},
		{"_firstGrabSpeedMultiplier", "-0.5"},
		{"_cooldownMap", "[]"},
		{"_firstGrabMovementSpeedMultiplier", "2.8"},
		{"_firstGrabAccelerationMultiplier", "90.0"},
		{"_firstGrabSurvivorEffectClass", "null"},
		{"_successQuickTimeEventWithdrawalTime", "15.0"},
		{"_secondSwingGrabSurvivorStateTags", EmptyTags},
		{"_maxDistanceToTriggerQuickTimeEvent", "500.0"},
		{"_palletVaultAngleVariability", "0.7"},
		{"_windowVaultAngleVariability", "0.45"},
		{"_survivorSlowdownLingerTime", "0.5"},
		{"_survivorSlowdownLingerTimeFromVault", "1.5"},
		{"_recentlySwingingLingerDuration", "0.3"},
		{"_swingingStrafeMagnitudeRatio", "0.15"},
		{"_preTentacleShotBufferDuration", "0.35"},
		{"_quickTimeEventDefinition", R"({"Duration":0.0})"},
		{"_survivorRotationTimeWhenGrabbed", "0.2"},
		{"_swingMotionGracePeriod", "0.5"},
		{"_swingMotionUnstuckThresholdTime", "0.2"},
		{"_swingMinimumDistancePerTickToNotBeStuck", "0.1"},
		{"_distanceFromSurvivorOnDamagingGrab", "150.0"},
		{"_grabLookAtTime", "0.2"},
		{"_gateBlockerDuration", "5.0"},
		{"_adjustingGracePeriodDuration", "0.25"},
		{"_slideMovementControlStrengthRatio", "1.5"},
		{"_tokensToSetOnDestroyPallet", "1"},
	};
	ASSERT_EQ(std::size(Numbers), 64u);
	ExpectDefaults(Data, std::vector<FExpectedValue>(std::begin(Numbers), std::end(Numbers)));
	// The odd literals are stored as the floats nearest to them, not rounded further.
	const UObject* Defaults = Data->GetDefaultObject();
	EXPECT_EQ(ValueOf<float>(Defaults, "_tentacleSwingMovementSpeedMultiplier"), 3.04347f);
	EXPECT_EQ(ValueOf<float>(Defaults, "_adjustingSpeedModifier"), 0.434782f);
	EXPECT_EQ(ValueOf<float>(Defaults, "_windowVaultAngleVariability"), 0.45f);
	EXPECT_EQ(ValueOf<float>(Defaults, "_swingMinimumDistancePerTickToNotBeStuck"), 0.1f);

	// Every field is private and Blueprint-visible but the cooldown map, which is editable only.
	std::vector<FExpectedProperty> Properties;
	for (const FExpectedValue& Value : Numbers)
	{
		const std::string_view Name = Value.Property;
		const char* Type = Name == "_killerEyePositionOffsetFromFeet" ? "FVector"
			: Name == "_cooldownMap"								  ? "TMap<FGameplayTag, FTentacleSwingCooldownSettings>"
			: Name == "_firstGrabSurvivorEffectClass"				  ? "TSubclassOf<UStatusEffect>"
			: Name == "_secondSwingGrabSurvivorStateTags"			  ? "FGameplayTagContainer"
			: Name == "_quickTimeEventDefinition"					  ? "FQuickTimeEventDefinition"
			: Name == "_tokensToSetOnDestroyPallet"					  ? "int32"
																	  : "float";
		const bool bMap = Name == "_cooldownMap";
		Properties.push_back({Value.Property, Type, bMap ? EditOnlyPrivate : EditPrivate, "K39TentacleSwingAbilityData", !bMap});
	}
	ExpectOwnProperties(Data, Properties);

	ExpectFunctions(Data, {{"GetGateBlockerDuration", Pure | FUNC_Public, {{"ReturnValue", "float", ReturnParam}}}});
	ExpectPlaceholderResult(Data->GetDefaultObject(), "GetGateBlockerDuration");

	// An entry added in the editor starts with no duration and no curve.
	UScriptStruct* Settings = Types().Struct("TentacleSwingCooldownSettings");
	ExpectOwnProperties(Settings, {{"Duration", "float", EditPublic, "TentacleSwingCooldownSettings"},
		{"SpeedCurve", "UCurveFloat*", EditPublic, "TentacleSwingCooldownSettings"}});
	ExpectDefaults(Settings, {{"Duration", "0.0"}, {"SpeedCurve", "null"}});
}
