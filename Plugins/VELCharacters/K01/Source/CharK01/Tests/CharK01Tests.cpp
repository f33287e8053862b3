// The K01 killer's bear traps: the trap, its killer component and outline
// strategy, the trap-set delegate, the eight trap interactions, the animation
// instances and the add-ons, checked through the registry.
#include "AnimLayerUpdateInterface.h"
#include "KillerDependentObjectInterface.h"
#include "ModuleTest.h"
#include "ObjectStateProvider.h"
#include "UObject/ScriptClass.h"
#include "UObject/ScriptDelegates.h"
#include <string>

using namespace ReflectionTest;

namespace
{
	// Names are written without their U or A prefix, as the registry stores them. The export test
	// walks this list, while the registration test has its own table, so a new class has to be
	// entered in both.
	const char* const Classes[] = {"BearTrap", "BearTrapKillerComponent", "BearTrapAuraUpdateStrategy", "SetBearTrap",
		"ResetBearTrapInteraction", "DisarmBearTrapInteraction", "SelfUntrap", "Untrap", "SlashedOutOfBearTrapInteraction",
		"TrapKillerInteraction", "TrapSurvivorInteraction", "BearTrapAnimInstance", "SurvivorBearTrapAnimInstance", "TrapperAnimInstance",
		"Addon_Beartrap_05", "Addon_Beartrap_DisarmRevealer", "Addon_Beartrap_RustedJaws", "IridescentStone"};
}

using CharK01Test = TModuleTest<"CharK01">;

// Compares each class's flags and metadata with one table row. The flags follow from the UCLASS
// specifiers and the parent class, so a changed specifier in a header shows up here.
TEST_F(CharK01Test, RegistersEighteenBlueprintableClassesAndTheTrapSetDelegate)
{
	// The 18 must equal the number of rows in the table below; the single delegate signature is
	// OnIsTrapSetChanged.
	ExpectGameModule("CharK01", {.Classes = 18, .DelegateSignatures = 1});
	const struct
	{
		const char* Name;
		const char* Super;
		// Drives two checks at once: the default-to-instanced flag and the
		// BlueprintSpawnableComponent metadata. A class that had only one of them would fail.
		bool bComponent;
		bool bEditInlineNew;
		// The full expected metadata text, in order and separated by spaces. It also tells the
		// loop which rows are animation instances, so its value affects more than the category
		// check.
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
		// Adds the class name to a failure message, since the same expectations run for each row.
		SCOPED_TRACE(Case.Name);
		UClass* Class = Types().Class(Case.Name);
		// True only for the rows that hide the AnimInstance category. TrapperAnimInstance gives
		// true, so it must be transient and without config; SetBearTrap hides "Trigger
		// PhysicsVolume", gives false, and must be the reverse.
		const bool bAnimation = std::string_view(Case.HideCategories) == "AnimInstance";
		// The full path pins the parent's module too, so a parent of the same name in another
		// module would not pass.
		EXPECT_EQ(Class->GetSuperClass()->GetPathName().View(), Case.Super);
		EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Native));
		// The flag is set when the API macro stands on the class itself. The other classes put
		// CHARK01_API on single members such as the constructor, so only BearTrapAnimInstance may
		// carry it.
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_RequiredAPI), std::string_view(Case.Name) == "BearTrapAnimInstance") << "exported whole";
		EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Abstract));
		// Default-to-instanced is inherited from the component base, so that a field pointing to
		// such a class gets its own object per owner instead of sharing the template's.
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_DefaultToInstanced), Case.bComponent);
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_EditInlineNew), Case.bEditInlineNew);
		// Animation instances are transient through their engine base, so none of the rows outside
		// that group may have the flag.
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_Transient), bAnimation);
		EXPECT_EQ(Class->HasMetaData("BlueprintSpawnableComponent"), Case.bComponent);
		EXPECT_EQ(Class->GetMetaData("HideCategories").View(), Case.HideCategories);
		// Animation instances declare no configuration; the rest take the engine's.
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_Config), !bAnimation);
		// The config name is inherited even where the config flag is not set, so this holds for
		// animation instances as well.
		EXPECT_EQ(Class->ClassConfigName, FName("Engine"));
		EXPECT_EQ(Class->GetMetaData("IsBlueprintBase").View(), "true");
		EXPECT_EQ(Class->GetMetaData("BlueprintType").View(), "true");
		// Builds the header name from the class name: Untrap must come from Untrap.h. A class
		// moved into another class's header would fail here.
		EXPECT_EQ(Class->GetMetaData("IncludePath").View(), std::string(Case.Name) + ".h");
	}
}

// Looks for the symbols that other modules link against. Dropping an API macro from a constructor
// removes its symbol without breaking this module's own build.
TEST_F(CharK01Test, ExportsEachDefaultConstructorAndRegistrationAndTheDelegate)
{
	// NativeClassName turns the registry name into the C++ one, which the symbols contain; Classes
	// holds only the registry names.
	for (const char* Name : Classes) ExpectExports("CharK01", ClassRegistrationExports(NativeClassName(Types().Class(Name))));
	// Adds what the loop does not ask for: the delegate's two functions, and members that are
	// visible only because their whole class is exported. The texts are full C++ signatures, so a
	// changed parameter type needs a change here.
	ExpectExports("CharK01",
		{
			"Z_Construct_UDelegateFunction_CharK01_OnIsTrapSetChanged__DelegateSignature()",
			"FOnIsTrapSetChanged_DelegateWrapper(FMulticastScriptDelegate const&)",
			// The animation instance of the trap is exported whole.
			"UBearTrapAnimInstance::StaticClass()",
			"UBearTrapAnimInstance::StaticRegisterNativesUBearTrapAnimInstance()",
			"UBearTrapAnimInstance::SetIsTrapSet(bool)",
		});
}

// Runs the real broadcast path: a script class supplies the listener, a delegate is bound to it by
// name, and the module's exported wrapper fires it.
TEST_F(CharK01Test, BroadcastingTheTrapSetDelegateCallsItsBindingsWithoutArguments)
{
	// The lookup takes the short name, while the registered object carries the __DelegateSignature
	// suffix, as the next expectation shows.
	UDelegateFunction* Signature = Types().Delegate("OnIsTrapSetChanged");
	EXPECT_EQ(Signature->GetName(), "OnIsTrapSetChanged__DelegateSignature");
	// Masking first means that all bits of the constant must be set while further flags are
	// allowed.
	EXPECT_EQ(Signature->FunctionFlags & DynamicMulticastDelegateSignature, DynamicMulticastDelegateSignature);
	// With no parameters there is nothing to pack, which is why the listener below expects a null
	// record.
	EXPECT_EQ(Signature->NumParms, 0);

	// A listening event without parameters, as a Blueprint binds one.
	RequireModule("KilnFlow");
	// Find looks the parent class up by path, so the module that registers it has to be loaded by
	// the RequireModule call before this.
	UClass* ListenerClass =
		CreateScriptClass(Find<UClass>("/Script/KilnFlow.KilnFlowNode_ExampleA"), "/Game/CharK01Tests", "BP_TrapListener_C");
	// Captured by reference in the listener, so it has to stay in scope until the last broadcast
	// has run.
	int32 Heard = 0;
	// Asserted rather than expected, because the binding below needs a function of this name to
	// exist on the class.
	ASSERT_TRUE(AddScriptFunction(ListenerClass, "OnConstruct_Internal", [&](UObject*, void* Parms) {
		EXPECT_EQ(Parms, nullptr) << "no parameter record";
		++Heard;
	}));
	FMulticastScriptDelegate Delegate;
	FScriptDelegate Binding;
	// A script delegate stores an object and a function name, not a C++ pointer. The name
	// therefore has to match the one given to AddScriptFunction exactly.
	Binding.BindUFunction(NewObject<UObject>(nullptr, ListenerClass), "OnConstruct_Internal");
	Delegate.Add(Binding);

	using FWrapper = void (*)(const FMulticastScriptDelegate&);
	// The symbol comes back untyped and the cast is unchecked, so FWrapper has to keep the same
	// return and parameter types as the signature in the string.
	auto Broadcast =
		reinterpret_cast<FWrapper>(ExportedSymbol("CharK01", "FOnIsTrapSetChanged_DelegateWrapper(FMulticastScriptDelegate const&)"));
	// Stops the test before a null function pointer could be called.
	ASSERT_TRUE(Broadcast);
	// Two calls and an expected count of 2 show that each broadcast reaches the listener once and
	// that the binding survives the first one.
	Broadcast(Delegate);
	Broadcast(Delegate);
	EXPECT_EQ(Heard, 2);
}

// Covers the trap's own fields, the values its constructor leaves, and the subobjects it creates.
TEST_F(CharK01Test, TheTrapDeclaresItsFieldsAndStartsWithTenSubobjectsAndSixAttempts)
{
	UClass* Trap = Types().Class("BearTrap");
	const char* Category = "BearTrap";
	// Access is part of each row: the rows marked PrivateMember also end in true, and the
	// ProtectedMember rows leave that last value out. A field moved between sections of the class
	// needs both changed.
	ExpectOwnProperties(Trap,
		{
			{"_interactionVolume", "UBoxPlayerOverlapComponent*", EditAnywhereBlueprintReadWrite | ProtectedMember, Category},
			{"_trapPlayerDetectionZone", "UCapsulePlayerOverlapComponent*", EditAnywhereBlueprintReadWrite | ProtectedMember, Category},
			{"_killerSafetyZoneComponent", "UBoxComponent*", EditAnywhereBlueprintReadWrite | ProtectedMember, Category},
			{"_auraComponent", "UVELAuraComponent*", EditAnywhereBlueprintReadWrite | ProtectedMember, Category},
			{"_auraUpdateStrategy", "UBearTrapAuraUpdateStrategy*", EditAnywhereBlueprintReadWrite | ProtectedMember, Category},
			{"_mapActorCollision", "USphereComponent*", EditAnywhereBlueprintReadWrite | ProtectedMember, Category},
			{"_trapBlocker", "USphereComponent*", EditAnywhereBlueprintReadWrite | ProtectedMember, Category},
			{"_montagePlayer", "UMontagePlayer*", EditAnywhereBlueprintReadWrite | ProtectedMember, Category},
			{"_ownerPlayer", "AVELPlayer*", EditInstanceOnlyBlueprintReadWriteTransient | ProtectedMember, Category},
			{"_revealWhileTrappedStatusEffectClass", "TSubclassOf<UStatusEffect>", EditAnywhereBlueprintReadWrite | ProtectedMember,
				Category},
			{"_dangerNavModifierComponent", "UVELNavModifierComponent*", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_isTrapperOutOfSafetyZone", "bool", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_maximumAttemptsForSelfUntrap", "int32", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_untrapTargetEvents", "FGameplayTagContainer", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_slashedOutOfTrapEvents", "FGameplayTagContainer", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_selfUntrapAttemptsRemaining", "int32", EditAnywhereBlueprintReadWrite | Replicated | PrivateMember, Category, true},
			{"_mainInteractor", "UInteractor*", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_trapSurvivor", "UInteractionDefinition*", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_trapKiller", "UInteractionDefinition*", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_trappedPlayer", "AVELPlayer*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, Category, true},
			{"_animationMontageSlave", "UAnimationMontageSlave*", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_baseBearTrapCarryCapacity", "FTunableStat", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_honingStoneStatusEffect", "UStatusEffect*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, Category, true},
			{"_gameEventsToDownPlayerWithoutKO", "FGameplayTagContainer", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_owningPlayerState", "TWeakObjectPtr<AVELPlayerState>",
				EditInstanceOnlyBlueprintReadWriteTransient | Replicated | PrivateMember, Category, true},
		});
	// These fields point to classes that are instanced by default, and the property takes its flag
	// from that class. With the flag, a copied or spawned trap gets its own subobject rather than
	// a pointer to the template's.
	for (const char* Instanced : {"_interactionVolume", "_auraUpdateStrategy", "_montagePlayer", "_dangerNavModifierComponent",
			 "_mainInteractor", "_trapSurvivor", "_animationMontageSlave", "_honingStoneStatusEffect"})
	{
		EXPECT_TRUE(FindProperty(Trap, Instanced)->HasAllPropertyFlags(CPF_InstancedReference)) << Instanced;
	}
	EXPECT_FALSE(FindProperty(Trap, "_ownerPlayer")->HasAnyPropertyFlags(CPF_InstancedReference)) << "players are not instanced";
	// A native bool fills a whole byte. Declaring the field as a one-bit bitfield would keep its
	// type name in the table above but fail this check.
	EXPECT_TRUE(FindProperty<FBoolProperty>(Trap, "_isTrapperOutOfSafetyZone")->IsNativeBool());

	// The maximum is 6 but the remaining count is 0: the constructor does not fill the counter
	// from the maximum, so code that reads the remaining attempts on a fresh trap gets 0.
	ExpectDefaults(Trap,
		{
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
	// Compares the containers' text with that of _untrapTargetEvents instead of a literal. It
	// proves that the three start alike, and says nothing of what that common value is.
	for (const char* Tags : {"_untrapTargetEvents", "_slashedOutOfTrapEvents", "_gameEventsToDownPlayerWithoutKO"})
	{
		EXPECT_EQ(ValueText(Trap->GetDefaultObject(), Tags), ValueText(Trap->GetDefaultObject(), "_untrapTargetEvents")) << Tags;
	}

	// Made in this order, each the class its field names, owned by the trap and left unattached.
	ExpectDefaultSubobjects(Trap,
		{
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

// Replicated indices continue from the base classes, so a replicated property added to a base
// shifts each number here.
TEST_F(CharK01Test, TheTrapReplicatesItsAttemptsAndOwnerAfterTheFifteenOfItsBases)
{
	UClass* Trap = Types().Class("BearTrap");
	// Only the owner names a notify function, so clients get a callback when it arrives; the
	// attempt count changes on them without one.
	ExpectReplicated(Trap, {{"_selfUntrapAttemptsRemaining"}, {"_owningPlayerState", "OnRep_OwningPlayerState"}});
	// Indices start at 0. Fifteen inherited entries take 0 to 14, so the first own property gets
	// 15, the second 16, and the class holds 17 in all.
	EXPECT_EQ(FindProperty(Trap, "_selfUntrapAttemptsRemaining")->RepIndex, 15);
	EXPECT_EQ(FindProperty(Trap, "_owningPlayerState")->RepIndex, 16);
	EXPECT_EQ(Trap->ClassReps.Num(), 17);
	// Read from the class default object, so it is the native default. The component's server and
	// multicast functions need replication, which a Blueprint has to switch on.
	EXPECT_EQ(ValueText(Types().Class("BearTrapKillerComponent")->GetDefaultObject(), "bReplicates"), "false")
		<< "content turns the killer component's replication on";
}

// Pins the flags and parameters of the functions that Blueprints and delegates reach by name.
// Parameter names count too, since Blueprint pins take their names from them.
TEST_F(CharK01Test, TheTrapsFunctionsInTheOrderTheEditorListsThem)
{
	UClass* Trap = Types().Class("BearTrap");
	const FExpectedParam Survivor{"survivor", "ASurvivor*", InParam};
	// The engine's end-overlap event passes these four values. A handler with a different list
	// could not be bound to it.
	const std::vector<FExpectedParam> EndOverlap = {{"overlappedComponent", "UPrimitiveComponent*", InParam},
		{"otherActor", "AActor*", InParam}, {"otherComp", "UPrimitiveComponent*", InParam}, {"otherBodyIndex", "int32", InParam}};
	// Copies the four shared parameters and appends two, giving the six of the engine's
	// begin-overlap event. The order of the appended pair matters, because parameters are matched
	// by position.
	std::vector<FExpectedParam> BeginOverlap = EndOverlap;
	BeginOverlap.push_back({"bFromSweep", "bool", InParam});
	BeginOverlap.push_back({"sweepResult", "FHitResult", ConstRefParam});
	// Rows are sorted by name, so a new function belongs at its alphabetical place.
	// OnTrapDetectionZoneOverlapBegin spells out its flags: it is not callable from Blueprint, and
	// its hit result passed by const reference sets FUNC_HasOutParms.
	const std::vector<FExpectedFunction> Functions = {
		{"Authority_ImposeRevealAuraEffect", BlueprintCallable | FUNC_Const | FUNC_Protected, {Survivor}},
		{"Authority_TrySetOwningPawn", BlueprintCallable | FUNC_Public, {{"pawn", "APawn*", InParam}}},
		{"GetAkAudioComponent", BlueprintCallableImplementableEvent | FUNC_BlueprintPure | FUNC_Const | FUNC_Protected,
			{{"ReturnValue", "UAkComponent*", ReturnParam}}},
		{"GetAnimInstance", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "UBearTrapAnimInstance*", ReturnParam}}},
		{"GetMaximumAttemptsForSelfUntrap", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "int32", ReturnParam}}},
		{"GetSelfUntrapAttemptsRemaining", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "int32", ReturnParam}}},
		{"GetTrappedPlayer", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "AVELPlayer*", ReturnParam}}},
		{"HasTrappedPlayer", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "bool", ReturnParam}}},
		{"HasTrappedPlayerSinceMoved", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "bool", ReturnParam}}},
		{"InitializeMainInteractor", BlueprintCallable | FUNC_Public, {{"interactor", "UInteractor*", InParam}}},
		{"InitializeTrapKillerInteraction", BlueprintCallable | FUNC_Public, {{"interaction", "UInteractionDefinition*", InParam}}},
		{"InitializeTrapSurvivorInteraction", BlueprintCallable | FUNC_Public, {{"interaction", "UInteractionDefinition*", InParam}}},
		{"IsTrapperOutOfSafetyZone", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "bool", ReturnParam}}},
		{"OnCollectUpdateEnd", BlueprintCallable | FUNC_Private, {}},
		{"OnCollectUpdateStart", BlueprintCallable | FUNC_Private, {}},
		{"OnGuidedStateChanged", BlueprintCallable | FUNC_Private, {}},
		{"OnLevelReadyToPlay_Implementation", BlueprintCallable | FUNC_Private, {}},
		{"OnPlayerTrapped", BlueprintCallableImplementableEvent | FUNC_Protected, {{"trappedPlayer", "AVELPlayer*", InParam}}},
		{"OnRep_OwningPlayerState", BlueprintCallable | FUNC_Private, {}},
		{"OnSafetyZoneEndOverlap", BlueprintCallable | FUNC_Private, EndOverlap},
		{"OnTrapDetectionZoneOverlapBegin", FUNC_Final | FUNC_Native | FUNC_Private | FUNC_HasOutParms, BeginOverlap},
		{"OnTrapDetectionZoneOverlapEnd", BlueprintCallable | FUNC_Private, EndOverlap},
		{"OnTrappedInjuredBleedoutKO", BlueprintCallable | FUNC_Private, {{"injuredBleedoutInstigator", "AVELPlayer*", InParam}}},
		{"OnTrappedPlayerPickedUp", BlueprintCallable | FUNC_Private, {{"picker", "AVELPlayer*", InParam}}},
		{"PlayMontage", BlueprintCallable | FUNC_Const | FUNC_Public, {{"montage", "UAnimMontage*", InParam}}},
		{"SetTrappedPlayer", BlueprintCallable | FUNC_Protected, {{"trappedPlayer", "AVELPlayer*", InParam}}},
		{"SetTrappedPlayerSinceMoved", BlueprintCallable | FUNC_Public, {{"didTrap", "bool", InParam}}},
		{"TrySetTrappedPlayer", BlueprintCallable | FUNC_Public, {{"player", "AVELPlayer*", InParam}}},
	};
	ExpectFunctions(Trap, Functions);

	UClass* Killer = Types().Class("BearTrapKillerComponent");
	// Both functions take the same trap argument, so one list serves the two checks.
	const std::vector<FExpectedParam> Trapped = {{"trapToDisarm", "ABearTrap*", InParam}};
	// The multicast half is private and the server half public, so other classes can ask for a
	// disarm only through the server call. Both are reliable.
	ExpectFunction(Killer, {"Multicast_DisarmTrap", BlueprintCallableNetMulticastReliable | FUNC_Private, Trapped});
	ExpectFunction(Killer, {"Server_TryDisarmTrap", BlueprintCallableServerReliable | FUNC_Public, Trapped});
	// With the two functions checked above, a count of 2 leaves no room for a further reflected
	// function on the component.
	EXPECT_EQ(FunctionNames(Killer).Num(), 2);
}

// Covers both sides of a Blueprint event: what a caller gets when nothing implements it, and that
// an implementation in a subclass receives the argument.
TEST_F(CharK01Test, TheTrapsEventsReachItsBlueprintAndAnswerNullWithoutOne)
{
	UClass* Trap = Types().Class("BearTrap");
	// An instance of the native class itself, so there is no script body for the event to run.
	UObject* Plain = NewObject<UObject>(nullptr, Trap);
	FParameterRecord Audio(FunctionOf(Trap, "GetAkAudioComponent"));
	Audio.Call(Plain);
	// An unimplemented event leaves its return value zeroed, so callers of GetAkAudioComponent
	// must be ready for null.
	EXPECT_EQ(Audio.Param<UObject*>("ReturnValue"), nullptr);

	UClass* Script = CreateScriptClass(Trap, "/Game/CharK01Tests", "BP_BearTrap_C");
	ASSERT_TRUE(Script);
	UObject* Caught = nullptr;
	// The event has one pointer parameter, which lies at the start of the record, so the record's
	// address can be read as a pointer to it. Another parameter placed before it would break this
	// read.
	ASSERT_TRUE(AddScriptFunction(Script, "OnPlayerTrapped", [&](UObject*, void* Parms) { Caught = *static_cast<UObject**>(Parms); }));
	UObject* Scripted = NewObject<UObject>(nullptr, Script);
	// The function is taken from the native class but called on an instance of the subclass, so
	// the call must find the override to change Caught.
	FParameterRecord Trapped(FunctionOf(Trap, "OnPlayerTrapped"));
	// The scripted trap passes itself as the player. The listener only compares the address, so
	// any object that can be told from null would do.
	Trapped.Param<UObject*>("trappedPlayer") = Scripted;
	Trapped.Call(Scripted);
	EXPECT_EQ(Caught, Scripted);
}

// Interface pointers refer to a part inside the object, not to its start. The test checks that the
// way back from that part gives the whole trap.
TEST_F(CharK01Test, TheTrapsInterfacePartLeadsBackToTheTrap)
{
	UClass* Trap = Types().Class("BearTrap");
	UClass* Dependent = Types("Velmora").Interface("KillerDependentObjectInterface");
	// Asserted because the next lines read entry 0. The list holds only interfaces the class adds
	// itself, which is why one entry is expected although two interfaces are implemented.
	ASSERT_EQ(Trap->Interfaces.Num(), 1);
	EXPECT_EQ(Trap->Interfaces[0].Class, Dependent);
	// False marks an interface implemented in C++, which has a real address inside the object; one
	// added by a Blueprint has none.
	EXPECT_FALSE(Trap->Interfaces[0].bImplementedByK2);
	UObject* Object = NewObject<UObject>(nullptr, Trap);
	// The first interface is the trap's own and the second comes from a base. ImplementsInterface
	// also searches the parents, so both must answer true.
	for (UClass* Interface : {Dependent, Types("TagKit").Interface("ObjectStateProvider")})
	{
		SCOPED_TRACE(*Interface->GetName());
		EXPECT_TRUE(Trap->ImplementsInterface(Interface));
	}
	// One accessor answers for both parts: the trap's own and the one of its interactable base.
	EXPECT_EQ(static_cast<IKillerDependentObjectInterface*>(Object->GetInterfaceAddress(Dependent))->_getUObject(), Object);
	// The raw address is cast straight to the matching interface type. Casting it to UObject would
	// be wrong, since the interface part lies at its own offset in the object.
	EXPECT_EQ(static_cast<IObjectStateProvider*>(Object->GetInterfaceAddress(UObjectStateProvider::StaticClass()))->_getUObject(), Object);
}

// Setting and resetting declare the same eight fields separately, in two unrelated classes. A
// field changed in one has to be changed in the other for this loop to pass.
TEST_F(CharK01Test, TheSetAndResetInteractionsShareTheirMontagesAndHasteDuration)
{
	for (const char* Name : {"SetBearTrap", "ResetBearTrapInteraction"})
	{
		SCOPED_TRACE(Name);
		UClass* Class = Types().Class(Name);
		// The only difference in the two field lists: setting reads its haste speed from a tunable
		// stat, resetting from a non-tunable one.
		const char* Stat = std::string_view(Name) == "SetBearTrap" ? "FTunableStat" : "FNonTunableStat";
		ExpectOwnProperties(Class,
			{
				{"_enterMontageIDForBeartrap", "FName", EditAnywhereBlueprintReadWrite | ProtectedMember, Name},
				{"_udpateMontageIDForBeartrap", "FName", EditAnywhereBlueprintReadWrite | ProtectedMember, Name},
				{"_updateSequenceForBeartrap", "UAnimSequence*", EditAnywhereBlueprintReadWrite | ProtectedMember, Name},
				{"_exitMontageForIDBeartrap", "FName", EditAnywhereBlueprintReadWrite | ProtectedMember, Name},
				{"_cancelExitMontage", "FName", EditAnywhereBlueprintReadWrite | ProtectedMember, Name},
				{"_hasteStatusEffectClass", "TSubclassOf<UStatusEffect>", EditAnywhereBlueprintReadWrite | ProtectedMember, Name},
				{"_setTrapHasteSpeedStat", Stat, EditAnywhereBlueprintReadWrite | ProtectedMember, Name},
				{"_hasteEffectDurationSeconds", "float", EditAnywhereBlueprintReadWrite | ProtectedMember, Name},
			});
		// The montage names run from In through Middle to Out, with Cancel as the other way to
		// leave. The sequence and the effect class stay null for content to fill, and the haste
		// lasts 5.0 seconds.
		ExpectDefaults(Class,
			{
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
	// Const and pure, so Blueprint may evaluate it whenever a connected node needs the value; the
	// speed getter below is neither.
	ExpectFunction(
		Set, {"GetHasteEffectDurationSeconds", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "float", ReturnParam}}});
	ExpectFunction(Set, {"GetSetTrapHasteSpeed", BlueprintCallable | FUNC_Public, {{"ReturnValue", "float", ReturnParam}}});
	// Resetting has the haste fields but no reflected getters, so Blueprint code written against
	// SetBearTrap's functions cannot be moved over unchanged.
	EXPECT_EQ(FunctionNames(Types().Class("ResetBearTrapInteraction")).Num(), 0);
}

// Puts the fields and defaults of six interactions in one table, so a new field means a new entry
// in the row of its class.
TEST_F(CharK01Test, TheOtherInteractionsHoldTheirMontagesSocketsAndTunables)
{
	// The text form of a montage descriptor nobody has filled in: no montage name and an empty tag
	// list. Rows below share it for the descriptor fields they check.
	const char* const Descriptor = R"({"MontageID":"None","Tags":[]})";
	const struct
	{
		const char* Class;
		// Lists the class's own fields in declaration order, each with its type, flags and
		// category. The category repeats the class name in these rows.
		std::vector<FExpectedProperty> Properties;
		// May name fewer fields than Properties: the SelfUntrap row checks three of its six. In
		// the disarm row the second value is the square of the first, 100.0 times 100.0 giving
		// 10000.0, so the two defaults have to be changed together.
		std::vector<FExpectedValue> Defaults;
	} Cases[] = {
		{"DisarmBearTrapInteraction",
			{{"_averageMaxVelocity", "float", EditAnywhereBlueprintReadWrite | ProtectedMember, "DisarmBearTrapInteraction"},
				{"_averageMaxVelocitySquared", "float", EditAnywhereBlueprintReadWrite | ProtectedMember, "DisarmBearTrapInteraction"},
				{"_updateMontageID", "FName", EditAnywhereBlueprintReadWrite | ProtectedMember, "DisarmBearTrapInteraction"},
				{"_loudNoiseAudibleRangeTunable", "FName", EditAnywhereBlueprintReadWrite | ProtectedMember, "DisarmBearTrapInteraction"}},
			{{"_averageMaxVelocity", "100.0"}, {"_averageMaxVelocitySquared", "10000.0"}, {"_updateMontageID", R"("BearTrapDisarm_Out")"},
				{"_loudNoiseAudibleRangeTunable", R"("LoudNoiseRange_DisarmBearTrap")"}}},
		{"SelfUntrap",
			{{"_trapImmunityDuration", "FVELTunableRowHandle", EditAnywhereBlueprintReadWrite | ProtectedMember, "SelfUntrap"},
				{"_successfulEscapeHealthy", "FAnimationMontageDescriptor", EditAnywhereBlueprintReadWrite | ProtectedMember, "SelfUntrap"},
				{"_successfulEscapeInjured", "FAnimationMontageDescriptor", EditAnywhereBlueprintReadWrite | ProtectedMember, "SelfUntrap"},
				{"_successfulEscapeCrawling", "FAnimationMontageDescriptor", EditAnywhereBlueprintReadWrite | ProtectedMember,
					"SelfUntrap"},
				{"_failedEscape", "FAnimationMontageDescriptor", EditAnywhereBlueprintReadWrite | ProtectedMember, "SelfUntrap"},
				{"_canEscape", "bool", EditAnywhereBlueprintReadWrite | Replicated | ProtectedMember, "SelfUntrap"}},
			{{"_successfulEscapeHealthy", Descriptor}, {"_failedEscape", Descriptor}, {"_canEscape", "false"}}},
		{"Untrap",
			{{"_overridableInteractions", "TArray<FString>", EditAnywhereBlueprintReadWrite | ProtectedMember, "Untrap"},
				{"_bearTrapUpdateMontageID", "FName", EditAnywhereBlueprintReadWrite | ProtectedMember, "Untrap"},
				{"_bearTrapFinishMontageID", "FName", EditAnywhereBlueprintReadWrite | ProtectedMember, "Untrap"}},
			{{"_overridableInteractions", "[]"}, {"_bearTrapUpdateMontageID", R"("BearTrapOpen")"},
				{"_bearTrapFinishMontageID", R"("BearTrapEscape")"}}},
		{"SlashedOutOfBearTrapInteraction",
			{{"_overridableInteractions", "TArray<FString>", EditAnywhereBlueprintReadWrite | ProtectedMember,
				 "SlashedOutOfBearTrapInteraction"},
				{"_updateMontage", "UAnimMontage*", EditAnywhereBlueprintReadWrite | ProtectedMember, "SlashedOutOfBearTrapInteraction"},
				{"_survivorDyingOutOfBearTrapMontageID", "FAnimationMontageDescriptor", EditAnywhereBlueprintReadWrite | ProtectedMember,
					"SlashedOutOfBearTrapInteraction"},
				{"_survivorInjuredOutOfBearTrapMontageID", "FAnimationMontageDescriptor", EditAnywhereBlueprintReadWrite | ProtectedMember,
					"SlashedOutOfBearTrapInteraction"}},
			{{"_overridableInteractions", "[]"}, {"_updateMontage", "null"}, {"_survivorDyingOutOfBearTrapMontageID", Descriptor},
				{"_survivorInjuredOutOfBearTrapMontageID", Descriptor}}},
		{"TrapKillerInteraction",
			{{"_overridableInteractions", "TArray<FString>", EditAnywhereBlueprintReadWrite | ProtectedMember, "TrapKillerInteraction"},
				{"_caughtFootRotationOffset", "FRotator", EditAnywhereBlueprintReadWrite | ProtectedMember, "TrapKillerInteraction"},
				{"_openNotifyID", "FName", EditAnywhereBlueprintReadWrite | ProtectedMember, "TrapKillerInteraction"},
				{"_footSocketName", "FName", EditAnywhereBlueprintReadWrite | ProtectedMember, "TrapKillerInteraction"}},
			{{"_caughtFootRotationOffset", R"({"Pitch":0.0,"Yaw":0.0,"Roll":0.0})"}, {"_openNotifyID", R"("OnTrapOpen")"},
				{"_footSocketName", R"("LeftFootIKSocket")"}}},
		{"TrapSurvivorInteraction",
			{{"_nonOverridableInteractions", "TArray<FString>", EditAnywhereBlueprintReadWrite | ProtectedMember,
				 "TrapSurvivorInteraction"},
				{"_trapAttachSocket", "FName", EditAnywhereBlueprintReadWrite | ProtectedMember, "TrapSurvivorInteraction"},
				{"_updateMontageID", "FName", EditAnywhereBlueprintReadWrite | ProtectedMember, "TrapSurvivorInteraction"},
				{"_updateNoScreamMontageID", "FName", EditAnywhereBlueprintReadWrite | ProtectedMember, "TrapSurvivorInteraction"},
				{"_loudNoiseRangeTunable", "FVELTunableRowHandle", EditAnywhereBlueprintReadWrite | ProtectedMember,
					"TrapSurvivorInteraction"},
				{"_hemorrhageEffectDurationTunable", "FVELTunableRowHandle", EditAnywhereBlueprintReadWrite | ProtectedMember,
					"TrapSurvivorInteraction"},
				{"_hemorrhageStatusEffect", "TSubclassOf<UStatusEffect>", EditAnywhereBlueprintReadWrite | ProtectedMember,
					"TrapSurvivorInteraction"},
				{"_mangledStatusEffect", "TSubclassOf<UStatusEffect>", EditAnywhereBlueprintReadWrite | ProtectedMember,
					"TrapSurvivorInteraction"},
				{"_honingStoneWarningStatusEffect", "TSubclassOf<UStatusEffect>", EditAnywhereBlueprintReadWrite | ProtectedMember,
					"TrapSurvivorInteraction"}},
			{{"_nonOverridableInteractions", "[]"}, {"_trapAttachSocket", R"("Socket_Trap")"},
				{"_updateMontageID", R"("BearTrapTrapSurvivor")"}, {"_updateNoScreamMontageID", R"("BearTrapTrapSurvivor_NoScream")"},
				{"_hemorrhageStatusEffect", "null"}, {"_mangledStatusEffect", "null"}, {"_honingStoneWarningStatusEffect", "null"}}},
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
	// Compares the text of two handles from different classes, so the expected form is not written
	// out here. A default row given to any of the three handles alone would make a comparison
	// fail.
	for (const char* Handle : {"_loudNoiseRangeTunable", "_hemorrhageEffectDurationTunable"})
	{
		EXPECT_EQ(ValueText(Survivor, Handle), ValueText(Types().Class("SelfUntrap")->GetDefaultObject(), "_trapImmunityDuration"))
			<< Handle;
	}
	// The const getter is protected yet visible to Blueprint, so subclasses made in the editor can
	// use it while unrelated C++ classes cannot.
	ExpectFunction(
		Types().Class("Untrap"), {"GetTrap", BlueprintPure | FUNC_Const | FUNC_Protected, {{"ReturnValue", "ABearTrap*", ReturnParam}}});
}

// Of the eight trap interactions, only SelfUntrap adds network state; the others must keep exactly
// what they inherit.
TEST_F(CharK01Test, SelfUntrapReplicatesWhetherTheTrappedPlayerCanEscapeAfterItsSeventeenInherited)
{
	UClass* SelfUntrap = Types().Class("SelfUntrap");
	ExpectReplicated(SelfUntrap, {{"_canEscape"}});
	// The inherited entries take 0 to 16, so _canEscape gets 17 and the total becomes 18.
	EXPECT_EQ(FindProperty(SelfUntrap, "_canEscape")->RepIndex, 17);
	EXPECT_EQ(SelfUntrap->ClassReps.Num(), 18);
	// A count of 17 equals the inherited part alone. Marking a field of one of these classes
	// Replicated would raise its count to 18 and fail.
	for (const char* Name : {"SetBearTrap", "ResetBearTrapInteraction", "DisarmBearTrapInteraction", "Untrap",
			 "SlashedOutOfBearTrapInteraction", "TrapKillerInteraction", "TrapSurvivorInteraction"})
	{
		EXPECT_EQ(Types().Class(Name)->ClassReps.Num(), 17) << Name << " replicates nothing of its own";
	}
}

// Checks the trap's and the survivor's animation state, and that the killer's animation class
// declares no properties.
TEST_F(CharK01Test, AnimationInstancesStartClearAndTheSurvivorsLeadsBackToItself)
{
	UClass* Trap = Types().Class("BearTrapAnimInstance");
	ExpectOwnProperties(Trap,
		{
			{"_isBeingCollected", "bool", EditAnywhereBlueprintReadWrite | ProtectedMember, "BearTrapAnimInstance"},
			{"_containsSurvivor", "bool", EditAnywhereBlueprintReadWrite | ProtectedMember, "BearTrapAnimInstance"},
			{"_isTrapSet", "bool", EditAnywhereBlueprintReadWrite | ProtectedMember, "BearTrapAnimInstance"},
			{"_wasJustDisarmed", "bool", EditAnywhereBlueprintReadWrite | ProtectedMember, "BearTrapAnimInstance"},
		});
	ExpectDefaults(
		Trap, {{"_isBeingCollected", "false"}, {"_containsSurvivor", "false"}, {"_isTrapSet", "false"}, {"_wasJustDisarmed", "false"}});
	ExpectFunction(
		Trap, {"KillerHasBearTrapNoDamageModifier", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "bool", ReturnParam}}});
	// The four setters differ in name only: each is public, callable from Blueprint and takes one
	// bool.
	for (const char* Setter : {"SetContainsSurvivor", "SetIsBeingCollected", "SetIsTrapSet", "SetWasJustDisarmed"})
	{
		// Reads the parameter's name from the function itself, so the loop fixes its type and
		// flags but accepts any name. The first child property is the only parameter here.
		const UFunction* Function = FunctionOf(Trap, Setter);
		ExpectFunction(Trap, {Setter, BlueprintCallable | FUNC_Public, {{*Function->ChildProperties->GetName(), "bool", InParam}}});
	}
	// A setter leaves the flag it names alone.
	UObject* Defaults = Trap->GetDefaultObject();
	// The call goes to the class default object, the same one read by the expectation after it, so
	// no instance has to be made.
	FParameterRecord SetIsTrapSet(FunctionOf(Trap, "SetIsTrapSet"));
	SetIsTrapSet.Param<bool>("isTrapSet") = true;
	SetIsTrapSet.Call(Defaults);
	EXPECT_EQ(ValueText(Defaults, "_isTrapSet"), "false");

	UClass* Survivor = Types().Class("SurvivorBearTrapAnimInstance");
	// Both fields are transient and editable on instances only, unlike the trap's four flags
	// above, which can be edited on class defaults as well.
	ExpectOwnProperties(Survivor,
		{
			{"_isTrapped", "bool", EditInstanceOnlyBlueprintReadWriteTransient | ProtectedMember, "SurvivorBearTrapAnimInstance"},
			{"_interactionType", "EInteractionAnimation", EditInstanceOnlyBlueprintReadWriteTransient | ProtectedMember,
				"SurvivorBearTrapAnimInstance"},
		});
	ExpectDefaults(Survivor, {{"_isTrapped", "false"}, {"_interactionType", R"("None")"}});
	UClass* LayerUpdate = Types("AnimToolkit").Interface("AnimLayerUpdateInterface");
	// Has to stop the test on failure, because entry 0 is read next.
	ASSERT_EQ(Survivor->Interfaces.Num(), 1);
	EXPECT_EQ(Survivor->Interfaces[0].Class, LayerUpdate);
	// The default object stands in for a live instance. Creating one would need a skeletal mesh
	// component as its outer.
	UObject* Instance = Survivor->GetDefaultObject();
	EXPECT_EQ(static_cast<IAnimLayerUpdateInterface*>(Instance->GetInterfaceAddress(LayerUpdate))->_getUObject(), Instance);

	// Null means the class declares no properties of its own; inherited ones are not in this list.
	EXPECT_EQ(Types().Class("TrapperAnimInstance")->ChildProperties, nullptr);
}

// Two of the four add-ons have fields of their own; the other two are told apart by class alone.
TEST_F(CharK01Test, AddOnsHoldTheirEffectsAndAnEmptyMapOfDisarmedTraps)
{
	UClass* Revealer = Types().Class("Addon_Beartrap_DisarmRevealer");
	ExpectOwnProperties(Revealer,
		{
			{"_auraRevealDuration", "float", EditAnywhereBlueprintReadWrite | PrivateMember, "Addon_Beartrap_DisarmRevealer", true},
			{"_timedRevealToKillerStatusEffect", "TSubclassOf<UStatusEffect>", EditAnywhereBlueprintReadWrite | PrivateMember,
				"Addon_Beartrap_DisarmRevealer", true},
			{"_disarmedTrapMap", "TMap<ABearTrap*, ASurvivor*>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				"Addon_Beartrap_DisarmRevealer", true},
		});
	// An empty map prints as [], like an empty array. The map is transient, so its entries exist
	// only at run time and are not saved with the add-on.
	ExpectDefaults(Revealer, {{"_auraRevealDuration", "0.0"}, {"_timedRevealToKillerStatusEffect", "null"}, {"_disarmedTrapMap", "[]"}});
	UClass* RustedJaws = Types().Class("Addon_Beartrap_RustedJaws");
	ExpectOwnProperties(RustedJaws,
		{
			{"_mangledEffectClass", "TSubclassOf<UStatusEffect>", EditAnywhereBlueprintReadWrite | PrivateMember,
				"Addon_Beartrap_RustedJaws", true},
			{"_mangledEffectLifetime", "float", EditAnywhereBlueprintReadWrite | PrivateMember, "Addon_Beartrap_RustedJaws", true},
		});
	// No effect class and a lifetime of 0.0: the native class leaves both for content to set.
	ExpectDefaults(RustedJaws, {{"_mangledEffectClass", "null"}, {"_mangledEffectLifetime", "0.0"}});
	// Checks that these two classes add no properties, so whatever sets them apart lies outside
	// their reflected fields.
	for (const char* Name : {"Addon_Beartrap_05", "IridescentStone"}) EXPECT_EQ(Types().Class(Name)->ChildProperties, nullptr) << Name;
	for (const char* Name : {"Addon_Beartrap_05", "Addon_Beartrap_DisarmRevealer", "Addon_Beartrap_RustedJaws", "IridescentStone"})
	{
		// Compares with the parent's count instead of a fixed number, so a replicated property
		// added to ItemAddon does not break this check, while one added to an add-on does.
		EXPECT_EQ(Types().Class(Name)->ClassReps.Num(), Types("Velmora").Class("ItemAddon")->ClassReps.Num())
			<< Name << " replicates what add-ons do";
	}
}
