// The K01 killer's bear traps: the trap, its killer component and outline
// strategy, the trap-set delegate, the eight trap interactions, the animation
// instances and the add-ons, checked through the registry.
#include "AnimLayerUpdateInterface.h"
#include "KillerDependentObjectInterface.h"
#include "ModuleTest.h"
#include <dlfcn.h>
#include "ObjectStateProvider.h"
#include "UObject/ScriptClass.h"
#include "UObject/ScriptDelegates.h"
#include <string>

using namespace ReflectionTest;

namespace
{
	constexpr EPropertyFlags Edit = CPF_Edit | CPF_BlueprintVisible;
	constexpr EPropertyFlags EditProtected = Edit | CPF_NativeAccessSpecifierProtected;
	constexpr EPropertyFlags EditPrivate = Edit | CPF_NativeAccessSpecifierPrivate;
	constexpr EPropertyFlags InstanceOnly = CPF_Edit | CPF_BlueprintVisible | CPF_DisableEditOnTemplate | CPF_Transient;
	constexpr EFunctionFlags Native = FUNC_Final | FUNC_Native | FUNC_BlueprintCallable;
	constexpr EFunctionFlags Pure = Native | FUNC_BlueprintPure | FUNC_Const;
	constexpr EFunctionFlags Event = FUNC_Event | FUNC_BlueprintEvent | FUNC_BlueprintCallable;

	const char* const Classes[] = {"BearTrap", "BearTrapKillerComponent", "BearTrapAuraUpdateStrategy", "SetBearTrap", "ResetBearTrapInteraction",
		"DisarmBearTrapInteraction", "SelfUntrap", "Untrap", "SlashedOutOfBearTrapInteraction", "TrapKillerInteraction", "TrapSurvivorInteraction",
		"BearTrapAnimInstance", "SurvivorBearTrapAnimInstance", "TrapperAnimInstance", "Addon_Beartrap_05", "Addon_Beartrap_DisarmRevealer",
		"Addon_Beartrap_RustedJaws", "IridescentStone"};

	// Symbols of functions without parameters, with their demangled forms.
	struct FExportList
	{
		std::vector<std::pair<std::string, std::string>> Texts;

		void Add(const std::string& Name) { Texts.emplace_back("_Z" + std::to_string(Name.size()) + Name + "v", Name + "()"); }
		void AddMember(const std::string& Class, const std::string& Name)
		{
			Texts.emplace_back("_ZN" + std::to_string(Class.size()) + Class + std::to_string(Name.size()) + Name + "Ev", Class + "::" + Name + "()");
		}
		void AddConstructor(const std::string& Class)
		{
			Texts.emplace_back("_ZN" + std::to_string(Class.size()) + Class + "C1Ev", Class + "::" + Class + "()");
		}
		std::vector<FExpectedExport> Exports() const
		{
			std::vector<FExpectedExport> Out;
			for (const auto& [Symbol, Declaration] : Texts) Out.push_back({Symbol.c_str(), Declaration.c_str()});
			return Out;
		}
	};
}

using CharK01Test = TModuleTest<"CharK01">;

TEST_F(CharK01Test, RegistersEighteenBlueprintableClassesAndTheTrapSetDelegate)
{
	ExpectGameModule("CharK01", {.Classes = 18, .DelegateSignatures = 1});
	const struct
	{
		const char* Name;
		const char* Super;
		bool bComponent;
		bool bEditInlineNew;
		const char* HideCategories;
	} Cases[] = {
		{"BearTrap", "/Script/Velmora.BaseTrap", false, false, ""},
		{"BearTrapKillerComponent", "/Script/Engine.ActorComponent", true, false, ""},
		{"BearTrapAuraUpdateStrategy", "/Script/Velmora.VELAuraUpdateStrategy", true, true, ""},
		{"SetBearTrap", "/Script/VELInteraction.SetTrapInteraction", true, true, "Trigger PhysicsVolume"},
		{"ResetBearTrapInteraction", "/Script/Velmora.ChargeableInteractionDefinition", true, true, "Trigger PhysicsVolume"},
		{"DisarmBearTrapInteraction", "/Script/Velmora.ChargeableInteractionDefinition", true, true, "Trigger PhysicsVolume"},
		{"SelfUntrap", "/Script/Velmora.ChargeableInteractionDefinition", true, true, "Trigger PhysicsVolume"},
		{"Untrap", "/Script/Velmora.ChargeableInteractionDefinition", true, true, "Trigger PhysicsVolume"},
		{"SlashedOutOfBearTrapInteraction", "/Script/Velmora.InteractionDefinition", true, true, "Trigger PhysicsVolume"},
		{"TrapKillerInteraction", "/Script/Velmora.InteractionDefinition", true, true, "Trigger PhysicsVolume"},
		{"TrapSurvivorInteraction", "/Script/Velmora.InteractionDefinition", true, true, "Trigger PhysicsVolume"},
		{"BearTrapAnimInstance", "/Script/AnimToolkit.SleepingAnimInstance", false, false, "AnimInstance"},
		{"SurvivorBearTrapAnimInstance", "/Script/VELAnimation.BaseSurvivorAnimInstance", false, false, "AnimInstance"},
		{"TrapperAnimInstance", "/Script/VELAnimation.KillerAnimInstance", false, false, "AnimInstance"},
		{"Addon_Beartrap_05", "/Script/Velmora.ItemAddon", true, false, ""},
		{"Addon_Beartrap_DisarmRevealer", "/Script/Velmora.ItemAddon", true, false, ""},
		{"Addon_Beartrap_RustedJaws", "/Script/Velmora.ItemAddon", true, false, ""},
		{"IridescentStone", "/Script/Velmora.ItemAddon", true, false, ""},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Name);
		UClass* Class = Types().Class(Case.Name);
		const bool bAnimation = std::string_view(Case.HideCategories) == "AnimInstance";
		EXPECT_EQ(Class->GetSuperClass()->GetPathName().View(), Case.Super);
		EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Native));
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_RequiredAPI), std::string_view(Case.Name) == "BearTrapAnimInstance") << "exported whole";
		EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Abstract));
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_DefaultToInstanced), Case.bComponent);
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_EditInlineNew), Case.bEditInlineNew);
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_Transient), bAnimation);
		EXPECT_EQ(Class->HasMetaData("BlueprintSpawnableComponent"), Case.bComponent);
		EXPECT_EQ(Class->GetMetaData("HideCategories").View(), Case.HideCategories);
		// Animation instances declare no configuration; the rest take the engine's.
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_Config), !bAnimation);
		EXPECT_EQ(Class->ClassConfigName, FName("Engine"));
		EXPECT_EQ(Class->GetMetaData("IsBlueprintBase").View(), "true");
		EXPECT_EQ(Class->GetMetaData("BlueprintType").View(), "true");
		EXPECT_EQ(Class->GetMetaData("IncludePath").View(), std::string(Case.Name) + ".h");
	}
}

TEST_F(CharK01Test, ExportsEachDefaultConstructorAndRegistrationAndTheDelegate)
{
	FExportList List;
	for (const char* Name : Classes)
	{
		const std::string Native = std::string(std::string_view(Name) == "BearTrap" ? "A" : "U") + Name;
		List.AddConstructor(Native);
		List.Add("Z_Construct_UClass_" + Native);
		List.Add("Z_Construct_UClass_" + Native + "_NoRegister");
	}
	List.Add("Z_Construct_UDelegateFunction_CharK01_OnIsTrapSetChanged__DelegateSignature");
	// The animation instance of the trap is exported whole.
	List.AddMember("UBearTrapAnimInstance", "StaticClass");
	List.AddMember("UBearTrapAnimInstance", "StaticRegisterNativesUBearTrapAnimInstance");
	std::vector<FExpectedExport> Exports = List.Exports();
	Exports.push_back({"_Z35FOnIsTrapSetChanged_DelegateWrapperRK24FMulticastScriptDelegate",
		"FOnIsTrapSetChanged_DelegateWrapper(FMulticastScriptDelegate const&)"});
	Exports.push_back({"_ZN21UBearTrapAnimInstance12SetIsTrapSetEb", "UBearTrapAnimInstance::SetIsTrapSet(bool)"});
	ExpectExports("CharK01", Exports);
}

TEST_F(CharK01Test, BroadcastingTheTrapSetDelegateCallsItsBindingsWithoutArguments)
{
	UDelegateFunction* Signature = Types().Delegate("OnIsTrapSetChanged");
	EXPECT_EQ(Signature->GetName(), "OnIsTrapSetChanged__DelegateSignature");
	constexpr EFunctionFlags Multicast = FUNC_Public | FUNC_Delegate | FUNC_MulticastDelegate;
	EXPECT_EQ(Signature->FunctionFlags & Multicast, Multicast);
	EXPECT_EQ(Signature->NumParms, 0);

	// A listening event without parameters, as a Blueprint binds one.
	RequireModule("KilnFlow");
	UClass* ListenerClass = CreateScriptClass(Find<UClass>("/Script/KilnFlow.KilnFlowNode_ExampleA"), "/Game/CharK01Tests", "BP_TrapListener_C");
	int32 Heard = 0;
	ASSERT_TRUE(AddScriptFunction(ListenerClass, "OnConstruct_Internal", [&](UObject*, void* Parms) {
		EXPECT_EQ(Parms, nullptr) << "no parameter record";
		++Heard;
	}));
	FMulticastScriptDelegate Delegate;
	FScriptDelegate Binding;
	Binding.BindUFunction(NewObject<UObject>(nullptr, ListenerClass), "OnConstruct_Internal");
	Delegate.Add(Binding);

	using FWrapper = void (*)(const FMulticastScriptDelegate&);
	void* Library = dlopen(*FModuleManager::GetLibraryFileName("CharK01"), RTLD_LAZY | RTLD_NOLOAD);
	ASSERT_TRUE(Library);
	auto Broadcast = reinterpret_cast<FWrapper>(dlsym(Library, "_Z35FOnIsTrapSetChanged_DelegateWrapperRK24FMulticastScriptDelegate"));
	dlclose(Library);
	ASSERT_TRUE(Broadcast);
	Broadcast(Delegate);
	Broadcast(Delegate);
	EXPECT_EQ(Heard, 2);
}

TEST_F(CharK01Test, TheTrapDeclaresItsFieldsAndStartsWithTenSubobjectsAndSixAttempts)
{
	UClass* Trap = Types().Class("BearTrap");
	const char* Category = "BearTrap";
	ExpectOwnProperties(Trap, {
		{"_interactionVolume", "UBoxPlayerOverlapComponent*", EditProtected, Category},
		{"_trapPlayerDetectionZone", "UCapsulePlayerOverlapComponent*", EditProtected, Category},
		{"_killerSafetyZoneComponent", "UBoxComponent*", EditProtected, Category},
		{"_auraComponent", "UVELAuraComponent*", EditProtected, Category},
		{"_auraUpdateStrategy", "UBearTrapAuraUpdateStrategy*", EditProtected, Category},
		{"_mapActorCollision", "USphereComponent*", EditProtected, Category},
		{"_trapBlocker", "USphereComponent*", EditProtected, Category},
		{"_montagePlayer", "UMontagePlayer*", EditProtected, Category},
		{"_ownerPlayer", "AVELPlayer*", InstanceOnly | CPF_NativeAccessSpecifierProtected, Category},
		{"_revealWhileTrappedStatusEffectClass", "TSubclassOf<UStatusEffect>", EditProtected, Category},
		{"_dangerNavModifierComponent", "UVELNavModifierComponent*", EditPrivate, Category, true},
		{"_isTrapperOutOfSafetyZone", "bool", EditPrivate, Category, true},
		{"_maximumAttemptsForSelfUntrap", "int32", EditPrivate, Category, true},
		{"_untrapTargetEvents", "FGameplayTagContainer", EditPrivate, Category, true},
		{"_slashedOutOfTrapEvents", "FGameplayTagContainer", EditPrivate, Category, true},
		{"_selfUntrapAttemptsRemaining", "int32", EditPrivate | CPF_Net, Category, true},
		{"_mainInteractor", "UInteractor*", EditPrivate, Category, true},
		{"_trapSurvivor", "UInteractionDefinition*", EditPrivate, Category, true},
		{"_trapKiller", "UInteractionDefinition*", EditPrivate, Category, true},
		{"_trappedPlayer", "AVELPlayer*", InstanceOnly | CPF_NativeAccessSpecifierPrivate, Category, true},
		{"_animationMontageSlave", "UAnimationMontageSlave*", EditPrivate, Category, true},
		{"_baseBearTrapCarryCapacity", "FTunableStat", EditPrivate, Category, true},
		{"_honingStoneStatusEffect", "UStatusEffect*", InstanceOnly | CPF_NativeAccessSpecifierPrivate, Category, true},
		{"_gameEventsToDownPlayerWithoutKO", "FGameplayTagContainer", EditPrivate, Category, true},
		{"_owningPlayerState", "TWeakObjectPtr<AVELPlayerState>", InstanceOnly | CPF_Net | CPF_NativeAccessSpecifierPrivate, Category, true},
	});
	for (const char* Instanced : {"_interactionVolume", "_auraUpdateStrategy", "_montagePlayer", "_dangerNavModifierComponent", "_mainInteractor",
			 "_trapSurvivor", "_animationMontageSlave", "_honingStoneStatusEffect"})
	{
		EXPECT_TRUE(FindProperty(Trap, Instanced)->HasAllPropertyFlags(CPF_InstancedReference)) << Instanced;
	}
	EXPECT_FALSE(FindProperty(Trap, "_ownerPlayer")->HasAnyPropertyFlags(CPF_InstancedReference)) << "players are not instanced";
	EXPECT_TRUE(FindProperty<FBoolProperty>(Trap, "_isTrapperOutOfSafetyZone")->IsNativeBool());

	ExpectDefaults(Trap, {
		{"_isTrapperOutOfSafetyZone", "true"},
		{"_maximumAttemptsForSelfUntrap", "6"},
		{"_selfUntrapAttemptsRemaining", "0"},
		{"_ownerPlayer", "null"},
		{"_trappedPlayer", "null"},
		{"_revealWhileTrappedStatusEffectClass", "null"},
		{"_mainInteractor", "null"},
		{"_trapSurvivor", "null"},
		{"_trapKiller", "null"},
		{"_honingStoneStatusEffect", "null"},
		{"_owningPlayerState", "null"},
	});
	for (const char* Tags : {"_untrapTargetEvents", "_slashedOutOfTrapEvents", "_gameEventsToDownPlayerWithoutKO"})
	{
		EXPECT_EQ(ValueText(Trap->GetDefaultObject(), Tags), ValueText(Trap->GetDefaultObject(), "_untrapTargetEvents")) << Tags;
	}

	// Made in this order, each the class its field names, owned by the trap and left unattached.
	ExpectDefaultSubobjects(Trap, {
		{"_interactionVolume", "Interaction Volume", "/Script/Velmora.BoxPlayerOverlapComponent"},
		{"_trapPlayerDetectionZone", "Trap Player Detection Zone", "/Script/Velmora.CapsulePlayerOverlapComponent"},
		{"_killerSafetyZoneComponent", "Killer Safety Zone Component", "/Script/Engine.BoxComponent"},
		{"_auraComponent", "Outline Component", "/Script/Velmora.VELAuraComponent"},
		{"_auraUpdateStrategy", "Outline Update Strategy", "/Script/CharK01.BearTrapAuraUpdateStrategy"},
		{"_mapActorCollision", "Map Actor Collision", "/Script/Engine.SphereComponent"},
		{"_trapBlocker", "Trap Blocker", "/Script/Engine.SphereComponent"},
		{"_montagePlayer", "Montage Player Component", "/Script/Velmora.MontagePlayer"},
		{"_dangerNavModifierComponent", "DangerNavModifierComponent", "/Script/Velmora.VELNavModifierComponent"},
		{"_animationMontageSlave", "Animation Montage Slave", "/Script/Velmora.AnimationMontageSlave"},
	});
}

TEST_F(CharK01Test, TheTrapReplicatesItsAttemptsAndOwnerAfterTheFifteenOfItsBases)
{
	UClass* Trap = Types().Class("BearTrap");
	ExpectReplicated(Trap, {{"_selfUntrapAttemptsRemaining"}, {"_owningPlayerState", "OnRep_OwningPlayerState"}});
	EXPECT_EQ(FindProperty(Trap, "_selfUntrapAttemptsRemaining")->RepIndex, 15);
	EXPECT_EQ(FindProperty(Trap, "_owningPlayerState")->RepIndex, 16);
	EXPECT_EQ(Trap->ClassReps.Num(), 17);
	EXPECT_EQ(ValueText(Types().Class("BearTrapKillerComponent")->GetDefaultObject(), "bReplicates"), "false")
		<< "content turns the killer component's replication on";
}

TEST_F(CharK01Test, TheTrapsFunctionsInTheOrderTheEditorListsThem)
{
	UClass* Trap = Types().Class("BearTrap");
	const FExpectedParam Survivor{"survivor", "ASurvivor*", InParam};
	const std::vector<FExpectedParam> EndOverlap = {{"overlappedComponent", "UPrimitiveComponent*", InParam}, {"otherActor", "AActor*", InParam},
		{"otherComp", "UPrimitiveComponent*", InParam}, {"otherBodyIndex", "int32", InParam}};
	std::vector<FExpectedParam> BeginOverlap = EndOverlap;
	BeginOverlap.push_back({"bFromSweep", "bool", InParam});
	BeginOverlap.push_back({"sweepResult", "FHitResult", ConstRefParam});
	const std::vector<FExpectedFunction> Functions = {
		{"Authority_ImposeRevealAuraEffect", Native | FUNC_Protected | FUNC_Const, {Survivor}},
		{"Authority_TrySetOwningPawn", Native | FUNC_Public, {{"pawn", "APawn*", InParam}}},
		{"GetAkAudioComponent", Event | FUNC_Protected | FUNC_BlueprintPure | FUNC_Const, {{"ReturnValue", "UAkComponent*", ReturnParam}}},
		{"GetAnimInstance", Pure | FUNC_Public, {{"ReturnValue", "UBearTrapAnimInstance*", ReturnParam}}},
		{"GetMaximumAttemptsForSelfUntrap", Pure | FUNC_Public, {{"ReturnValue", "int32", ReturnParam}}},
		{"GetSelfUntrapAttemptsRemaining", Pure | FUNC_Public, {{"ReturnValue", "int32", ReturnParam}}},
		{"GetTrappedPlayer", Pure | FUNC_Public, {{"ReturnValue", "AVELPlayer*", ReturnParam}}},
		{"HasTrappedPlayer", Pure | FUNC_Public, {{"ReturnValue", "bool", ReturnParam}}},
		{"HasTrappedPlayerSinceMoved", Pure | FUNC_Public, {{"ReturnValue", "bool", ReturnParam}}},
		{"InitializeMainInteractor", Native | FUNC_Public, {{"interactor", "UInteractor*", InParam}}},
		{"InitializeTrapKillerInteraction", Native | FUNC_Public, {{"interaction", "UInteractionDefinition*", InParam}}},
		{"InitializeTrapSurvivorInteraction", Native | FUNC_Public, {{"interaction", "UInteractionDefinition*", InParam}}},
		{"IsTrapperOutOfSafetyZone", Pure | FUNC_Public, {{"ReturnValue", "bool", ReturnParam}}},
		{"OnCollectUpdateEnd", Native | FUNC_Private, {}},
		{"OnCollectUpdateStart", Native | FUNC_Private, {}},
		{"OnGuidedStateChanged", Native | FUNC_Private, {}},
		{"OnLevelReadyToPlay_Implementation", Native | FUNC_Private, {}},
		{"OnPlayerTrapped", Event | FUNC_Protected, {{"trappedPlayer", "AVELPlayer*", InParam}}},
		{"OnRep_OwningPlayerState", Native | FUNC_Private, {}},
		{"OnSafetyZoneEndOverlap", Native | FUNC_Private, EndOverlap},
		{"OnTrapDetectionZoneOverlapBegin", FUNC_Final | FUNC_Native | FUNC_Private | FUNC_HasOutParms, BeginOverlap},
		{"OnTrapDetectionZoneOverlapEnd", Native | FUNC_Private, EndOverlap},
		{"OnTrappedInjuredBleedoutKO", Native | FUNC_Private, {{"injuredBleedoutInstigator", "AVELPlayer*", InParam}}},
		{"OnTrappedPlayerPickedUp", Native | FUNC_Private, {{"picker", "AVELPlayer*", InParam}}},
		{"PlayMontage", Native | FUNC_Public | FUNC_Const, {{"montage", "UAnimMontage*", InParam}}},
		{"SetTrappedPlayer", Native | FUNC_Protected, {{"trappedPlayer", "AVELPlayer*", InParam}}},
		{"SetTrappedPlayerSinceMoved", Native | FUNC_Public, {{"didTrap", "bool", InParam}}},
		{"TrySetTrappedPlayer", Native | FUNC_Public, {{"player", "AVELPlayer*", InParam}}},
	};
	ExpectFunctions(Trap, Functions);

	UClass* Killer = Types().Class("BearTrapKillerComponent");
	const std::vector<FExpectedParam> Trapped = {{"trapToDisarm", "ABearTrap*", InParam}};
	ExpectFunction(Killer, {"Multicast_DisarmTrap", FUNC_Net | FUNC_NetReliable | FUNC_NetMulticast | FUNC_Native | FUNC_Event | FUNC_Final | FUNC_Private |
			FUNC_BlueprintCallable, Trapped});
	ExpectFunction(Killer, {"Server_TryDisarmTrap", FUNC_Net | FUNC_NetReliable | FUNC_NetServer | FUNC_Native | FUNC_Event | FUNC_Final | FUNC_Public |
			FUNC_BlueprintCallable, Trapped});
	EXPECT_EQ(FunctionNames(Killer).Num(), 2);
}

TEST_F(CharK01Test, TheTrapsEventsReachItsBlueprintAndAnswerNullWithoutOne)
{
	UClass* Trap = Types().Class("BearTrap");
	UObject* Plain = NewObject<UObject>(nullptr, Trap);
	FParameterRecord Audio(FunctionOf(Trap, "GetAkAudioComponent"));
	Audio.Call(Plain);
	EXPECT_EQ(Audio.Param<UObject*>("ReturnValue"), nullptr);

	UClass* Script = CreateScriptClass(Trap, "/Game/CharK01Tests", "BP_BearTrap_C");
	ASSERT_TRUE(Script);
	UObject* Caught = nullptr;
	ASSERT_TRUE(AddScriptFunction(Script, "OnPlayerTrapped", [&](UObject*, void* Parms) { Caught = *static_cast<UObject**>(Parms); }));
	UObject* Scripted = NewObject<UObject>(nullptr, Script);
	FParameterRecord Trapped(FunctionOf(Trap, "OnPlayerTrapped"));
	Trapped.Param<UObject*>("trappedPlayer") = Scripted;
	Trapped.Call(Scripted);
	EXPECT_EQ(Caught, Scripted);
}

TEST_F(CharK01Test, TheTrapsInterfacePartLeadsBackToTheTrap)
{
	UClass* Trap = Types().Class("BearTrap");
	UClass* Dependent = Types("Velmora").Interface("KillerDependentObjectInterface");
	ASSERT_EQ(Trap->Interfaces.Num(), 1);
	EXPECT_EQ(Trap->Interfaces[0].Class, Dependent);
	EXPECT_FALSE(Trap->Interfaces[0].bImplementedByK2);
	UObject* Object = NewObject<UObject>(nullptr, Trap);
	for (UClass* Interface : {Dependent, Types("TagKit").Interface("ObjectStateProvider")})
	{
		SCOPED_TRACE(*Interface->GetName());
		EXPECT_TRUE(Trap->ImplementsInterface(Interface));
	}
	// One accessor answers for both parts: the trap's own and the one of its interactable base.
	EXPECT_EQ(static_cast<IKillerDependentObjectInterface*>(Object->GetInterfaceAddress(Dependent))->_getUObject(), Object);
	EXPECT_EQ(static_cast<IObjectStateProvider*>(Object->GetInterfaceAddress(UObjectStateProvider::StaticClass()))->_getUObject(), Object);
}

TEST_F(CharK01Test, TheSetAndResetInteractionsShareTheirMontagesAndHasteDuration)
{
	for (const char* Name : {"SetBearTrap", "ResetBearTrapInteraction"})
	{
		SCOPED_TRACE(Name);
		UClass* Class = Types().Class(Name);
		const char* Stat = std::string_view(Name) == "SetBearTrap" ? "FTunableStat" : "FNonTunableStat";
		ExpectOwnProperties(Class, {
			{"_enterMontageIDForBeartrap", "FName", EditProtected, Name},
			{"_udpateMontageIDForBeartrap", "FName", EditProtected, Name},
			{"_updateSequenceForBeartrap", "UAnimSequence*", EditProtected, Name},
			{"_exitMontageForIDBeartrap", "FName", EditProtected, Name},
			{"_cancelExitMontage", "FName", EditProtected, Name},
			{"_hasteStatusEffectClass", "TSubclassOf<UStatusEffect>", EditProtected, Name},
			{"_setTrapHasteSpeedStat", Stat, EditProtected, Name},
			{"_hasteEffectDurationSeconds", "float", EditProtected, Name},
		});
		ExpectDefaults(Class, {
			{"_enterMontageIDForBeartrap", R"("BearTrapSet_In")"},
			{"_udpateMontageIDForBeartrap", R"("BearTrapSet_Middle")"},
			{"_updateSequenceForBeartrap", "null"},
			{"_exitMontageForIDBeartrap", R"("BearTrapSet_Out")"},
			{"_cancelExitMontage", R"("BearTrapSet_Cancel")"},
			{"_hasteStatusEffectClass", "null"},
			{"_hasteEffectDurationSeconds", "5.0"},
		});
	}
	UClass* Set = Types().Class("SetBearTrap");
	ExpectFunction(Set, {"GetHasteEffectDurationSeconds", Pure | FUNC_Public, {{"ReturnValue", "float", ReturnParam}}});
	ExpectFunction(Set, {"GetSetTrapHasteSpeed", Native | FUNC_Public, {{"ReturnValue", "float", ReturnParam}}});
	EXPECT_EQ(FunctionNames(Types().Class("ResetBearTrapInteraction")).Num(), 0);
}

TEST_F(CharK01Test, TheOtherInteractionsHoldTheirMontagesSocketsAndTunables)
{
	const char* const Descriptor = R"({"MontageID":"None","Tags":[]})";
	const struct
	{
		const char* Class;
		std::vector<FExpectedProperty> Properties;
		std::vector<FExpectedValue> Defaults;
	} Cases[] = {
		{"DisarmBearTrapInteraction",
			{{"_averageMaxVelocity", "float", EditProtected, "DisarmBearTrapInteraction"},
				{"_averageMaxVelocitySquared", "float", EditProtected, "DisarmBearTrapInteraction"},
				{"_updateMontageID", "FName", EditProtected, "DisarmBearTrapInteraction"},
				{"_loudNoiseAudibleRangeTunable", "FName", EditProtected, "DisarmBearTrapInteraction"}},
			{{"_averageMaxVelocity", "100.0"}, {"_averageMaxVelocitySquared", "10000.0"}, {"_updateMontageID", R"("BearTrapDisarm_Out")"},
				{"_loudNoiseAudibleRangeTunable", R"("LoudNoiseRange_DisarmBearTrap")"}}},
		{"SelfUntrap",
			{{"_trapImmunityDuration", "FVELTunableRowHandle", EditProtected, "SelfUntrap"},
				{"_successfulEscapeHealthy", "FAnimationMontageDescriptor", EditProtected, "SelfUntrap"},
				{"_successfulEscapeInjured", "FAnimationMontageDescriptor", EditProtected, "SelfUntrap"},
				{"_successfulEscapeCrawling", "FAnimationMontageDescriptor", EditProtected, "SelfUntrap"},
				{"_failedEscape", "FAnimationMontageDescriptor", EditProtected, "SelfUntrap"},
				{"_canEscape", "bool", EditProtected | CPF_Net, "SelfUntrap"}},
			{{"_successfulEscapeHealthy", Descriptor}, {"_failedEscape", Descriptor}, {"_canEscape", "false"}}},
		{"Untrap",
			{{"_overridableInteractions", "TArray<FString>", EditProtected, "Untrap"},
				{"_bearTrapUpdateMontageID", "FName", EditProtected, "Untrap"},
				{"_bearTrapFinishMontageID", "FName", EditProtected, "Untrap"}},
			{{"_overridableInteractions", "[]"}, {"_bearTrapUpdateMontageID", R"("BearTrapOpen")"}, {"_bearTrapFinishMontageID", R"("BearTrapEscape")"}}},
		{"SlashedOutOfBearTrapInteraction",
			{{"_overridableInteractions", "TArray<FString>", EditProtected, "SlashedOutOfBearTrapInteraction"},
				{"_updateMontage", "UAnimMontage*", EditProtected, "SlashedOutOfBearTrapInteraction"},
				{"_survivorDyingOutOfBearTrapMontageID", "FAnimationMontageDescriptor", EditProtected, "SlashedOutOfBearTrapInteraction"},
				{"_survivorInjuredOutOfBearTrapMontageID", "FAnimationMontageDescriptor", EditProtected, "SlashedOutOfBearTrapInteraction"}},
			{{"_overridableInteractions", "[]"}, {"_updateMontage", "null"}, {"_survivorDyingOutOfBearTrapMontageID", Descriptor},
				{"_survivorInjuredOutOfBearTrapMontageID", Descriptor}}},
		{"TrapKillerInteraction",
			{{"_overridableInteractions", "TArray<FString>", EditProtected, "TrapKillerInteraction"},
				{"_caughtFootRotationOffset", "FRotator", EditProtected, "TrapKillerInteraction"},
				{"_openNotifyID", "FName", EditProtected, "TrapKillerInteraction"},
				{"_footSocketName", "FName", EditProtected, "TrapKillerInteraction"}},
			{{"_caughtFootRotationOffset", R"({"Pitch":0.0,"Yaw":0.0,"Roll":0.0})"}, {"_openNotifyID", R"("OnTrapOpen")"},
				{"_footSocketName", R"("LeftFootIKSocket")"}}},
		{"TrapSurvivorInteraction",
			{{"_nonOverridableInteractions", "TArray<FString>", EditProtected, "TrapSurvivorInteraction"},
				{"_trapAttachSocket", "FName", EditProtected, "TrapSurvivorInteraction"},
				{"_updateMontageID", "FName", EditProtected, "TrapSurvivorInteraction"},
				{"_updateNoScreamMontageID", "FName", EditProtected, "TrapSurvivorInteraction"},
				{"_loudNoiseRangeTunable", "FVELTunableRowHandle", EditProtected, "TrapSurvivorInteraction"},
				{"_hemorrhageEffectDurationTunable", "FVELTunableRowHandle", EditProtected, "TrapSurvivorInteraction"},
				{"_hemorrhageStatusEffect", "TSubclassOf<UStatusEffect>", EditProtected, "TrapSurvivorInteraction"},
				{"_mangledStatusEffect", "TSubclassOf<UStatusEffect>", EditProtected, "TrapSurvivorInteraction"},
				{"_honingStoneWarningStatusEffect", "TSubclassOf<UStatusEffect>", EditProtected, "TrapSurvivorInteraction"}},
			{{"_nonOverridableInteractions", "[]"}, {"_trapAttachSocket", R"("Socket_Trap")"}, {"_updateMontageID", R"("BearTrapTrapSurvivor")"},
				{"_updateNoScreamMontageID", R"("BearTrapTrapSurvivor_NoScream")"}, {"_hemorrhageStatusEffect", "null"}, {"_mangledStatusEffect", "null"},
				{"_honingStoneWarningStatusEffect", "null"}}},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Class);
		UClass* Class = Types().Class(Case.Class);
		ExpectOwnProperties(Class, Case.Properties);
		ExpectDefaults(Class, Case.Defaults);
	}
	// The tunable handles hold no row, a default of 0.0 and are not optional.
	UObject* Survivor = Types().Class("TrapSurvivorInteraction")->GetDefaultObject();
	for (const char* Handle : {"_loudNoiseRangeTunable", "_hemorrhageEffectDurationTunable"})
	{
		EXPECT_EQ(ValueText(Survivor, Handle), ValueText(Types().Class("SelfUntrap")->GetDefaultObject(), "_trapImmunityDuration")) << Handle;
	}
	ExpectFunction(Types().Class("Untrap"), {"GetTrap", Pure | FUNC_Protected, {{"ReturnValue", "ABearTrap*", ReturnParam}}});
}

TEST_F(CharK01Test, SelfUntrapReplicatesWhetherTheTrappedPlayerCanEscapeAfterItsSeventeenInherited)
{
	UClass* SelfUntrap = Types().Class("SelfUntrap");
	ExpectReplicated(SelfUntrap, {{"_canEscape"}});
	EXPECT_EQ(FindProperty(SelfUntrap, "_canEscape")->RepIndex, 17);
	EXPECT_EQ(SelfUntrap->ClassReps.Num(), 18);
	for (const char* Name : {"SetBearTrap", "ResetBearTrapInteraction", "DisarmBearTrapInteraction", "Untrap", "SlashedOutOfBearTrapInteraction",
			 "TrapKillerInteraction", "TrapSurvivorInteraction"})
	{
		EXPECT_EQ(Types().Class(Name)->ClassReps.Num(), 17) << Name << " replicates nothing of its own";
	}
}

TEST_F(CharK01Test, AnimationInstancesStartClearAndTheSurvivorsLeadsBackToItself)
{
	UClass* Trap = Types().Class("BearTrapAnimInstance");
	ExpectOwnProperties(Trap, {
		{"_isBeingCollected", "bool", EditProtected, "BearTrapAnimInstance"},
		{"_containsSurvivor", "bool", EditProtected, "BearTrapAnimInstance"},
		{"_isTrapSet", "bool", EditProtected, "BearTrapAnimInstance"},
		{"_wasJustDisarmed", "bool", EditProtected, "BearTrapAnimInstance"},
	});
	ExpectDefaults(Trap, {{"_isBeingCollected", "false"}, {"_containsSurvivor", "false"}, {"_isTrapSet", "false"}, {"_wasJustDisarmed", "false"}});
	ExpectFunction(Trap, {"KillerHasBearTrapNoDamageModifier", Pure | FUNC_Public, {{"ReturnValue", "bool", ReturnParam}}});
	for (const char* Setter : {"SetContainsSurvivor", "SetIsBeingCollected", "SetIsTrapSet", "SetWasJustDisarmed"})
	{
		const UFunction* Function = FunctionOf(Trap, Setter);
		ExpectFunction(Trap, {Setter, Native | FUNC_Public, {{*Function->ChildProperties->GetName(), "bool", InParam}}});
	}
	// A setter leaves the flag it names alone.
	UObject* Defaults = Trap->GetDefaultObject();
	FParameterRecord SetIsTrapSet(FunctionOf(Trap, "SetIsTrapSet"));
	SetIsTrapSet.Param<bool>("isTrapSet") = true;
	SetIsTrapSet.Call(Defaults);
	EXPECT_EQ(ValueText(Defaults, "_isTrapSet"), "false");

	UClass* Survivor = Types().Class("SurvivorBearTrapAnimInstance");
	constexpr EPropertyFlags Transient = InstanceOnly | CPF_NativeAccessSpecifierProtected;
	ExpectOwnProperties(Survivor, {
		{"_isTrapped", "bool", Transient, "SurvivorBearTrapAnimInstance"},
		{"_interactionType", "EInteractionAnimation", Transient, "SurvivorBearTrapAnimInstance"},
	});
	ExpectDefaults(Survivor, {{"_isTrapped", "false"}, {"_interactionType", R"("None")"}});
	UClass* LayerUpdate = Types("AnimToolkit").Interface("AnimLayerUpdateInterface");
	ASSERT_EQ(Survivor->Interfaces.Num(), 1);
	EXPECT_EQ(Survivor->Interfaces[0].Class, LayerUpdate);
	UObject* Instance = Survivor->GetDefaultObject();
	EXPECT_EQ(static_cast<IAnimLayerUpdateInterface*>(Instance->GetInterfaceAddress(LayerUpdate))->_getUObject(), Instance);

	EXPECT_EQ(Types().Class("TrapperAnimInstance")->ChildProperties, nullptr);
}

TEST_F(CharK01Test, AddOnsHoldTheirEffectsAndAnEmptyMapOfDisarmedTraps)
{
	constexpr EPropertyFlags TransientPrivate = InstanceOnly | CPF_NativeAccessSpecifierPrivate;
	UClass* Revealer = Types().Class("Addon_Beartrap_DisarmRevealer");
	ExpectOwnProperties(Revealer, {
		{"_auraRevealDuration", "float", EditPrivate, "Addon_Beartrap_DisarmRevealer", true},
		{"_timedRevealToKillerStatusEffect", "TSubclassOf<UStatusEffect>", EditPrivate, "Addon_Beartrap_DisarmRevealer", true},
		{"_disarmedTrapMap", "TMap<ABearTrap*, ASurvivor*>", TransientPrivate, "Addon_Beartrap_DisarmRevealer", true},
	});
	ExpectDefaults(Revealer, {{"_auraRevealDuration", "0.0"}, {"_timedRevealToKillerStatusEffect", "null"}, {"_disarmedTrapMap", "[]"}});
	UClass* RustedJaws = Types().Class("Addon_Beartrap_RustedJaws");
	ExpectOwnProperties(RustedJaws, {
		{"_mangledEffectClass", "TSubclassOf<UStatusEffect>", EditPrivate, "Addon_Beartrap_RustedJaws", true},
		{"_mangledEffectLifetime", "float", EditPrivate, "Addon_Beartrap_RustedJaws", true},
	});
	ExpectDefaults(RustedJaws, {{"_mangledEffectClass", "null"}, {"_mangledEffectLifetime", "0.0"}});
	for (const char* Name : {"Addon_Beartrap_05", "IridescentStone"}) EXPECT_EQ(Types().Class(Name)->ChildProperties, nullptr) << Name;
	for (const char* Name : {"Addon_Beartrap_05", "Addon_Beartrap_DisarmRevealer", "Addon_Beartrap_RustedJaws", "IridescentStone"})
	{
		EXPECT_EQ(Types().Class(Name)->ClassReps.Num(), Types("Velmora").Class("ItemAddon")->ClassReps.Num()) << Name << " replicates what add-ons do";
	}
}
