// The K39 killer's module: the tentacle-swing power with its ability, tunables and
// replicated states, the tentacles actor and targeting, interactions, powerup mode
// and infection, perks, add-ons, animation instances and cosmetic actors, checked
// through the registry.
#include "ActorTestSupport.h"
#include "AnimNotifyHandler.h"
#include "Components/ActorComponent.h"
#include "Components/SceneComponent.h"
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
	// The texts that property values are compared with, in the JSON form the test support prints:
	// an empty montage descriptor, tag container and tag query, and a vector at the origin.
	const char* const Descriptor = R"({"MontageID":"None","Tags":[]})";
	const char* const EmptyTags = R"({"GameplayTags":[]})";
	const char* const EmptyQuery = R"({"TagDictionary":[],"QueryTokenStream":[]})";
	const char* const ZeroVector = R"({"X":0.0,"Y":0.0,"Z":0.0})";

	// Finds a class by its registered name, which has no U or A prefix, so the tests need none of
	// the module's own headers.
	UClass* ClassNamed(std::string_view Name)
	{
		return Types("CharK39").Class(Name);
	}

	// The structure value that the property Name holds inside Container.
	void* StructIn(const UStruct* Owner, void* Container, std::string_view Name)
	{
		// The property's offset is added to Container, so Owner has to describe what Container
		// really is: the class for an object, or the function for its parameter block. The name
		// must exist, as the lookup is used unchecked. The result points into Container and is
		// valid only as long as that is.
		return FindProperty<FStructProperty>(Owner, Name)->ContainerPtrToValuePtr<void>(Container);
	}

	// Groups the classes by the flags and metadata that the registration test expects. Component,
	// InlineComponent and Interaction count as components; the last two must also be
	// EditInlineNew.
	enum EKind : uint8
	{
		// Covers plain objects and actors alike; where actors differ, the test asks the class
		// itself.
		Object,
		Component,
		InlineComponent, // EditInlineNew component
		Interaction, // EditInlineNew scene component: the engine's hidden categories
		// These must be transient and live within a skeletal mesh component, as the engine's
		// UAnimInstance does.
		Animation,
	};

	// One row of expectations for a class. Super is a full object path, so a class moved to
	// another parent fails even if the new parent has the same short name in a different module.
	struct FClassCase
	{
		const char* Name;
		const char* Super;
		EKind Kind;
		// True where the API macro stands on the class itself, as in UK39Utilities; false where
		// just the constructor carries it, as in AK39TentacleTargetIndicator.
		bool bExported;
		// Defaults to false, so only the rows of abstract classes have to mention it.
		bool bAbstract = false;
	};

	// The tests look each row up by name, so the order is free, but the totals are fixed: 46 rows,
	// of which 29 are components and 23 are exported whole.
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

	// Written with the F prefix, as the export checks need the C++ name. Registry lookups skip the
	// first character, so FK39TentacleSkin is looked up as K39TentacleSkin.
	const char* const Structures[] = {"FK39TentacleSwingData", "FK39TentacleSwingInputData", "FTentacleSwingCooldownSettings",
		"FK39TentacleCosmeticSettings", "FK39TentacleSkin", "FK39TentacleTargetIndicatorSettings"};
}

using CharK39Test = TModuleTest<"CharK39">;

// Walks the class table once and checks what reflection holds about each class: its parent, flags,
// metadata, header path, configuration and whether an object can be made of it. The structures
// follow with a shorter check. A class added to the module without a row here fails on the counts.
TEST_F(CharK39Test, RegistersFortySixBlueprintableClassesSixStructuresAndTwoEnumerations)
{
	ExpectGameModule("CharK39", {.Classes = 46, .Structures = 6, .Enumerations = 2});
	// Ties the table to the registered count: with as many rows as classes and each row found by
	// name, no class is passed over as long as no name is repeated.
	ASSERT_EQ(std::size(Classes), 46u);
	int32 Components = 0;
	for (const FClassCase& Case : Classes)
	{
		// Puts the class name into the failure messages, since the same checks run for 46 rows.
		SCOPED_TRACE(Case.Name);
		UClass* Class = ClassNamed(Case.Name);
		const bool bComponent = Case.Kind == Component || Case.Kind == InlineComponent || Case.Kind == Interaction;
		// Adds 1 for a component and 0 for anything else; the sum is checked after the loop.
		Components += bComponent;
		EXPECT_EQ(Class->GetSuperClass()->GetPathName().View(), Case.Super);
		EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Native));
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_Abstract), Case.bAbstract);
		// An API macro on the class sets CLASS_RequiredAPI. CLASS_MinimalAPI comes from the
		// MinimalAPI specifier, so a class that exports only its constructor has neither flag.
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_RequiredAPI), Case.bExported) << "exported whole";
		EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_MinimalAPI));
		EXPECT_EQ(Class->IsChildOf(UActorComponent::StaticClass()), bComponent);
		// UActorComponent declares DefaultToInstanced and its subclasses inherit it, so this flag
		// has to agree with the parentage checked just before.
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_DefaultToInstanced), bComponent);
		EXPECT_EQ(Class->HasMetaData("BlueprintSpawnableComponent"), bComponent);
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_EditInlineNew), Case.Kind == InlineComponent || Case.Kind == Interaction);
		// Inherited from UAnimInstance, which is declared transient; no other row may have the
		// flag.
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_Transient), Case.Kind == Animation);
		// ClassWithin limits the outer an object may have. A class that declares nothing gets
		// UObject, which allows any outer.
		EXPECT_EQ(Class->ClassWithin->GetPathName().View(),
			Case.Kind == Animation ? "/Script/Engine.SkeletalMeshComponent" : "/Script/CoreUObject.Object")
			<< "animation instances live within a skeletal mesh component";
		// Inherited too: USceneComponent hides Trigger and PhysicsVolume, and UAnimInstance hides
		// its own category. Plain components and objects must hide nothing.
		const char* Hidden = Case.Kind == Interaction ? "Trigger PhysicsVolume" : Case.Kind == Animation ? "AnimInstance" : "";
		EXPECT_EQ(Class->GetMetaData("HideCategories").View(), Hidden);
		EXPECT_EQ(Class->GetMetaData("IsBlueprintBase").View(), "true");
		EXPECT_EQ(Class->GetMetaData("BlueprintType").View(), "true");
		EXPECT_EQ(Class->GetMetaData("IncludePath").View(), std::string(Case.Name) + ".h");
		// File names have no type prefix either: UK39Utilities expects K39Utilities.h as its
		// include path and Public/K39Utilities.h as its module path. Renaming a header without its
		// class fails here.
		EXPECT_EQ(Class->GetMetaData("ModuleRelativePath").View(), std::string("Public/") + Case.Name + ".h");
		for (const FString& Function : FunctionNames(Class))
		{
			// A function carries the path of the header that declares it, so one that moved to
			// another class's header is noticed.
			EXPECT_EQ(FunctionOf(Class, *Function)->GetMetaData("ModuleRelativePath").View(), std::string("Public/") + Case.Name + ".h")
				<< *Function;
		}
		// Passing false leaves out inherited properties, whose metadata names the header of the
		// class that declared them.
		for (TFieldIterator<FProperty> Property(Class, false); Property; ++Property)
		{
			EXPECT_EQ(Property->GetMetaData("ModuleRelativePath").View(), std::string("Public/") + Case.Name + ".h")
				<< *Property->GetName();
		}
		// No configuration of its own: actors and components keep the engine's.
		EXPECT_EQ(Class->ClassConfigName, Class->GetSuperClass()->ClassConfigName);
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_Config), Class->GetSuperClass()->HasAnyClassFlags(CLASS_Config));
		// Actors and components must read the Engine configuration, which AActor and
		// UActorComponent declare and their subclasses inherit.
		if (Class->IsChildOf(AActor::StaticClass()) || bComponent) { EXPECT_EQ(Class->ClassConfigName, FName("Engine")); }
		// Content derives Blueprints from every class; only the concrete ones are instanced as they stand.
		EXPECT_TRUE(MakeScriptClass(Class));
		// An object has to come back exactly where the row is not abstract: K39Power gives one,
		// while K39P01 gives null. Animation rows are left out.
		if (Case.Kind != Animation) { EXPECT_EQ(NewObject<UObject>(nullptr, Class) != nullptr, !Case.bAbstract); }
	}
	// Fourteen rows up to the infected component, four in the perk group, where one is a status
	// effect, and eleven add-ons.
	EXPECT_EQ(Components, 29);
	for (const char* Struct : Structures)
	{
		SCOPED_TRACE(Struct);
		// The pointer moved by one character skips the F, both here and in the header path below.
		UScriptStruct* Found = Types().Struct(Struct + 1);
		EXPECT_EQ(Found->GetMetaData("BlueprintType").View(), "true");
		EXPECT_EQ(Found->GetMetaData("ModuleRelativePath").View(), std::string("Public/") + (Struct + 1) + ".h");
	}
	// Goes past the helper and finds a class by its full object path, to show that the path and
	// the short name lead to the same object.
	EXPECT_EQ(FindObject<UClass>(nullptr, "/Script/CharK39.K39TentacleSwingAbility"), ClassNamed("K39TentacleSwingAbility"));
}

// Looks at the symbols the module's library exports, not at reflection. Each class must export its
// registration, but StaticClass only where the whole class is exported. Other modules link against
// these symbols, so a moved API macro can break them even while reflection still looks the same.
TEST_F(CharK39Test, ExportsRegistrationOfEveryTypeAndWholeClassesOnlyWhereDeclared)
{
	int32 Whole = 0;
	for (const FClassCase& Case : Classes)
	{
		// Symbols carry the C++ name with its prefix, which the registry name in the row does not
		// have.
		const std::string Name = NativeClassName(ClassNamed(Case.Name));
		ExpectExports("CharK39", ClassRegistrationExports(Name));
		if (Case.bExported) ExpectExports("CharK39", {StaticClassExport(Name)});
		else ExpectNotExported("CharK39", {StaticClassExport(Name)});
		Whole += Case.bExported;
	}
	// Counted from the table, so this guards the rows, while the checks in the loop guard the
	// library. It also means that the other 23 classes must keep StaticClass to themselves.
	EXPECT_EQ(Whole, 23);
	for (const char* Struct : Structures) ExpectExports("CharK39", StructRegistrationExports(Struct));
	for (const char* Enum : {"EK39TentacleSwingResult", "EK39PowerupModeStatus"})
		ExpectExports("CharK39", EnumRegistrationExports("CharK39", Enum));
	// Members of a class exported whole; those of one that is not stay inside, remote calls' native sides included.
	ExpectExports("CharK39",
		{"UK39TentacleSwingAbilityData::GetGateBlockerDuration() const",
			"UK39TentacleSwingAbility::Server_SetHasHitCollision(bool, AActor*)"});
	// One member from each of three classes that are not exported whole, including a const getter,
	// a console command and the native body of a client call.
	ExpectNotExported("CharK39",
		{"AK39Power::GetTentaclesActor() const", "UK39CheatComponent::VEL_K39ActivatePowerupEffect()",
			"UK39P01::Client_UpdateHudIcon_Implementation(float) const"});
}

// Three views of each enumeration have to agree: the registry's, the library's StaticEnum and that
// of the fields typed with it. The numbers matter as much as the names, because other tests write
// them as raw bytes, for example 3 for Swing and 4 for GrabSurvivor.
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
		// EnumClass is the form of a C++ enum class, whose entries are scoped by the type's name.
		EXPECT_EQ(Enum->CppForm, UEnum::ECppForm::EnumClass);
		EXPECT_EQ(Enum->GetMetaData("BlueprintType").View(), "true");
		// The short name is expected here, without its scope: 4 gives GrabSurvivor, not
		// EK39TentacleSwingResult::GrabSurvivor.
		for (const FExpectedEnumerator& Entry : Case.Entries) EXPECT_EQ(Enum->GetNameStringByValue(Entry.Value).View(), Entry.Name);

		// The library's lookup answers with the enumeration the package holds under that name, every time.
		using FStaticEnum = UEnum* (*)();
		// The specialisation is found by its written-out signature and called through a plain
		// function pointer. The cast checks nothing, so the text and FStaticEnum must describe the
		// same function.
		auto Lookup = reinterpret_cast<FStaticEnum>(ExportedSymbol("CharK39", "UEnum* StaticEnum<" + std::string(Case.Name) + ">()"));
		// An ASSERT, so that the test stops before a null pointer is called.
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
		// Held as JSON text, which is why the name stands in quotes inside the raw string.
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
		// Compares the enumeration object itself, so a field typed with another enumeration of the
		// same entries would still fail.
		EXPECT_EQ(FindProperty<FEnumProperty>(ClassNamed(User.Class), User.Field)->GetEnum(), Types().Enum(User.Enum));
		ExpectDefaults(ClassNamed(User.Class), {{User.Field, User.Default}});
	}
}

// Runs the command along both of its paths: by text through the player's controller, and by a
// direct call of the UFunction. The component's class field is set first and read at the end, to
// show that the calls leave it as it was.
TEST_F(CharK39Test, TheActivatePowerupCommandReachesTheCheatComponentFromTheConsoleAndFromABlueprint)
{
	UClass* Cheat = ClassNamed("K39CheatComponent");
	ExpectOwnProperties(Cheat,
		{{"_k39KillerPowerupModeEffectClass", "TSubclassOf<UStatusEffect>", EditAnywhereBlueprintReadWrite | ProtectedMember,
			"K39CheatComponent"}});
	ExpectDefaults(Cheat, {{"_k39KillerPowerupModeEffectClass", "null"}});
	// The Exec flag is what lets the console find the function by name; BlueprintCallable opens
	// the second path.
	ExpectFunctions(Cheat, {{"VEL_K39ActivatePowerupEffect", ExecBlueprintCallable | FUNC_Public, {}}});

	// A player's controller carries the component; the console path finds the command on it.
	APlayerController* Controller = NewObject<UWorld>()->SpawnActor<APlayerController>();
	// The controller is passed as the outer, which makes the component one of its own; the console
	// search relies on that. The class used is a Blueprint child, as content would have it.
	UObject* Component = StaticConstructObject_Internal(MakeScriptClass(Cheat), Controller, FName("K39Cheats"));
	// The base StatusEffect class is enough here, since the test only needs a value that is not
	// null.
	ValueOf<UClass*>(Component, "_k39KillerPowerupModeEffectClass") = Types("Velmora").Class("StatusEffect");
	FString Error;
	// The second spelling has leading blanks and lower-case letters; the command must be found
	// either way and leave no error text.
	for (const char* Command : {"VEL_K39ActivatePowerupEffect", "  vel_k39activatepowerupeffect"})
	{
		EXPECT_TRUE(Controller->ProcessConsoleExec(Command, Error)) << Command;
		EXPECT_TRUE(Error.IsEmpty()) << Command;
	}
	// A wrong argument count still counts as handled, so the call returns true, and the mismatch
	// shows only in Error: 0 taken, 1 given.
	EXPECT_TRUE(Controller->ProcessConsoleExec("VEL_K39ActivatePowerupEffect now", Error));
	EXPECT_EQ(Error, FString("VEL_K39ActivatePowerupEffect takes 0 arguments, 1 given"));
	// A Blueprint calls the same function, with the same native body behind it.
	UFunction* Command = FunctionOf(Cheat, "VEL_K39ActivatePowerupEffect");
	// The Blueprint child does not override the command, so a lookup on the instance has to end at
	// the native function.
	EXPECT_EQ(Component->FindFunctionChecked("VEL_K39ActivatePowerupEffect"), Command);
	FParameterRecord(Command).Call(Component);
	ExpectValues(Component, {{"_k39KillerPowerupModeEffectClass", R"("/Script/Velmora.StatusEffect")"}});
	// The command belongs to the player's own components only.
	EXPECT_FALSE(NewObject<UWorld>()->SpawnActor<APlayerController>()->ProcessConsoleExec("VEL_K39ActivatePowerupEffect", Error));
}

// Calls the static check once without actors and once with a survivor and a killer, and expects
// the same kind of answer both times. The scoring component is covered here as well: a single
// tunable of 2.0 and no functions.
TEST_F(CharK39Test, TheUtilityRefusesEverySurvivorAndTheScoringWindowLastsTwoSeconds)
{
	UClass* Utilities = ClassNamed("K39Utilities");
	// No property of its own, as a function library holds no state.
	EXPECT_EQ(Utilities->ChildProperties, nullptr);
	ExpectFunctions(Utilities,
		{{"IsSurvivorAbleToBeAffectedByPower", BlueprintPure | FUNC_Static | FUNC_Public | FUNC_HasOutParms,
			{{"survivor", "ASurvivor*", ConstParam}, {"killer", "AKiller*", ConstParam},
				{"preventTargetingSurvivorTags", "FGameplayTagContainer", ConstRefParam}, {"ReturnValue", "bool", ReturnParam}}}});
	// The const of a pointer parameter is kept as NativeConst metadata on the property, besides
	// the flags in the row above, so both are checked.
	EXPECT_TRUE(FunctionOf(Utilities, "IsSurvivorAbleToBeAffectedByPower")->FindPropertyByName("survivor")->HasMetaData("NativeConst"));
	UObject* Survivor = NewObject<UObject>(nullptr, Types("Velmora").Class("Survivor"));
	UObject* Killer = NewObject<UObject>(nullptr, Types("Velmora").Class("Killer"));
	for (bool bWithActors : {false, true})
	{
		// Reflection calls a static function through some object of the class, and the class
		// default object serves for that. The lambda fills the parameters of the call.
		ExpectPlaceholderResult(Utilities->GetDefaultObject(), "IsSurvivorAbleToBeAffectedByPower", [&](FParameterRecord& Call) {
			Call.Param<UObject*>("survivor") = bWithActors ? Survivor : nullptr;
			Call.Param<UObject*>("killer") = bWithActors ? Killer : nullptr;
		});
	}

	UClass* Scoring = ClassNamed("K39ScoringComponent");
	ExpectOwnProperties(
		Scoring, {{"_windowToHitSurvivorDuration", "float", EditAnywhereBlueprintReadWrite | PrivateMember, "K39ScoringComponent", true}});
	ExpectDefaults(Scoring, {{"_windowToHitSurvivorDuration", "2.0"}});
	EXPECT_EQ(FunctionNames(Scoring).Num(), 0);
}

// Follows a Blueprint event that returns a value, first on a class without a body for it and then
// on one with a body. The tentacles getter is checked on the first of the two.
TEST_F(CharK39Test, ThePowerAsksItsBlueprintForTheSlashInteractionAndNeverGivesItsTentacles)
{
	UClass* Power = ClassNamed("K39Power");
	ExpectOwnProperties(
		Power, {{"_tentaclesActor", "AK39TentaclesActor*", EditInstanceOnlyBlueprintReadWriteTransient | ProtectedMember, "K39Power"}});
	ExpectDefaults(Power, {{"_tentaclesActor", "null"}});
	ExpectFunctions(Power,
		{
			{"GetSlashSurvivorInteraction", BlueprintCallableImplementableEvent | FUNC_BlueprintPure | FUNC_Public,
				{{"ReturnValue", "UInteractionDefinition*", ReturnParam}}},
			{"GetTentaclesActor", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "AK39TentaclesActor*", ReturnParam}}},
		});
	// ClassReps starts with the parent's entries, so equal counts mean that the class adds no
	// replicated property. Several tests below use the same comparison.
	EXPECT_EQ(Power->ClassReps.Num(), Power->GetSuperClass()->ClassReps.Num());

	// Without a Blueprint body the event answers null; with one, what the Blueprint returns.
	UClass* Script = MakeScriptClass(Power);
	UObject* Plain = NewObject<UObject>(nullptr, Script);
	// Filled before the getter is called, so its answer cannot be put down to an empty field.
	ValueOf<UObject*>(Plain, "_tentaclesActor") = NewObject<UObject>(nullptr, ClassNamed("K39TentaclesActor"));
	FParameterRecord Unanswered(FunctionOf(Power, "GetSlashSurvivorInteraction"));
	Unanswered.Call(Plain);
	// An event that nothing implements leaves the zeroed return value as it was, which reads as
	// null for a pointer. A caller has to expect that.
	EXPECT_EQ(Unanswered.Param<UObject*>("ReturnValue"), nullptr);
	ExpectPlaceholderResult(Plain, "GetTentaclesActor");

	// A second Blueprint class, because a function added to the first would also answer for Plain.
	UClass* Implemented = MakeScriptClass(Power);
	UObject* Slash = NewObject<UObject>(nullptr, Types("Velmora").Class("InteractionDefinition"));
	UFunction* Event = FunctionOf(Power, "GetSlashSurvivorInteraction");
	// The body gets only a raw parameter block. The return value is found in it through Event's
	// own property, which must be the same function that the record below is built from. Slash and
	// Event are captured by reference and so have to outlive the call.
	ASSERT_TRUE(AddScriptFunction(Implemented, "GetSlashSurvivorInteraction",
		[&](UObject*, void* Parms) { ValueOf<UObject*>(Event, Parms, "ReturnValue") = Slash; }));
	FParameterRecord Asked(Event);
	// Called through the native event, yet on an object of the Blueprint class, so the Blueprint's
	// body must be the one that runs.
	Asked.Call(NewObject<UObject>(nullptr, Implemented));
	EXPECT_EQ(Asked.Param<UObject*>("ReturnValue"), Slash);
}

// Pins the ability's fields, defaults, replicated values and functions. Replicated properties are
// numbered in order with the parent's first, so a value added to the base or placed between these
// shifts the numbers of those that follow.
TEST_F(CharK39Test, TheSwingAbilityReplicatesItsSixValuesAtIndicesEightToThirteen)
{
	UClass* Ability = ClassNamed("K39TentacleSwingAbility");
	const char* Category = "K39TentacleSwingAbility";
	// A closing true goes with a private field open to Blueprints, which needs AllowPrivateAccess
	// in its declaration; protected fields in the other tests have no such entry. The six rows
	// with Replicated must match the replication list further down.
	ExpectOwnProperties(Ability,
		{
			{"_tentacleTargetIndicatorClass", "TSubclassOf<AK39TentacleTargetIndicator>", EditAnywhereBlueprintReadWrite | PrivateMember,
				Category, true},
			{"_tentacleTargetIndicator", "AK39TentacleTargetIndicator*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				Category, true},
			{"_chargeTentacleInteractionClass", "TSubclassOf<UInteractionDefinition>", EditAnywhereBlueprintReadWrite | PrivateMember,
				Category, true},
			{"_launchTentacleInteractionClass", "TSubclassOf<UInteractionDefinition>", EditAnywhereBlueprintReadWrite | PrivateMember,
				Category, true},
			{"_cancelSwingInteractionClass", "TSubclassOf<UInteractionDefinition>", EditAnywhereBlueprintReadWrite | PrivateMember,
				Category, true},
			{"_cachedTentacleSwingData", "FK39TentacleSwingData", EditAnywhereBlueprintReadWrite | Replicated | PrivateMember, Category,
				true},
			{"_hasSuccessfullySwungAtLeastOnce", "bool", EditAnywhereBlueprintReadWrite | Replicated | PrivateMember, Category, true},
			{"_cachedTentacleSwingResult", "EK39TentacleSwingResult", EditAnywhereBlueprintReadWrite | Replicated | PrivateMember, Category,
				true},
			{"_maximumTentacleSwingRange", "FNonTunableStat", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_maximumSwingCount", "FNonTunableStat", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_adjustingStateDuration", "FNonTunableStat", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_slidingDuration", "FNonTunableStat", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_turnLimitationStrategy", "UTurnLimitationStrategy*", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_mouseLimitationCurve", "UCurveFloat*", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_controllerLimitationCurve", "UCurveFloat*", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_angleDistanceCurve", "UCurveFloat*", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_swingHeightCurve", "UCurveFloat*", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_swingHeightCurveSurvivor", "UCurveFloat*", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_stunFailSafeDuration", "float", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_recentlySwingingTimer", "UTimerObject*", EditAnywhereBlueprintReadWrite | Replicated | PrivateMember, Category, true},
			{"_k39KillerPowerupModeEffectClass", "TSubclassOf<UStatusEffect>", EditAnywhereBlueprintReadWrite | PrivateMember, Category,
				true},
			{"_swingCooldownStateTags", "FGameplayTagContainer", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_powerupWithdrawalAdditionalTimer", "float", EditAnywhereBlueprintReadWrite | Replicated | PrivateMember, Category, true},
			{"_hasBegunQuickTimeEvent", "bool", EditAnywhereBlueprintReadWrite | Replicated | PrivateMember, Category, true},
		});
	// Both fields hold objects owned by the ability itself. The instanced flag makes a copied
	// ability get its own object in place of sharing one, and EditInline lets that object be
	// edited within its owner.
	for (const char* Instanced : {"_turnLimitationStrategy", "_recentlySwingingTimer"})
	{
		EXPECT_TRUE(FindProperty(Ability, Instanced)->HasAllPropertyFlags(CPF_InstancedReference)) << Instanced;
		EXPECT_EQ(FindProperty(Ability, Instanced)->GetMetaData("EditInline").View(), "true") << Instanced;
	}
	// Of the values listed here, only the stun duration of 2.0 is neither zero, false, null nor
	// empty.
	ExpectDefaults(Ability,
		{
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

	// Only _hasBegunQuickTimeEvent names a function to call on arrival; the other five values
	// reach a client without any notification.
	ExpectReplicated(Ability,
		{
			{"_cachedTentacleSwingData"},
			{"_hasSuccessfullySwungAtLeastOnce"},
			{"_cachedTentacleSwingResult"},
			{"_recentlySwingingTimer"},
			{"_powerupWithdrawalAdditionalTimer"},
			{"_hasBegunQuickTimeEvent", "OnRep_HasBegunQuickTimeEvent"},
		});
	EXPECT_EQ(Ability->GetSuperClass()->ClassReps.Num(), 8) << "the ability base's replicated values come first";
	// The parent takes indices 0 to 7, so the six values here take 8 to 13, which makes 14 entries
	// in all.
	int32 Index = 8;
	for (const char* Name : {"_cachedTentacleSwingData", "_hasSuccessfullySwungAtLeastOnce", "_cachedTentacleSwingResult",
			 "_recentlySwingingTimer", "_powerupWithdrawalAdditionalTimer", "_hasBegunQuickTimeEvent"})
	{
		EXPECT_EQ(FindProperty(Ability, Name)->RepIndex, Index++) << Name;
	}
	EXPECT_EQ(Ability->ClassReps.Num(), 14);

	// OnStun is native and private without being open to Blueprints, unlike the other three. Its
	// const reference parameter is enough to set FUNC_HasOutParms, although nothing is handed back
	// through it.
	ExpectFunctions(Ability,
		{
			{"OnRep_HasBegunQuickTimeEvent", BlueprintCallable | FUNC_Private, {}},
			{"OnStun", FUNC_Final | FUNC_Native | FUNC_Private | FUNC_HasOutParms,
				{{"gameplayTag", "FGameplayTag", ConstParam}, {"gameEventData", "FGameEventData", ConstRefParam}}},
			{"Server_CacheSwingData", BlueprintCallableServerReliable | FUNC_Private,
				{{"swingData", "FK39TentacleSwingData", InParam}, {"swingResult", "EK39TentacleSwingResult", InParam}}},
			{"Server_SetHasHitCollision", BlueprintCallableServerReliable | FUNC_Public,
				{{"hasHitCollision", "bool", InParam}, {"hitActor", "AActor*", InParam}}},
		});
}

// Drives the ability over a simulated network with one server and two clients, the first of which
// owns the killer. It goes through both directions: calls from the owner up to the server, then
// replicated values from the server down to both clients. Nothing crosses before Net.Tick, so each
// comparison follows one.
TEST_F(CharK39Test, TheOwningClientsSwingReachesTheServerUncheckedAndTheReplicatedSwingReachesEveryone)
{
	FNetDriverStandIn Net;
	FNetConnectionStandIn& Owner = Net.AddClient();
	FNetConnectionStandIn& Other = Net.AddClient();
	AActor* Killer = Net.GetServerWorld()->SpawnActor<AActor>();
	Killer->SetReplicates(true);
	// Unreal runs a server call only when it comes from the connection that owns the actor;
	// without this line the owner's calls would be dropped.
	Killer->SetOwner(Owner.GetPlayerController());
	AActor* Survivor = Net.GetServerWorld()->SpawnActor<AActor>();
	// Replicated so that each client has a copy of it, since the hit report and the swing data
	// both refer to a survivor.
	Survivor->SetReplicates(true);
	UActorComponent* OnServer = AddReplicatedComponent(Killer, ClassNamed("K39TentacleSwingAbility"));
	// The first tick creates the copies on the clients; before it there would be no client object
	// to look up.
	Net.Tick();
	UActorComponent* OnOwner = Owner.GetClientObject(OnServer);
	ASSERT_TRUE(OnOwner);

	// The client's calls run on the server, validated by nothing and reliable on a lossy link; the bodies keep nothing.
	UClass* Ability = ClassNamed("K39TentacleSwingAbility");
	for (const char* Call : {"Server_CacheSwingData", "Server_SetHasHitCollision"})
	{
		SCOPED_TRACE(Call);
		// FUNC_NetValidate comes from the WithValidation specifier, which would add a check on the
		// server before the body runs.
		EXPECT_FALSE(FunctionOf(Ability, Call)->HasAnyFunctionFlags(FUNC_NetValidate));
		// The same function has two callspaces: on the client it is sent away, and on the server
		// it runs in place.
		EXPECT_EQ(CallspaceOf(OnOwner, Call), FunctionCallspace::Remote);
		EXPECT_EQ(CallspaceOf(OnServer, Call), FunctionCallspace::Local);
	}
	// From here on unreliable calls are lost on this connection, so a call that still arrives must
	// have been sent reliably.
	Owner.SetLosesUnreliableCalls(true);
	FParameterRecord Cache(FunctionOf(Ability, "Server_CacheSwingData"));
	UScriptStruct* SwingData = Types().Struct("K39TentacleSwingData");
	// Goes in two steps: the structure within the parameter block, then the field within that
	// structure, each with the type that describes it.
	ValueOf<FVector>(SwingData, StructIn(Cache.GetFunction(), Cache.Get(), "swingData"), "Destination") = FVector(100.0, 0.0, 0.0);
	// 4 is GrabSurvivor, written as a byte because the enumeration's C++ type is not included
	// here.
	Cache.Param<uint8>("swingResult") = 4;
	Cache.Call(OnOwner);
	FParameterRecord Hit(FunctionOf(Ability, "Server_SetHasHitCollision"));
	Hit.Param<bool>("hasHitCollision") = true;
	// The client passes its own copy of the survivor; an object reference is matched with the
	// server's actor on the way, so the server's pointer would be wrong here.
	Hit.Param<UObject*>("hitActor") = Owner.GetClientObject(Survivor);
	Hit.Call(OnOwner);
	Net.Tick();
	// Reliable calls keep their order, so the list must match the order in which they were made.
	EXPECT_EQ(Owner.GetCallsRunOnServer(), (TArray<FName>{"Server_CacheSwingData", "Server_SetHasHitCollision"}));
	// GrabSurvivor and a destination of 100 were sent, yet both fields must still read as on the
	// class default object. The temporary string behind c_str lives until this whole statement
	// ends, which is long enough for the comparison.
	ExpectValues(OnServer,
		{{"_cachedTentacleSwingResult", R"("NoResult")"},
			{"_cachedTentacleSwingData", ValueText(Ability->GetDefaultObject(), "_cachedTentacleSwingData").c_str()}});

	// What the server keeps reaches every client.
	void* Kept = StructIn(Ability, OnServer, "_cachedTentacleSwingData");
	// Written straight into the server's component; the next tick finds the changed values and
	// sends them.
	ValueOf<FVector>(SwingData, Kept, "Destination") = FVector(1.0, 2.0, 3.0);
	ValueOf<AActor*>(SwingData, Kept, "TargetSurvivor") = Survivor;
	// 3 is Swing, which the clients must show by name below.
	ValueOf<uint8>(OnServer, "_cachedTentacleSwingResult") = uint8(3);
	ValueOf<bool>(OnServer, "_hasBegunQuickTimeEvent") = true;
	// The counterexample: this field is not replicated, so the clients must keep their own 2.0
	// while the server holds 9.0.
	ValueOf<float>(OnServer, "_stunFailSafeDuration") = 9.0f;
	Net.Tick();
	// The second client owns nothing here, so its copy shows that the values are not limited to
	// the owner.
	for (FNetConnectionStandIn* Client : {&Owner, &Other})
	{
		UObject* Copy = Client->GetClientObject<UObject>(OnServer);
		ASSERT_TRUE(Copy);
		const void* Data = StructIn(Ability, Copy, "_cachedTentacleSwingData");
		EXPECT_EQ(ValueOf<FVector>(SwingData, Data, "Destination"), FVector(1.0, 2.0, 3.0));
		// The pointer is translated for each client: it must name that client's own survivor, not
		// the server's.
		EXPECT_EQ(ValueOf<AActor*>(SwingData, Data, "TargetSurvivor"), Client->GetClientObject(Survivor));
		ExpectValues(
			Copy, {{"_cachedTentacleSwingResult", R"("Swing")"}, {"_hasBegunQuickTimeEvent", "true"}, {"_stunFailSafeDuration", "2.0"}});
	}
}

// One table drives two checks: the printed default of every field, and through the loop below its
// type and flags. A tunable added to the asset needs a row here, and the count has to go up with
// it.
TEST_F(CharK39Test, TheTunablesAssetHoldsItsSixtyFourValuesWithTheirExactFloats)
{
	UClass* Data = ClassNamed("K39TentacleSwingAbilityData");
	// The texts follow the type: a float prints with a fraction, as 1.0, while the integer
	// _tokensToSetOnDestroyPallet prints as 1. A field that changes its type can therefore fail on
	// the text alone.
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
	// The f suffix is needed: values such as 3.04347 and 0.1 have no exact binary form, so the
	// stored float would differ from a double of the same digits.
	EXPECT_EQ(ValueOf<float>(Defaults, "_tentacleSwingMovementSpeedMultiplier"), 3.04347f);
	EXPECT_EQ(ValueOf<float>(Defaults, "_adjustingSpeedModifier"), 0.434782f);
	EXPECT_EQ(ValueOf<float>(Defaults, "_windowVaultAngleVariability"), 0.45f);
	EXPECT_EQ(ValueOf<float>(Defaults, "_swingMinimumDistancePerTickToNotBeStuck"), 0.1f);

	// Every field is private and Blueprint-visible but the cooldown map, which is editable only.
	std::vector<FExpectedProperty> Properties;
	for (const FExpectedValue& Value : Numbers)
	{
		// A string_view, so that == below compares characters and not the addresses of two
		// literals.
		const std::string_view Name = Value.Property;
		// Six names have a type of their own and the other 58 fall through to float. A new field
		// of another type needs its own branch, or it is expected to be a float.
		const char* Type = Name == "_killerEyePositionOffsetFromFeet" ? "FVector"
			: Name == "_cooldownMap"                                  ? "TMap<FGameplayTag, FTentacleSwingCooldownSettings>"
			: Name == "_firstGrabSurvivorEffectClass"                 ? "TSubclassOf<UStatusEffect>"
			: Name == "_secondSwingGrabSurvivorStateTags"             ? "FGameplayTagContainer"
			: Name == "_quickTimeEventDefinition"                     ? "FQuickTimeEventDefinition"
			: Name == "_tokensToSetOnDestroyPallet"                   ? "int32"
																	  : "float";
		const bool bMap = Name == "_cooldownMap";
		// The map differs in two ways that belong together: without Blueprint access it needs no
		// AllowPrivateAccess, so its last entry is false where the others have true.
		Properties.push_back({Value.Property, Type, bMap ? EditAnywhere | PrivateMember : EditAnywhereBlueprintReadWrite | PrivateMember,
			"K39TentacleSwingAbilityData", !bMap});
	}
	ExpectOwnProperties(Data, Properties);

	ExpectFunctions(Data, {{"GetGateBlockerDuration", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "float", ReturnParam}}}});
	ExpectPlaceholderResult(Data->GetDefaultObject(), "GetGateBlockerDuration");

	// An entry added in the editor starts with no duration and no curve.
	UScriptStruct* Settings = Types().Struct("TentacleSwingCooldownSettings");
	ExpectOwnProperties(Settings,
		{{"Duration", "float", EditAnywhereBlueprintReadWrite | PublicMember, "TentacleSwingCooldownSettings"},
			{"SpeedCurve", "UCurveFloat*", EditAnywhereBlueprintReadWrite | PublicMember, "TentacleSwingCooldownSettings"}});
	ExpectDefaults(Settings, {{"Duration", "0.0"}, {"SpeedCurve", "null"}});
}

// Goes through the base state and its seven subclasses. Each row lists only what the class itself
// declares, so the ability data, state tags and modifier flags stand under the base alone. The
// ready state has two empty lists, which still demand that it declares no property.
TEST_F(CharK39Test, TheSwingStatesCarryTheirTagsMontagesAndTheirTwoThresholds)
{
	const struct
	{
		const char* Class;
		std::vector<FExpectedProperty> Properties;
		std::vector<FExpectedValue> Defaults;
	} Cases[] = {
		{"K39BaseTentacleSwingState",
			{{"_abilityData", "UK39TentacleSwingAbilityData*", EditAnywhereBlueprintReadWrite | ProtectedMember,
				 "K39BaseTentacleSwingState"},
				{"_stateTags", "FGameplayTagContainer", EditAnywhereBlueprintReadWrite | PrivateMember, "K39BaseTentacleSwingState", true},
				{"_modifierFlags", "FGameplayTagContainer", EditAnywhereBlueprintReadWrite | PrivateMember, "K39BaseTentacleSwingState",
					true}},
			{{"_abilityData", "null"}, {"_stateTags", EmptyTags}, {"_modifierFlags", EmptyTags}}},
		{"K39TentacleSwingReadyState", {}, {}},
		{"K39TentacleSwingAdjustingState",
			{{"_slidingStateTags", "FGameplayTagContainer", EditAnywhereBlueprintReadWrite | PrivateMember,
				 "K39TentacleSwingAdjustingState", true},
				{"_slidingSpeedCurve", "UCurveFloat*", EditAnywhereBlueprintReadWrite | PrivateMember, "K39TentacleSwingAdjustingState",
					true},
				{"_allowedInteractionSemanticTagsDuringAdjusting", "FGameplayTagContainer", EditAnywhereBlueprintReadWrite | PrivateMember,
					"K39TentacleSwingAdjustingState", true},
				{"_allowedInteractionSemanticTagsDuringNotRecentlySwinging", "FGameplayTagContainer",
					EditAnywhereBlueprintReadWrite | PrivateMember, "K39TentacleSwingAdjustingState", true}},
			{{"_slidingStateTags", EmptyTags}, {"_slidingSpeedCurve", "null"},
				{"_allowedInteractionSemanticTagsDuringAdjusting", EmptyTags},
				{"_allowedInteractionSemanticTagsDuringNotRecentlySwinging", EmptyTags}}},
		{"K39TentacleSwingAttachingState",
			{{"_survivorReactionMontage", "FAnimationMontageDescriptor", EditAnywhereBlueprintReadWrite | PrivateMember,
				 "K39TentacleSwingAttachingState", true},
				{"_survivorStruggleMontage", "FAnimationMontageDescriptor", EditAnywhereBlueprintReadWrite | PrivateMember,
					"K39TentacleSwingAttachingState", true},
				{"_maximumSurvivorHinderedTimeFailsafe", "float", EditAnywhereBlueprintReadWrite | PrivateMember,
					"K39TentacleSwingAttachingState", true}},
			{{"_survivorReactionMontage", Descriptor}, {"_survivorStruggleMontage", Descriptor},
				{"_maximumSurvivorHinderedTimeFailsafe", "3.0"}}},
		{"K39TentacleSwingSwingingState",
			{{"_fovCurve", "UCurveFloat*", EditAnywhereBlueprintReadWrite | PrivateMember, "K39TentacleSwingSwingingState", true},
				{"_fovCurvePoweredUp", "UCurveFloat*", EditAnywhereBlueprintReadWrite | PrivateMember, "K39TentacleSwingSwingingState",
					true},
				{"_allowedInteractionSemanticTagsDuringSwing", "FGameplayTagContainer", EditAnywhereBlueprintReadWrite | PrivateMember,
					"K39TentacleSwingSwingingState", true},
				{"_ignoreCollisionWithPlayerTags", "FGameplayTagContainer", EditAnywhereBlueprintReadWrite | PrivateMember,
					"K39TentacleSwingSwingingState", true},
				{"_endSwingDestinationDistanceThreshold", "float", EditAnywhereBlueprintReadWrite | PrivateMember,
					"K39TentacleSwingSwingingState", true}},
			{{"_fovCurve", "null"}, {"_fovCurvePoweredUp", "null"}, {"_allowedInteractionSemanticTagsDuringSwing", EmptyTags},
				{"_ignoreCollisionWithPlayerTags", EmptyTags}, {"_endSwingDestinationDistanceThreshold", "200.0"}}},
		{"K39TentacleSwingGrabState",
			{{"_k39SurvivorInfectedEffectClass", "TSubclassOf<UStatusEffect>", EditAnywhereBlueprintReadWrite | PrivateMember,
				 "K39TentacleSwingGrabState", true},
				{"_killerGrabMontage", "FAnimationMontageDescriptor", EditAnywhereBlueprintReadWrite | PrivateMember,
					"K39TentacleSwingGrabState", true},
				{"_quickTimeEventSuccessMontage", "FAnimationMontageDescriptor", EditAnywhereBlueprintReadWrite | PrivateMember,
					"K39TentacleSwingGrabState", true},
				{"_quickTimeEventFailMontage", "FAnimationMontageDescriptor", EditAnywhereBlueprintReadWrite | PrivateMember,
					"K39TentacleSwingGrabState", true},
				{"_quickTimeEventCooldownMontage", "FAnimationMontageDescriptor", EditAnywhereBlueprintReadWrite | PrivateMember,
					"K39TentacleSwingGrabState", true},
				{"_survivorQTESuccessMontage", "FAnimationMontageDescriptor", EditAnywhereBlueprintReadWrite | PrivateMember,
					"K39TentacleSwingGrabState", true},
				{"_survivorQTEFailMontage", "FAnimationMontageDescriptor", EditAnywhereBlueprintReadWrite | PrivateMember,
					"K39TentacleSwingGrabState", true}},
			{{"_k39SurvivorInfectedEffectClass", "null"}, {"_killerGrabMontage", Descriptor}, {"_quickTimeEventSuccessMontage", Descriptor},
				{"_quickTimeEventFailMontage", Descriptor}, {"_quickTimeEventCooldownMontage", Descriptor},
				{"_survivorQTESuccessMontage", Descriptor}, {"_survivorQTEFailMontage", Descriptor}}},
		{"K39TentacleSwingCooldownState",
			{{"_transitionToStateTag", "FGameplayTag", EditAnywhere | ProtectedMember, "K39TentacleSwingCooldownState"},
				{"_allowedInteractionSemanticTagsDuringAdjustingGracePeriod", "FGameplayTagContainer",
					EditAnywhereBlueprintReadWrite | PrivateMember, "K39TentacleSwingCooldownState", true}},
			{{"_transitionToStateTag", R"({"TagName":"None"})"}, {"_allowedInteractionSemanticTagsDuringAdjustingGracePeriod", EmptyTags}}},
		{"K39TentacleSwingPowerCooldownState",
			{{"_killerStateTagsToRemove", "FGameplayTagContainer", EditAnywhereBlueprintReadWrite | PrivateMember,
				 "K39TentacleSwingPowerCooldownState", true},
				{"_survivorStruggleMontage", "FAnimationMontageDescriptor", EditAnywhereBlueprintReadWrite | PrivateMember,
					"K39TentacleSwingPowerCooldownState", true}},
			{{"_killerStateTagsToRemove", EmptyTags}, {"_survivorStruggleMontage", Descriptor}}},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Class);
		UClass* State = ClassNamed(Case.Class);
		// Checks the declarations before the values, so a renamed field shows up as a changed
		// property as well as a changed default.
		ExpectOwnProperties(State, Case.Properties);
		ExpectDefaults(State, Case.Defaults);
		EXPECT_EQ(State->ClassReps.Num(), State->GetSuperClass()->ClassReps.Num()) << "no replicated value of its own";
		// The swinging state is the one with a function, which is checked after the loop.
		if (std::string_view(Case.Class) != "K39TentacleSwingSwingingState") { EXPECT_EQ(FunctionNames(State).Num(), 0); }
	}

	UClass* Swinging = ClassNamed("K39TentacleSwingSwingingState");
	ExpectFunctions(Swinging, {{"OnSurvivorInOwnerRangeChanged", BlueprintCallable | FUNC_Private, {{"inRange", "bool", ConstParam}}}});
	UObject* State = NewObject<UObject>(nullptr, Swinging);
	// Sends both values through the reflected call; afterwards the threshold and the curve must
	// still read as on a new state.
	for (bool bInRange : {true, false})
	{
		FParameterRecord Changed(FunctionOf(Swinging, "OnSurvivorInOwnerRangeChanged"));
		Changed.Param<bool>("inRange") = bInRange;
		Changed.Call(State);
	}
	ExpectValues(State, {{"_endSwingDestinationDistanceThreshold", "200.0"}, {"_fovCurve", "null"}});
}

// Checks the actor in two steps: the components that belong to the class default object, and then
// those of a new actor, which must be separate objects. The child actor interface and the
// functions come last.
TEST_F(CharK39Test, ANewTentaclesActorHasSevenUnattachedComponentsAndLeadsBackToItselfAsAChildActor)
{
	UClass* Tentacles = ClassNamed("K39TentaclesActor");
	const char* Category = "K39TentaclesActor";
	ExpectOwnProperties(Tentacles,
		{
			{"_skeletalMeshComponent", "UVELSkeletalMeshComponentBudgeted*", EditAnywhereBlueprintReadWrite | ProtectedMember, Category},
			{"_longTentaclesMeshComponent", "UVELSkeletalMeshComponentBudgeted*", EditAnywhereBlueprintReadWrite | ProtectedMember,
				Category},
			{"_outlineComponentShortTentacles", "UVELAuraComponent*", EditAnywhereBlueprintReadWrite | ProtectedMember, Category},
			{"_outlineComponentLongTentacles", "UVELAuraComponent*", EditAnywhereBlueprintReadWrite | ProtectedMember, Category},
			{"_montageFollower", "UAnimationMontageSlave*", EditAnywhereBlueprintReadWrite | ProtectedMember, Category},
			{"_montagePlayer", "UMontagePlayer*", EditAnywhereBlueprintReadWrite | ProtectedMember, Category},
			{"_defaultSkin", "FK39TentacleSkin", EditAnywhereBlueprintReadWrite | ProtectedMember, Category},
			{"_skinOverrides", "TMap<FName, FK39TentacleSkin>", EditAnywhereBlueprintReadWrite | ProtectedMember, Category},
			{"_shouldShowLongTentaclesTagQuery", "FGameplayTagQuery", EditAnywhere | ProtectedMember, Category},
			{"_rootComponent", "USceneComponent*", EditAnywhereBlueprintReadWrite | ProtectedMember, Category},
			{"_stateProvider", "TScriptInterface<IObjectStateProvider>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				Category, true},
		});
	// The type's text shows only a name; this compares the interface class itself, which belongs
	// to another module.
	EXPECT_EQ(
		FindProperty<FInterfaceProperty>(Tentacles, "_stateProvider")->InterfaceClass, Types("TagKit").Interface("ObjectStateProvider"));
	ExpectDefaults(Tentacles,
		{
			{"_defaultSkin", R"({"Skeletal":null,"Animation":null})"},
			{"_skinOverrides", "[]"},
			{"_shouldShowLongTentaclesTagQuery", EmptyQuery},
			{"_stateProvider", "null"},
		});
	// Each row gives a field, the name its component is created under and the component's class.
	// The names can differ, as _montageFollower is created as MontageSlave. Blueprints store their
	// settings of a component under the created name, so changing one would cut saved settings off
	// from it.
	const std::vector<FExpectedSubobject> Subobjects = {
		{"_skeletalMeshComponent", "SkeletalMesh", "/Script/VELAnimationBudgetAllocator.VELSkeletalMeshComponentBudgeted"},
		{"_longTentaclesMeshComponent", "LongSkeletalMesh", "/Script/VELAnimationBudgetAllocator.VELSkeletalMeshComponentBudgeted"},
		{"_outlineComponentShortTentacles", "OutlineComponentShortTentacles", "/Script/Velmora.VELAuraComponent"},
		{"_outlineComponentLongTentacles", "OutlineComponentLongTentacles", "/Script/Velmora.VELAuraComponent"},
		{"_montageFollower", "MontageSlave", "/Script/Velmora.AnimationMontageSlave"},
		{"_montagePlayer", "AnimMontagePlayer", "/Script/Velmora.MontagePlayer"},
		{"_rootComponent", "RootComponent", "/Script/Engine.SceneComponent"},
	};
	ExpectDefaultSubobjects(Tentacles, Subobjects);

	// Every new actor makes its own seven; none is attached to another or made the root.
	AActor* Actor = static_cast<AActor*>(NewObject<UObject>(nullptr, Tentacles));
	// The class's own _rootComponent field is not the root that AActor keeps: the field holds a
	// component while the actor's root is null.
	EXPECT_EQ(Actor->GetRootComponent(), nullptr);
	for (const FExpectedSubobject& Subobject : Subobjects)
	{
		SCOPED_TRACE(Subobject.Name);
		UObject* Made = ValueOf<UObject*>(Actor, Subobject.Field);
		// Ends the test here if the field is null, since the lines below use the object.
		ASSERT_TRUE(Made);
		EXPECT_EQ(Made->GetOuter(), Actor);
		// An object shared with the class default would let a change to one actor reach the
		// defaults and through them other actors.
		EXPECT_NE(Made, ValueOf<UObject*>(Tentacles->GetDefaultObject(), Subobject.Field));
		// Only a scene component has an AttachParent, so other components are passed over.
		if (Made->IsA(USceneComponent::StaticClass())) { EXPECT_EQ(ValueText(Made, "AttachParent"), "null"); }
	}
	// The budgeted meshes start with that class's own defaults.
	ExpectValues(ValueOf<UObject*>(Actor, "_skeletalMeshComponent"),
		{{"_autoRegisterToAnimBudgeter", "true"}, {"_autoComputeSignificance", "true"}});
	ExpectPlaceholderResult(Actor, "GetMesh");
	ExpectPlaceholderResult(Actor, "GetLongTentaclesMesh");

	UClass* ChildActor = Types("Velmora").Interface("VELChildActorInterface");
	// An ASSERT, because the next line reads the first entry.
	ASSERT_EQ(Tentacles->Interfaces.Num(), 1);
	EXPECT_EQ(Tentacles->Interfaces[0].Class, ChildActor);
	// The interface part lies at its own offset within the actor, so the cast has to start from
	// the address that reflection gives. Calling through it and getting the same actor back shows
	// that the offset is right.
	EXPECT_EQ(static_cast<IVELChildActorInterface*>(Actor->GetInterfaceAddress(ChildActor))->_getUObject(), Actor);

	ExpectFunctions(Tentacles,
		{
			{"GetLongTentaclesMesh", BlueprintPure | FUNC_Const | FUNC_Public,
				{{"ReturnValue", "UVELSkeletalMeshComponentBudgeted*", ReturnParam}}},
			{"GetMesh", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "UVELSkeletalMeshComponentBudgeted*", ReturnParam}}},
			{"HandleOwningPlayerCustomizationsChanged", BlueprintCallable | FUNC_Protected, {}},
			{"SetLongTentaclesVisibility", BlueprintCallable | FUNC_Public, {{"isVisible", "bool", InParam}}},
		});
	// The actor adds no replicated value, so its fields, _stateProvider among them, are local to
	// each machine.
	EXPECT_EQ(Tentacles->ClassReps.Num(), Tentacles->GetSuperClass()->ClassReps.Num());
}

// Covers five of the module's six structures; the cooldown settings are checked with the tunables
// asset, whose map holds them. The zeros are worth pinning because FVector's default constructor
// sets nothing, so each structure has to set its vectors itself.
TEST_F(CharK39Test, TheSwingSkinCosmeticAndIndicatorStructuresStartEmpty)
{
	const struct
	{
		const char* Struct;
		std::vector<FExpectedProperty> Properties;
		std::vector<FExpectedValue> Defaults;
	} Cases[] = {
		{"K39TentacleSwingData",
			{{"CollisionPoint", "FVector", EditAnywhereBlueprintReadWrite | PublicMember, "K39TentacleSwingData"},
				{"Destination", "FVector", EditAnywhereBlueprintReadWrite | PublicMember, "K39TentacleSwingData"},
				{"SpawnForwardRotation", "FRotator", EditAnywhereBlueprintReadWrite | PublicMember, "K39TentacleSwingData"},
				{"SurfaceNormal", "FVector", EditAnywhereBlueprintReadWrite | PublicMember, "K39TentacleSwingData"},
				{"TargetSurvivor", "ASurvivor*", EditAnywhereBlueprintReadWrite | PublicMember, "K39TentacleSwingData"},
				{"TargetPhysicalMaterial", "UPhysicalMaterial*", EditAnywhereBlueprintReadWrite | PublicMember, "K39TentacleSwingData"}},
			{{"CollisionPoint", ZeroVector}, {"Destination", ZeroVector}, {"SpawnForwardRotation", R"({"Pitch":0.0,"Yaw":0.0,"Roll":0.0})"},
				{"SurfaceNormal", ZeroVector}, {"TargetSurvivor", "null"}, {"TargetPhysicalMaterial", "null"}}},
		{"K39TentacleSwingInputData",
			{{"KillerLocation", "FVector", EditAnywhereBlueprintReadWrite | PublicMember, "K39TentacleSwingInputData"},
				{"IndicatorLocation", "FVector", EditAnywhereBlueprintReadWrite | PublicMember, "K39TentacleSwingInputData"},
				{"CameraDirection", "FVector", EditAnywhereBlueprintReadWrite | PublicMember, "K39TentacleSwingInputData"}},
			{{"KillerLocation", ZeroVector}, {"IndicatorLocation", ZeroVector}, {"CameraDirection", ZeroVector}}},
		{"K39TentacleSkin",
			{{"Skeletal", "TSoftObjectPtr<USkeletalMesh>", EditAnywhereBlueprintReadWrite | PublicMember, "K39TentacleSkin"},
				{"Animation", "TSoftClassPtr<UAnimInstance>", EditAnywhereBlueprintReadWrite | PublicMember, "K39TentacleSkin"}},
			{{"Skeletal", "null"}, {"Animation", "null"}}},
		{"K39TentacleCosmeticSettings",
			{{"Progress", "float", EditAnywhereBlueprintReadWrite | PublicMember, "K39TentacleCosmeticSettings"},
				{"TentacleLocation", "FVector", EditAnywhereBlueprintReadWrite | PublicMember, "K39TentacleCosmeticSettings"},
				{"UseBottomTentacles", "bool", EditAnywhereBlueprintReadWrite | PublicMember, "K39TentacleCosmeticSettings"}},
			{{"Progress", "0.0"}, {"TentacleLocation", ZeroVector}, {"UseBottomTentacles", "false"}}},
		{"K39TentacleTargetIndicatorSettings",
			{{"TargetLocation", "FVector", EditAnywhereBlueprintReadWrite | PublicMember, "K39TentacleTargetIndicatorSettings"},
				{"Rotation", "FRotator", EditAnywhereBlueprintReadWrite | PublicMember, "K39TentacleTargetIndicatorSettings"},
				{"IsVisible", "bool", EditAnywhereBlueprintReadWrite | PublicMember, "K39TentacleTargetIndicatorSettings"},
				{"IsInValidLocationForTentacle", "bool", EditAnywhereBlueprintReadWrite | PublicMember,
					"K39TentacleTargetIndicatorSettings"},
				{"IsTargetingSurvivor", "bool", EditAnywhereBlueprintReadWrite | PublicMember, "K39TentacleTargetIndicatorSettings"},
				{"IsNonDamagingSwing", "bool", EditAnywhereBlueprintReadWrite | PublicMember, "K39TentacleTargetIndicatorSettings"}},
			{{"TargetLocation", ZeroVector}, {"Rotation", R"({"Pitch":0.0,"Yaw":0.0,"Roll":0.0})"}, {"IsVisible", "false"},
				{"IsInValidLocationForTentacle", "false"}, {"IsTargetingSurvivor", "false"}, {"IsNonDamagingSwing", "false"}}},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Struct);
		UScriptStruct* Struct = Types().Struct(Case.Struct);
		// Checks the structure's standing with Blueprints first, then its fields and their
		// starting values, all from the same row.
		ExpectBlueprintStruct(Struct);
		ExpectOwnProperties(Struct, Case.Properties);
		ExpectDefaults(Struct, Case.Defaults);
	}
	// The type's text gives only a class name; here the class object is compared, which belongs to
	// the PhysicsCore module.
	EXPECT_EQ(FindProperty<FObjectProperty>(Types().Struct("K39TentacleSwingData"), "TargetPhysicalMaterial")->PropertyClass,
		Types("PhysicsCore").Class("PhysicalMaterial"));
	// The skin holds soft references, which name an asset without loading it; the property still
	// knows which class the asset must have.
	EXPECT_EQ(FindProperty<FSoftObjectProperty>(Types().Struct("K39TentacleSkin"), "Skeletal")->PropertyClass,
		Types("Engine").Class("SkeletalMesh"));
}

// Pins the targeting's settings and then calls every builder with filled inputs, expecting the
// empty swing from each.
TEST_F(CharK39Test, TheTargetingNamesItsCollisionProfilesAndItsBuildersAnswerAnEmptySwingWhateverTheirInputs)
{
	UClass* Targeting = ClassNamed("K39TentacleTargetingComponent");
	const char* Category = "K39TentacleTargetingComponent";
	ExpectOwnProperties(Targeting,
		{
			{"_traceProfile", "FName", EditAnywhereBlueprintReadWrite | ProtectedMember, Category},
			{"_predictedData", "FK39TentacleSwingData", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, Category, true},
			{"_backBufferedData", "FK39TentacleSwingData", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, Category, true},
			{"_aimingProfile", "FName", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_abilityData", "UK39TentacleSwingAbilityData*", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_survivorReticleOffset", "float", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
			{"_preventTargetingSurvivorTags", "FGameplayTagContainer", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
		});
	// Taken from the ability's default, which the ability's own test spells out in full, so the
	// long text is written only once.
	const std::string EmptySwing = ValueText(ClassNamed("K39TentacleSwingAbility")->GetDefaultObject(), "_cachedTentacleSwingData");
	// Collision profiles are looked up by name, so the spelling of the two names is part of what
	// must not change.
	ExpectDefaults(Targeting,
		{
			{"_traceProfile", R"("Projectile")"},
			{"_predictedData", EmptySwing.c_str()},
			{"_backBufferedData", EmptySwing.c_str()},
			{"_aimingProfile", R"("OverlapSurvivorOnly")"},
			{"_abilityData", "null"},
			{"_survivorReticleOffset", "30.0"},
			{"_preventTargetingSurvivorTags", EmptyTags},
		});

	const FExpectedParam Swing{"ReturnValue", "FK39TentacleSwingData", ReturnParam};
	// Shortens the rows below: each vector of the builders is a const FVector reference.
	auto Vector = [](const char* Name) { return FExpectedParam{Name, "FVector", ConstRefParam}; };
	// The const references set FUNC_HasOutParms, and FUNC_HasDefaults goes with FVector
	// parameters. targetSurvivor is the one true output, being a reference to a pointer that is
	// not const.
	ExpectFunctions(Targeting,
		{
			{"MakeGrabSurvivorSwingData", BlueprintPure | FUNC_Const | FUNC_Public | FUNC_HasOutParms | FUNC_HasDefaults,
				{Vector("hitLocation"), Vector("destination"), Vector("cameraDirection"), {"targetSurvivor", "ASurvivor*", OutParam},
					Swing}},
			{"MakeInvalidSurfaceSwingData", BlueprintPure | FUNC_Const | FUNC_Public | FUNC_HasOutParms | FUNC_HasDefaults,
				{Vector("indicatorLocation"), Vector("surfaceNormal"), Vector("cameraDirection"), Swing}},
			{"MakeInvalidSwingData", BlueprintPure | FUNC_Const | FUNC_Public | FUNC_HasOutParms | FUNC_HasDefaults,
				{Vector("indicatorLocation"), Vector("cameraDirection"), Swing}},
			{"MakeValidSwingData", BlueprintPure | FUNC_Const | FUNC_Public | FUNC_HasOutParms | FUNC_HasDefaults,
				{Vector("destination"), Vector("surfaceNormal"), Vector("collisionPoint"), Vector("cameraDirection"),
					{"physicalMaterial", "UPhysicalMaterial*", InParam}, Swing}},
		});

	UObject* Component = NewObject<UObject>(nullptr, Targeting);
	UObject* Survivor = NewObject<UObject>(nullptr, Types("Velmora").Class("Survivor"));
	UObject* Material = NewObject<UObject>(nullptr, Types("PhysicsCore").Class("PhysicalMaterial"));
	// Runs over whatever functions the class has, so a builder added later is called too, and it
	// would have to return swing data to pass.
	for (const FString& Builder : FunctionNames(Targeting))
	{
		SCOPED_TRACE(*Builder);
		FParameterRecord Call(FunctionOf(Targeting, *Builder));
		// Visits the parameters and the return value alike; the latter is a structure of another
		// type, so the check for FVector passes it by.
		for (TFieldIterator<FProperty> It(Call.GetFunction()); It; ++It)
		{
			// None of the components is zero, so an input copied into the result would stand out
			// against the empty swing.
			if (It->GetCPPType() == "FVector") *It->ContainerPtrToValuePtr<FVector>(Call.Get()) = FVector(5.0, -6.0, 7.0);
		}
		// Param needs a parameter of that name, so each object is set only on the builder that
		// takes it.
		if (Builder == "MakeValidSwingData") Call.Param<UObject*>("physicalMaterial") = Material;
		if (Builder == "MakeGrabSurvivorSwingData") Call.Param<UObject*>("targetSurvivor") = Survivor;
		// Makes the call itself, after which the record holds the result and the handed-back
		// parameters.
		ExpectDefaultResult(Component, Call);
		EXPECT_EQ(ValueText(Call.GetFunction(), Call.Get(), "ReturnValue"), EmptySwing);
		// The survivor handed in comes back as it was.
		if (Builder == "MakeGrabSurvivorSwingData") { EXPECT_EQ(Call.Param<UObject*>("targetSurvivor"), Survivor); }
	}
}

// Follows one event into a Blueprint body and sends the other two to a class that has no body for
// them. The getter comes last, on an actor whose settings have been changed.
TEST_F(CharK39Test, TheTargetIndicatorsEventsReachItsBlueprintAndItsSettingsAreNeverGivenOut)
{
	UClass* Indicator = ClassNamed("K39TentacleTargetIndicator");
	ExpectOwnProperties(Indicator,
		{{"_settings", "FK39TentacleTargetIndicatorSettings", EditAnywhereBlueprintReadWrite | PrivateMember, "K39TentacleTargetIndicator",
			true}});
	// Named here because the same structure is passed twice; the row below gives the first
	// parameter its own name.
	const FExpectedParam Settings{"settings", "FK39TentacleTargetIndicatorSettings", InParam};
	ExpectFunctions(Indicator,
		{
			{"Cosmetic_OnReticleBufferChanged", BlueprintCallableCosmeticImplementableEvent | FUNC_Public,
				{{"bufferPercent", "float", InParam}}},
			{"Cosmetic_OnSettingsChanged", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected,
				{{"previousSettings", "FK39TentacleTargetIndicatorSettings", InParam}, Settings}},
			{"Cosmetic_UpdateIndicatorStrength", BlueprintCallableCosmeticImplementableEvent | FUNC_Public,
				{{"distanceModifier", "float", InParam}}},
			{"GetSettings", BlueprintPure | FUNC_Const | FUNC_Protected,
				{{"ReturnValue", "FK39TentacleTargetIndicatorSettings", ReturnParam}}},
		});

	UClass* Script = MakeScriptClass(Indicator);
	UFunction* Changed = FunctionOf(Indicator, "Cosmetic_OnSettingsChanged");
	UScriptStruct* SettingsStruct = Types().Struct("K39TentacleTargetIndicatorSettings");
	std::vector<std::string> Heard;
	// Records one flag from each structure in the order of the parameters. Heard, Changed and
	// SettingsStruct are captured by reference, so they must live as long as the event can be
	// called.
	ASSERT_TRUE(AddScriptFunction(Script, "Cosmetic_OnSettingsChanged", [&](UObject*, void* Parms) {
		for (const char* Name : {"previousSettings", "settings"})
			Heard.push_back(ValueText(SettingsStruct, StructIn(Changed, Parms, Name), "IsVisible"));
	}));
	UObject* Actor = NewObject<UObject>(nullptr, Script);
	FParameterRecord Call(Changed);
	// Only the new settings are made visible. The previous ones stay at false, so the pair false,
	// true also shows that the two were not swapped.
	ValueOf<bool>(SettingsStruct, StructIn(Changed, Call.Get(), "settings"), "IsVisible") = true;
	Call.Call(Actor);
	EXPECT_EQ(Heard, (std::vector<std::string>{"false", "true"})) << "both settings, in order";

	// Events without a Blueprint body do nothing; the getter answers defaults whatever the actor holds.
	ValueOf<bool>(SettingsStruct, StructIn(Indicator, Actor, "_settings"), "IsTargetingSurvivor") = true;
	// Neither event has a body in this Blueprint class, so the calls must end without effect.
	for (const char* Event : {"Cosmetic_OnReticleBufferChanged", "Cosmetic_UpdateIndicatorStrength"})
	{
		FParameterRecord Unheard(FunctionOf(Indicator, Event));
		// ChildProperties is the function's first property, here its single float, so the
		// parameter's name need not be spelled out for each event.
		Unheard.Param<float>(*CastField<FProperty>(Unheard.GetFunction()->ChildProperties)->GetName()) = 0.5f;
		Unheard.Call(Actor);
	}
	// Still the two entries of the first call: the events without a body did not end up in the one
	// that has one.
	EXPECT_EQ(Heard.size(), 2u);
	ExpectPlaceholderResult(Actor, "GetSettings");
}

// Most fields of both animation instances are transient and start at false, zero or null; what
// content sets are the thresholds, the lingering time and the launch query. The tentacle's list
// comes from a table and the killer's is put together in steps.
TEST_F(CharK39Test, TheTentacleAndKillerAnimationInstancesStartClearedButForTheirAuthoredThresholds)
{
	std::vector<FExpectedProperty> Tentacle;
	std::vector<FExpectedValue> TentacleDefaults;
	const struct
	{
		const char* Name;
		const char* Type;
		// Null for _attackState, whose default is checked on its own further down.
		const char* Default;
	} TentacleFields[] = {
		{"_owningKiller", "AKiller*", "null"},
		{"_tentaclesActor", "AK39TentaclesActor*", "null"},
		{"_isLevelReadyToPlay", "bool", "false"},
		{"_isIntroComplete", "bool", "false"},
		{"_isMoving", "bool", "false"},
		{"_isLaunchingTentacle", "bool", "false"},
		{"_isBeingPulled", "bool", "false"},
		{"_hitLocationTop", "FVector", ZeroVector},
		{"_hitLocationBot", "FVector", ZeroVector},
		{"_tentacleSwingResult", "EK39TentacleSwingResult", R"("NoResult")"},
		{"_firstPersonView", "bool", "false"},
		{"_isInAir", "bool", "false"},
		{"_forwardVelocity", "float", "0.0"},
		{"_lateralVelocity", "float", "0.0"},
		{"_isCarrying", "bool", "false"},
		{"_attackState", "EAttackSubstate", nullptr},
		{"_isChargingSwing", "bool", "false"},
		{"_isInPowerMode", "bool", "false"},
		{"_canLaunchSwing", "bool", "false"},
		{"_useBottomTentacles", "bool", "false"},
		{"_canAttack", "bool", "false"},
		{"_tentacleDistanceTop", "float", "0.0"},
		{"_tentacleDistanceBot", "float", "0.0"},
		{"_isStunned", "bool", "false"},
		{"_isNearHitLocation", "bool", "false"},
		{"_isNearHitLocationThreshold", "float", "500.0"},
		{"_hitLocationLingeringDuration", "float", "1.5"},
		{"_canLaunchSwingQuery", "FGameplayTagQuery", EmptyQuery},
		{"_isSliding", "bool", "false"},
		{"_isObstructed", "bool", "false"},
	};
	for (const auto& Field : TentacleFields)
	{
		const std::string_view Name = Field.Name;
		// Three groups: the query is editable but closed to Blueprints, the two numbers are
		// editable and open to them, and everything else is transient and shown on instances only.
		const EPropertyFlags Flags = Name == "_canLaunchSwingQuery" ? EditAnywhere | ProtectedMember
			: Name == "_isNearHitLocationThreshold" || Name == "_hitLocationLingeringDuration"
			? EditAnywhereBlueprintReadWrite | ProtectedMember
			: EditInstanceOnlyBlueprintReadWriteTransient | ProtectedMember;
		Tentacle.push_back({Field.Name, Field.Type, Flags, "K39TentacleAnimInstance"});
		// Leaves out the row without a text, which would otherwise be compared as a null string.
		if (Field.Default) TentacleDefaults.push_back({Field.Name, Field.Default});
	}
	UClass* TentacleInstance = ClassNamed("K39TentacleAnimInstance");
	ExpectOwnProperties(TentacleInstance, Tentacle);
	ExpectDefaults(TentacleInstance, TentacleDefaults);
	UEnum* AttackSubstate = Types("VELSharedTypes").Enum("EAttackSubstate");
	// The enumeration belongs to another module, so the expected name is looked up by its value 0
	// and not spelled out. The added quotes match the way an enumeration value prints.
	EXPECT_EQ(ValueText(TentacleInstance->GetDefaultObject(), "_attackState"),
		"\"" + std::string(*AttackSubstate->GetNameStringByValue(0)) + "\"");
	ExpectFunctions(TentacleInstance,
		{{"OnIntroCompleted", BlueprintCallable | FUNC_Public, {}}, {"OnLevelReadyToPlay", BlueprintCallable | FUNC_Public, {}}});
	UObject* Animating = NewObject<UObject>(nullptr, TentacleInstance);
	ValueOf<bool>(Animating, "_isIntroComplete") = false;
	FParameterRecord(FunctionOf(TentacleInstance, "OnIntroCompleted")).Call(Animating);
	FParameterRecord(FunctionOf(TentacleInstance, "OnLevelReadyToPlay")).Call(Animating);
	ExpectValues(Animating, {{"_isIntroComplete", "false"}, {"_isLevelReadyToPlay", "false"}});

	UClass* Killer = ClassNamed("K39AnimInstance");
	const char* Category = "K39AnimInstance";
	std::vector<FExpectedProperty> KillerFields;
	// The flags share their type and their property flags, so a loop adds them; the fields that
	// differ are pushed one by one between the groups.
	for (const char* Flag :
		{"_isAdjusting", "_isSliding", "_isLaunchingTentacle", "_isBeingPulled", "_useBottomTentacles", "_canLaunchSwing", "_canAttack"})
	{
		KillerFields.push_back({Flag, "bool", EditInstanceOnlyBlueprintReadWriteTransient | ProtectedMember, Category});
	}
	KillerFields.push_back(
		{"_tentacleSwingResult", "EK39TentacleSwingResult", EditInstanceOnlyBlueprintReadWriteTransient | ProtectedMember, Category});
	for (const char* Flag : {"_isChargingSwing", "_isInPowerMode", "_isStunned", "_isNearHitLocation"})
	{
		KillerFields.push_back({Flag, "bool", EditInstanceOnlyBlueprintReadWriteTransient | ProtectedMember, Category});
	}
	KillerFields.push_back({"_isNearHitLocationThreshold", "float", EditAnywhereBlueprintReadWrite | ProtectedMember, Category});
	KillerFields.push_back({"_swingHeightModifier", "float", EditInstanceOnlyBlueprintReadWriteTransient | ProtectedMember, Category});
	KillerFields.push_back({"_canLaunchSwingQuery", "FGameplayTagQuery", EditAnywhere | ProtectedMember, Category});
	KillerFields.push_back({"_isObstructed", "bool", EditInstanceOnlyBlueprintReadWriteTransient | ProtectedMember, Category});
	// The one private field of the class, hence the closing true that the protected ones do not
	// have.
	KillerFields.push_back({"_killerElementsSpawnedDelegate", "UKillerPowerElementsSpawnedDelegate*",
		EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, Category, true});
	ExpectOwnProperties(Killer, KillerFields);
	std::vector<FExpectedValue> KillerDefaults;
	// Takes the defaults of the bools from the list just built, so a flag added above gets its
	// check for false without another entry.
	for (const FExpectedProperty& Field : KillerFields)
	{
		if (std::string_view(Field.CppType) == "bool") KillerDefaults.push_back({Field.Name, "false"});
	}
	// The remaining defaults that are not bools, where only the threshold of 500.0 is set to
	// something.
	KillerDefaults.insert(KillerDefaults.end(),
		{{"_tentacleSwingResult", R"("NoResult")"}, {"_isNearHitLocationThreshold", "500.0"}, {"_swingHeightModifier", "0.0"},
			{"_canLaunchSwingQuery", EmptyQuery}, {"_killerElementsSpawnedDelegate", "null"}});
	ExpectDefaults(Killer, KillerDefaults);
	EXPECT_EQ(FunctionNames(Killer).Num(), 0);
}

// Checks the declaration of the charge interaction and then sends its one replicated pointer from
// server to client.
TEST_F(CharK39Test, TheChargeInteractionReplicatesItsChargeAfterTheSceneComponentsValues)
{
	UClass* Charge = ClassNamed("K39ChargeTentacleSwingInteractionDefinition");
	const char* Category = "K39ChargeTentacleSwingInteractionDefinition";
	ExpectOwnProperties(Charge,
		{
			{"_speedCurve", "UCurveFloat*", EditAnywhereBlueprintReadWrite | ProtectedMember, Category},
			{"_replicatedChargeableComponent", "UChargeableComponent*", EditAnywhereBlueprintReadWrite | Replicated | PrivateMember,
				Category, true},
			{"_abilityData", "UK39TentacleSwingAbilityData*", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true},
		});
	EXPECT_TRUE(FindProperty(Charge, "_replicatedChargeableComponent")->HasAllPropertyFlags(CPF_InstancedReference));
	ExpectEmptyOwnValues(Charge, Charge->GetDefaultObject());
	// This pointer does name a notify function, which the test calls by hand at the end.
	ExpectReplicated(Charge, {{"_replicatedChargeableComponent", "OnRep_ReplicatedChargeableComponent"}});
	EXPECT_EQ(Charge->GetSuperClass()->ClassReps.Num(), 17) << "the scene component's values, untouched by the interaction bases";
	// The 17 inherited values take indices 0 to 16, so the first one of its own is 17. A value
	// added to a parent class would move it.
	EXPECT_EQ(FindProperty(Charge, "_replicatedChargeableComponent")->RepIndex, 17);
	ExpectFunctions(Charge, {{"OnRep_ReplicatedChargeableComponent", BlueprintCallable | FUNC_Private, {}}});

	// A new charge component reaches the clients; the notification there changes nothing.
	FNetDriverStandIn Net;
	FNetConnectionStandIn& Client = Net.AddClient();
	AActor* Killer = Net.GetServerWorld()->SpawnActor<AActor>();
	Killer->SetReplicates(true);
	UActorComponent* OnServer = AddReplicatedComponent(Killer, ClassNamed("K39ChargeTentacleSwingInteractionDefinition"));
	// A second replicated component on the same actor gives the pointer something that also exists
	// on the client.
	UActorComponent* Chargeable = AddReplicatedComponent(Killer, Types("Velmora").Class("ChargeableComponent"));
	Net.Tick();
	// Set only after the first tick, so the pointer arrives as a change to an existing copy and
	// not as part of its first state.
	ValueOf<UObject*>(OnServer, "_replicatedChargeableComponent") = Chargeable;
	Net.Tick();
	UObject* OnClient = Client.GetClientObject<UObject>(OnServer);
	ASSERT_TRUE(OnClient);
	// The client must hold its own copy of the charge component, found by translating the
	// reference.
	EXPECT_EQ(ValueOf<UObject*>(OnClient, "_replicatedChargeableComponent"), Client.GetClientObject<UObject>(Chargeable));
	FParameterRecord(FunctionOf(Charge, "OnRep_ReplicatedChargeableComponent")).Call(OnClient);
	EXPECT_EQ(ValueOf<UObject*>(OnClient, "_replicatedChargeableComponent"), Client.GetClientObject<UObject>(Chargeable));
}

// Gathers the classes that mostly hold data and checks them from one table; the cancel
// interaction's interface and the vault's event follow separately.
TEST_F(CharK39Test, TheOtherInteractionsAndMovementComponentsHoldTheirDataAndTheCancelIsAPresentablePower)
{
	const struct
	{
		const char* Class;
		std::vector<FExpectedProperty> Properties;
	} Cases[] = {
		{"K39LaunchTentacleInteractionDefinition", {}},
		{"K39CancelSwingInteractionDefinition", {}},
		{"K39VaultInteraction",
			{{"_abilityData", "UK39TentacleSwingAbilityData*", EditAnywhereBlueprintReadWrite | ProtectedMember, "K39VaultInteraction"},
				{"_k39SurvivorInfectedEffectClass", "TSubclassOf<UStatusEffect>", EditAnywhereBlueprintReadWrite | ProtectedMember,
					"K39VaultInteraction"}}},
		{"K39SlideComponent",
			{{"_abilityData", "UK39TentacleSwingAbilityData*", EditAnywhereBlueprintReadWrite | ProtectedMember, "K39SlideComponent"},
				{"_slidingStateTags", "FGameplayTagContainer", EditAnywhereBlueprintReadWrite | PrivateMember, "K39SlideComponent", true},
				{"_slidingSpeedCurve", "UCurveFloat*", EditAnywhereBlueprintReadWrite | PrivateMember, "K39SlideComponent", true},
				{"_killer", "TWeakObjectPtr<AKiller>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, "K39SlideComponent",
					true}}},
		{"K39QuickTimeEventPlayerComponent",
			{{"_killerElementsSpawnedDelegate", "UKillerPowerElementsSpawnedDelegate*",
				EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, "K39QuickTimeEventPlayerComponent", true}}},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Class);
		UClass* Class = ClassNamed(Case.Class);
		ExpectOwnProperties(Class, Case.Properties);
		// Looks at the class default object and at a new instance, so a value set while an object
		// is made would be noticed as well.
		for (UObject* Instance : {Class->GetDefaultObject(), NewObject<UObject>(nullptr, Class)}) ExpectEmptyOwnValues(Class, Instance);
		EXPECT_EQ(Class->ClassReps.Num(), Class->GetSuperClass()->ClassReps.Num());
	}
	// Names two of the values outright: an empty tag set, and the weak pointer to the killer,
	// which prints as null when it points at nothing.
	ExpectDefaults(ClassNamed("K39SlideComponent"), {{"_slidingStateTags", EmptyTags}, {"_killer", "null"}});

	UClass* Cancel = ClassNamed("K39CancelSwingInteractionDefinition");
	UClass* Presentable = Types("Velmora").Interface("PresentablePower");
	ASSERT_EQ(Cancel->Interfaces.Num(), 1);
	EXPECT_EQ(Cancel->Interfaces[0].Class, Presentable);
	UObject* Interaction = NewObject<UObject>(nullptr, Cancel);
	// Leads from the interface pointer back to the object, which works only if the address carries
	// the right offset.
	EXPECT_EQ(static_cast<IPresentablePower*>(Interaction->GetInterfaceAddress(Presentable))->_getUObject(), Interaction);
	// The functions of these four classes are all inherited; the vault is left out because it
	// declares its event.
	for (const char* Plain : {"K39LaunchTentacleInteractionDefinition", "K39CancelSwingInteractionDefinition", "K39SlideComponent",
			 "K39QuickTimeEventPlayerComponent"})
	{
		EXPECT_EQ(FunctionNames(ClassNamed(Plain)).Num(), 0) << Plain;
	}

	// The vault's grab event reaches a Blueprint that implements it, and nothing else.
	UClass* Vault = ClassNamed("K39VaultInteraction");
	ExpectFunctions(Vault,
		{{"Cosmetic_OnTentacleGrabDamage", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected,
			{{"hitSurvivor", "ASurvivor*", InParam}, {"isDowned", "bool", ConstParam}}}});
	UObject* Survivor = NewObject<UObject>(nullptr, Types("Velmora").Class("Survivor"));
	UFunction* Grab = FunctionOf(Vault, "Cosmetic_OnTentacleGrabDamage");
	UClass* Script = MakeScriptClass(Vault);
	// Starts at values that the event would change, so an event that was not heard can be told
	// from one that was.
	std::pair<UObject*, bool> Heard{nullptr, false};
	ASSERT_TRUE(AddScriptFunction(Script, "Cosmetic_OnTentacleGrabDamage", [&](UObject*, void* Parms) {
		Heard = {ValueOf<UObject*>(Grab, Parms, "hitSurvivor"), ValueOf<bool>(Grab, Parms, "isDowned")};
	}));
	// The native class has to come first: Heard is then still null and false when it is checked.
	// In the other order the Blueprint's result would remain and the native check would fail.
	for (UClass* Class : {Vault, Script})
	{
		FParameterRecord Call(Grab);
		Call.Param<UObject*>("hitSurvivor") = Survivor;
		Call.Param<bool>("isDowned") = true;
		Call.Call(NewObject<UObject>(nullptr, Class));
		// Only the Blueprint's pass may deliver the survivor; the native event does nothing by
		// itself.
		EXPECT_EQ(Heard.first, Class == Script ? Survivor : nullptr);
		EXPECT_EQ(Heard.second, Class == Script);
	}
}

// Checks the effect's two fields, then takes the status through all of its values and looks at the
// client after each. The infected component is covered at the end, as a class that adds only an
// interface.
TEST_F(CharK39Test, ThePowerupStatusStartsDisabledAndReachesClientsWhenItChanges)
{
	UClass* Effect = ClassNamed("K39KillerPowerupModeEffect");
	ExpectOwnProperties(Effect,
		{
			{"_abilityData", "UK39TentacleSwingAbilityData*", EditAnywhereBlueprintReadWrite | ProtectedMember,
				"K39KillerPowerupModeEffect"},
			{"_powerupStatus", "EK39PowerupModeStatus", EditAnywhereBlueprintReadWrite | Replicated | PrivateMember,
				"K39KillerPowerupModeEffect", true},
		});
	ExpectDefaults(Effect, {{"_abilityData", "null"}, {"_powerupStatus", R"("Disabled")"}});
	// Unlike most replicated values of the swing ability, this one calls a function on the client
	// when it arrives.
	ExpectReplicated(Effect, {{"_powerupStatus", "OnRep_PowerupStatus"}});
	ExpectFunctions(Effect, {{"OnRep_PowerupStatus", BlueprintCallable | FUNC_Private, {}}});

	FNetDriverStandIn Net;
	FNetConnectionStandIn& Client = Net.AddClient();
	AActor* Killer = Net.GetServerWorld()->SpawnActor<AActor>();
	Killer->SetReplicates(true);
	UActorComponent* OnServer = AddReplicatedComponent(Killer, ClassNamed("K39KillerPowerupModeEffect"));
	Net.Tick();
	UObject* OnClient = Client.GetClientObject<UObject>(OnServer);
	ASSERT_TRUE(OnClient);
	ExpectValues(OnClient, {{"_powerupStatus", R"("Disabled")"}});
	// The order makes each step a real change from the one before: Disabled is the start, so it
	// comes last. Sending it first would prove nothing, as the client already shows it.
	for (const auto& [Status, Value] : {std::pair{"Enabled", 1}, std::pair{"Withdrawal", 2}, std::pair{"Disabled", 0}})
	{
		// Written as a byte into the server's field; the name the client shows comes from the
		// enumeration's entry for that number.
		ValueOf<uint8>(OnServer, "_powerupStatus") = uint8(Value);
		Net.Tick();
		ExpectValues(OnClient, {{"_powerupStatus", ("\"" + std::string(Status) + "\"").c_str()}});
	}

	UClass* Infected = ClassNamed("K39SurvivorInfectedComponent");
	UClass* SurvivorStatus = Types("Velmora").Interface("SurvivorStatusInterface");
	// Neither properties nor functions of its own, so what sets the class apart from its parent is
	// the interface checked below.
	EXPECT_EQ(Infected->ChildProperties, nullptr);
	EXPECT_EQ(FunctionNames(Infected).Num(), 0);
	ASSERT_EQ(Infected->Interfaces.Num(), 1);
	EXPECT_EQ(Infected->Interfaces[0].Class, SurvivorStatus);
	UObject* Component = NewObject<UObject>(nullptr, Infected);
	// The same way back from the interface to its object as in the other interface checks.
	EXPECT_EQ(static_cast<ISurvivorStatusInterface*>(Component->GetInterfaceAddress(SurvivorStatus))->_getUObject(), Component);
}

// Checks the perks' fields in one table and then sends one call of each of two perks over a link
// that loses unreliable calls.
TEST_F(CharK39Test, PerksHoldAValuePerLevelAndTheHexPerkReplicatesItsTotemAndHits)
{
	// Rows that end in 3 hold fixed arrays with one value for each level. Unreal does not open
	// fixed arrays to Blueprints, so these are EditAnywhere only and have false in the place of
	// private access.
	const struct
	{
		const char* Class;
		std::vector<FExpectedProperty> Properties;
	} Cases[] = {
		{"K39P01",
			{{"_boundTotem", "ATotem*", EditInstanceOnlyBlueprintReadWriteTransient | Replicated | PrivateMember, "K39P01", true},
				{"_survivorBasicHitsCount", "int32", EditInstanceOnlyBlueprintReadWriteTransient | Replicated | PrivateMember, "K39P01",
					true},
				{"_survivorBasicHitsRequired", "int32", EditAnywhere | PrivateMember, "K39P01", false, 3},
				{"_hinderedStatusEffectClass", "TSubclassOf<UStatusEffect>", EditAnywhereBlueprintReadWrite | PrivateMember, "K39P01",
					true},
				{"_hinderedAmount", "float", EditAnywhere | PrivateMember, "K39P01", false, 3},
				{"_hinderedDuration", "float", EditAnywhere | PrivateMember, "K39P01", false, 3}}},
		{"K39P02",
			{{"_K39P02StatusEffectClass", "TSubclassOf<UStatusEffect>", EditAnywhereBlueprintReadWrite | PrivateMember, "K39P02", true},
				{"_maxTokenAmount", "int32", EditAnywhere | PrivateMember, "K39P02", false, 3}}},
		{"K39P02StatusEffect",
			{{"_effectAmountPerToken", "float", EditAnywhereBlueprintReadWrite | PrivateMember, "K39P02StatusEffect", true}}},
		{"K39P03",
			{{"_hookedPlayers", "TArray<AVELPlayer*>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, "K39P03", true},
				{"_blockDurationPerToken", "float", EditAnywhere | PrivateMember, "K39P03", false, 3},
				{"_survivorStatusEffectClass", "TSubclassOf<UStatusEffect>", EditAnywhereBlueprintReadWrite | PrivateMember, "K39P03",
					true},
				{"_auraRevealRange", "UFloatValueStrategy*", EditAnywhereBlueprintReadWrite | PrivateMember, "K39P03", true}}},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Class);
		UClass* Perk = ClassNamed(Case.Class);
		ExpectOwnProperties(Perk, Case.Properties);
		// Content sets every value in a Blueprint; each starts at zero, each level too.
		UClass* Script = MakeScriptClass(Perk);
		// The perk classes are abstract, so an instance needs the Blueprint child, while the class
		// default object exists even for an abstract class.
		for (UObject* Instance : {Perk->GetDefaultObject(), NewObject<UObject>(nullptr, Script)}) ExpectEmptyOwnValues(Perk, Instance);
	}
	// Instanced, so each perk owns its range strategy and does not share one object with others.
	EXPECT_TRUE(FindProperty(ClassNamed("K39P03"), "_auraRevealRange")->HasAllPropertyFlags(CPF_InstancedReference));

	UClass* Hex = ClassNamed("K39P01");
	// The totem arrives without notice, while the hit count calls a function on the client.
	ExpectReplicated(Hex, {{"_boundTotem"}, {"_survivorBasicHitsCount", "OnRep_SurvivorBasicHitsCount"}});
	// This call has no reliable flag, while the exit gate call of K39P03 below has it; the lossy
	// link later shows the difference.
	ExpectFunctions(Hex,
		{
			{"Client_UpdateHudIcon", BlueprintCallableClient | FUNC_Const | FUNC_Private, {{"percent", "float", InParam}}},
			{"OnRep_SurvivorBasicHitsCount", BlueprintCallable | FUNC_Const | FUNC_Private, {}},
		});
	ExpectFunctions(ClassNamed("K39P03"), {{"Client_OnExitGatePoweredCosmetic", BlueprintCallableClientReliable | FUNC_Private, {}}});
	for (const char* Plain : {"K39P02", "K39P02StatusEffect"})
	{
		EXPECT_EQ(FunctionNames(ClassNamed(Plain)).Num(), 0) << Plain;
		EXPECT_EQ(ClassNamed(Plain)->ClassReps.Num(), ClassNamed(Plain)->GetSuperClass()->ClassReps.Num()) << Plain;
	}

	// The server sends both perks' calls to their owner; a lossy link drops only the unreliable one on the way.
	FNetDriverStandIn Net;
	FNetConnectionStandIn& Owner = Net.AddClient();
	AActor* Killer = Net.GetServerWorld()->SpawnActor<AActor>();
	Killer->SetReplicates(true);
	// A client call goes to the connection that owns the actor. Without an owner there would be
	// nobody to send it to, and it would run on the server.
	Killer->SetOwner(Owner.GetPlayerController());
	UActorComponent* Perk = AddReplicatedComponent(Killer, MakeScriptClass(Hex));
	// Both perks sit on the same killer, so their calls go through the same connection and are
	// compared in one list.
	UActorComponent* GatePerk = AddReplicatedComponent(Killer, MakeScriptClass(ClassNamed("K39P03")));
	// Set before the first tick, so the count reaches the client together with the new component.
	ValueOf<int32>(Perk, "_survivorBasicHitsCount") = 2;
	Net.Tick();
	UObject* OnOwner = Owner.GetClientObject<UObject>(Perk);
	ASSERT_TRUE(OnOwner);
	ASSERT_TRUE(Owner.GetClientObject(GatePerk));
	ExpectValues(OnOwner, {{"_survivorBasicHitsCount", "2"}});
	// Seen from the server the call is to be sent, and on the owning client it runs in place, the
	// reverse of a server call.
	EXPECT_EQ(CallspaceOf(Perk, "Client_UpdateHudIcon"), FunctionCallspace::Remote);
	EXPECT_EQ(CallspaceOf(OnOwner, "Client_UpdateHudIcon"), FunctionCallspace::Local);
	// Switched on after the components have arrived, so that only the calls below are affected.
	Owner.SetLosesUnreliableCalls(true);
	FParameterRecord Icon(FunctionOf(Hex, "Client_UpdateHudIcon"));
	Icon.Param<float>("percent") = 0.5f;
	Icon.Call(Perk);
	FParameterRecord(FunctionOf(ClassNamed("K39P03"), "Client_OnExitGatePoweredCosmetic")).Call(GatePerk);
	Net.Tick();
	// The icon update was sent first but is unreliable and gets lost; the gate call arrives. With
	// both reliable the list would hold two names.
	EXPECT_EQ(Owner.GetReceivedCalls(), TArray<FName>{"Client_OnExitGatePoweredCosmetic"});
	// The replicated values must be the same as before the calls, the count still at 2.
	ExpectValues(OnOwner, {{"_survivorBasicHitsCount", "2"}, {"_boundTotem", "null"}});
}

// Checks the fields and defaults of eleven add-ons from one table, then follows the calls of the
// two that have functions. Durations and amounts mostly start at -1.0; the swing speeds and one
// range start at 0.0, and the scream lasts 3.0.
TEST_F(CharK39Test, AddOnsStartAtMinusOneButForTheSwingSpeedsAndTheScreamAndMulticastTheirTwoCalls)
{
	const struct
	{
		const char* Class;
		std::vector<FExpectedProperty> Properties;
		std::vector<FExpectedValue> Defaults;
	} Cases[] = {
		{"K39PowerAddon04",
			{{"_tentacleSwingSpeedIncreaseTag", "FGameplayTag", EditAnywhere | PrivateMember, "K39PowerAddon04"},
				{"_tentacleSwingSpeedIncreaseValue", "float", EditAnywhereBlueprintReadWrite | PrivateMember, "K39PowerAddon04", true},
				{"_tentacleSwingSpeedIncreasePercentage", "float", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
					"K39PowerAddon04", true}},
			{{"_tentacleSwingSpeedIncreaseTag", R"({"TagName":"None"})"}, {"_tentacleSwingSpeedIncreaseValue", "0.0"},
				{"_tentacleSwingSpeedIncreasePercentage", "0.0"}}},
		{"K39PowerAddon06",
			{{"_tentacleSwingSpeedIncreaseTag", "FGameplayTag", EditAnywhere | PrivateMember, "K39PowerAddon06"},
				{"_tentacleSwingSpeedIncreaseValue", "float", EditAnywhereBlueprintReadWrite | PrivateMember, "K39PowerAddon06", true},
				{"_tentacleSwingSpeedIncreasePercentage", "float", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
					"K39PowerAddon06", true},
				{"_isPoweredUp", "bool", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, "K39PowerAddon06", true}},
			{{"_tentacleSwingSpeedIncreaseValue", "0.0"}, {"_tentacleSwingSpeedIncreasePercentage", "0.0"}, {"_isPoweredUp", "false"}}},
		{"K39PowerAddon10",
			{{"_exhaustedEffectClass", "TSubclassOf<UStatusEffect>", EditAnywhereBlueprintReadWrite | PrivateMember, "K39PowerAddon10",
				 true},
				{"_exhaustedEffectDuration", "float", EditAnywhereBlueprintReadWrite | PrivateMember, "K39PowerAddon10", true}},
			{{"_exhaustedEffectClass", "null"}, {"_exhaustedEffectDuration", "-1.0"}}},
		{"K39PowerAddon12",
			{{"_auraRevealEffectClass", "TSubclassOf<UStatusEffect>", EditAnywhereBlueprintReadWrite | PrivateMember, "K39PowerAddon12",
				 true},
				{"_auraRevealEffectDuration", "float", EditAnywhereBlueprintReadWrite | PrivateMember, "K39PowerAddon12", true}},
			{{"_auraRevealEffectClass", "null"}, {"_auraRevealEffectDuration", "-1.0"}}},
		{"K39PowerAddon13",
			{{"_effectClass", "TSubclassOf<UStatusEffect>", EditAnywhereBlueprintReadWrite | PrivateMember, "K39PowerAddon13", true},
				{"_effectDuration", "float", EditAnywhereBlueprintReadWrite | PrivateMember, "K39PowerAddon13", true}},
			{{"_effectClass", "null"}, {"_effectDuration", "-1.0"}}},
		{"K39PowerAddon15",
			{{"_hemorrhageStatusEffectClass", "TSubclassOf<UStatusEffect>", EditAnywhereBlueprintReadWrite | PrivateMember,
				 "K39PowerAddon15", true},
				{"_hemorrhageStatusEffectDuration", "float", EditAnywhereBlueprintReadWrite | PrivateMember, "K39PowerAddon15", true}},
			{{"_hemorrhageStatusEffectClass", "null"}, {"_hemorrhageStatusEffectDuration", "-1.0"}}},
		{"K39PowerAddon16",
			{{"_auraRevealRange", "float", EditAnywhereBlueprintReadWrite | PrivateMember, "K39PowerAddon16", true},
				{"_auraRevealDuration", "float", EditAnywhereBlueprintReadWrite | PrivateMember, "K39PowerAddon16", true},
				{"_auraRevealEffectClass", "TSubclassOf<UStatusEffect>", EditAnywhereBlueprintReadWrite | PrivateMember, "K39PowerAddon16",
					true}},
			{{"_auraRevealRange", "-1.0"}, {"_auraRevealDuration", "-1.0"}, {"_auraRevealEffectClass", "null"}}},
		{"K39PowerAddon17", {{"_blockDuration", "float", EditAnywhereBlueprintReadWrite | PrivateMember, "K39PowerAddon17", true}},
			{{"_blockDuration", "-1.0"}}},
		{"K39PowerAddon18",
			{{"_hasteStatusEffectClass", "TSubclassOf<UStatusEffect>", EditAnywhereBlueprintReadWrite | PrivateMember, "K39PowerAddon18",
				 true},
				{"_hasteStatusEffectAmount", "float", EditAnywhereBlueprintReadWrite | PrivateMember, "K39PowerAddon18", true},
				{"_hasteStatusEffectDuration", "float", EditAnywhereBlueprintReadWrite | PrivateMember, "K39PowerAddon18", true}},
			{{"_hasteStatusEffectClass", "null"}, {"_hasteStatusEffectAmount", "-1.0"}, {"_hasteStatusEffectDuration", "-1.0"}}},
		{"K39PowerAddon19",
			{{"_addonEffectRange", "float", EditAnywhereBlueprintReadWrite | ProtectedMember, "K39PowerAddon19"},
				{"_screamDuration", "float", EditAnywhereBlueprintReadWrite | ProtectedMember, "K39PowerAddon19"}},
			{{"_addonEffectRange", "0.0"}, {"_screamDuration", "3.0"}}},
		{"K39PowerAddon20",
			{{"_isOnLastSwing", "bool", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, "K39PowerAddon20", true}},
			{{"_isOnLastSwing", "false"}}},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Class);
		UClass* Addon = ClassNamed(Case.Class);
		ExpectOwnProperties(Addon, Case.Properties);
		ExpectDefaults(Addon, Case.Defaults);
		// A Blueprint that sets nothing keeps the defaults.
		ExpectValues(NewObject<UObject>(nullptr, MakeScriptClass(Addon)), Case.Defaults);
		EXPECT_EQ(Addon->ClassReps.Num(), Addon->GetSuperClass()->ClassReps.Num());
		// A string_view again, so the names are compared by their characters.
		const std::string_view Name = Case.Class;
		// Add-ons 19 and 20 declare one multicast call each, checked below; the others must
		// declare no function.
		if (Name != "K39PowerAddon19" && Name != "K39PowerAddon20") { EXPECT_EQ(FunctionNames(Addon).Num(), 0); }
	}

	// The scream call is declared virtual, so a native subclass may override it: it is not final.
	UClass* Scream = ClassNamed("K39PowerAddon19");
	ExpectFunctions(Scream,
		{{"Multicast_SurvivorScream", (BlueprintCallableNetMulticastReliable & ~FUNC_Final) | FUNC_Const | FUNC_Protected,
			{{"survivor", "ASurvivor*", ConstParam}}}});
	EXPECT_TRUE(FunctionOf(Scream, "Multicast_SurvivorScream")->FindPropertyByName("survivor")->HasMetaData("NativeConst"));
	UClass* Pallet = ClassNamed("K39PowerAddon20");
	ExpectFunctions(
		Pallet, {{"Multicast_DestroyPallet", BlueprintCallableNetMulticastReliable | FUNC_Private, {{"pallet", "APallet*", InParam}}}});

	// Both run on the server and on every client, a null argument included.
	FNetDriverStandIn Net;
	FNetConnectionStandIn& First = Net.AddClient();
	FNetConnectionStandIn& Second = Net.AddClient();
	AActor* Killer = Net.GetServerWorld()->SpawnActor<AActor>();
	Killer->SetReplicates(true);
	// Both passes use the same killer and the same clients, so the calls received add up to one
	// list that is read after the loop.
	for (UClass* Addon : {Scream, Pallet})
	{
		SCOPED_TRACE(*Addon->GetName());
		// The add-on classes are abstract, so a Blueprint child is what gets added to the killer.
		UActorComponent* OnServer = AddReplicatedComponent(Killer, MakeScriptClass(Addon));
		// The clients need their copies before the call is made, or there would be no object for
		// it to run on.
		Net.Tick();
		ASSERT_TRUE(First.GetClientObject(OnServer) && Second.GetClientObject(OnServer));
		const char* Call = Addon == Scream ? "Multicast_SurvivorScream" : "Multicast_DestroyPallet";
		// On the server a multicast call has both callspaces: it runs there and is sent out. On a
		// client it only runs in place, so nothing goes back to the server.
		EXPECT_EQ(CallspaceOf(OnServer, Call), FunctionCallspace::Local | FunctionCallspace::Remote);
		EXPECT_EQ(CallspaceOf(First.GetClientObject(OnServer), Call), FunctionCallspace::Local);
		// A new record is zeroed, so the call goes out with a null survivor or pallet.
		FParameterRecord(FunctionOf(Addon, Call)).Call(OnServer);
		Net.Tick();
	}
	for (FNetConnectionStandIn* Client : {&First, &Second})
	{
		// One entry from each pass, in the order of the loop, and the same for both clients.
		EXPECT_EQ(Client->GetReceivedCalls(), (TArray<FName>{"Multicast_SurvivorScream", "Multicast_DestroyPallet"}));
	}
}

// Pins the killer's cosmetic events with their parameters, then calls them on the native class and
// on a Blueprint child that implements two of them. The expected list follows the registry's
// sorting, so a new event has to be put in its sorted place and not at the end.
TEST_F(CharK39Test, TheKillersCosmeticEventsAreRegisteredInTheRegistrysOrderAndReachOnlyABlueprintThatImplementsThem)
{
	UClass* Killer = ClassNamed("K39KillerCosmeticHelperActor");
	ExpectOwnProperties(Killer,
		{{"_killerPowerElementsSpawnedDelegate", "UKillerPowerElementsSpawnedDelegate*",
			EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, "K39KillerCosmeticHelperActor", true}});
	ExpectDefaults(Killer, {{"_killerPowerElementsSpawnedDelegate", "null"}});
	// Shared by the two events that take a parameter of this name.
	const FExpectedParam Survivor{"survivor", "ASurvivor*", InParam};
	// By name regardless of case: the two mori events come after the quick-time events.
	ExpectFunctions(Killer,
		{
			{"Cosmetic_OnAdjustingAlmostComplete", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {}},
			{"Cosmetic_OnAdjustingStateEntered", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {}},
			{"Cosmetic_OnAdjustingTimeExpired", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {}},
			{"Cosmetic_OnCancelChargeTentacleSwing", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {}},
			{"Cosmetic_OnMovementStarted", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {}},
			{"Cosmetic_OnMovementStopped", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {}},
			{"Cosmetic_OnPowerCooldownEnded", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {}},
			{"Cosmetic_OnPowerUpModeAdded", BlueprintCallableCosmeticImplementableEvent | FUNC_Public,
				{{"inWithdrawal", "bool", InParam}, {"withdrawalTime", "float", InParam}}},
			{"Cosmetic_OnPowerUpModeRemoved", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {}},
			{"Cosmetic_OnQuickTimeEventFailed", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {}},
			{"Cosmetic_OnQuickTimeEventSucceded", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {}},
			{"Cosmetic_OnRazoStarted", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {}},
			{"Cosmetic_OnRazoStopped", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {}},
			{"Cosmetic_OnStartChargeTentacleSwing", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {}},
			{"Cosmetic_OnSurvivorRemovedInfected", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {Survivor}},
			{"Cosmetic_OnTentacleAttached", BlueprintCallableCosmeticImplementableEvent | FUNC_Public | FUNC_HasDefaults,
				{Survivor, {"location", "FVector", InParam}, {"isNonDamaging", "bool", InParam},
					{"physicalMaterial", "UPhysicalMaterial*", InParam}, {"surfaceNormal", "FVector", InParam}}},
			{"Cosmetic_OnTentacleLaunched", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {{"isSuccess", "bool", ConstParam}}},
			{"Cosmetic_OnTentacleRetracting",
				BlueprintCallableCosmeticImplementableEvent | FUNC_Public | FUNC_HasOutParms | FUNC_HasDefaults,
				{{"location", "FVector", ConstRefParam}}},
			{"Cosmetic_OnTentacleSwingCancelled", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {}},
			{"Cosmetic_OnTentacleSwingCharged", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {}},
			{"Cosmetic_OnTentacleSwingEnded", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {}},
			{"Cosmetic_OnTentacleSwingEndedHitCollision", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {}},
			{"Cosmetic_OnVaultDamageSurvivor", BlueprintCallableCosmeticImplementableEvent | FUNC_Public,
				{{"hitSurvivor", "ASurvivor*", InParam}}},
			{"Cosmetic_OnWithdrawalEnd", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {{"isInPowerupMode", "bool", InParam}}},
			{"Cosmetic_OnWithdrawalPause", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {}},
			{"Cosmetic_OnWithdrawalStart", BlueprintCallableCosmeticImplementableEvent | FUNC_Public,
				{{"withdrawalTime", "float", InParam}}},
			{"Cosmetic_OnWithdrawalUnpause", BlueprintCallableCosmeticImplementableEvent | FUNC_Public, {}},
			{"Cosmetic_UpdateTentacle", BlueprintCallableCosmeticImplementableEvent | FUNC_Public | FUNC_HasOutParms,
				{{"settings", "FK39TentacleCosmeticSettings", ConstRefParam}}},
			{"GetTentaclesActor", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "AK39TentaclesActor*", ReturnParam}}},
		});

	UClass* Script = MakeScriptClass(Killer);
	UFunction* Attached = FunctionOf(Killer, "Cosmetic_OnTentacleAttached");
	UFunction* Update = FunctionOf(Killer, "Cosmetic_UpdateTentacle");
	UScriptStruct* Settings = Types().Struct("K39TentacleCosmeticSettings");
	std::vector<std::string> Heard;
	// Notes the values in the order listed in the loop, then whether a material came along. The
	// expected list below depends on this order.
	ASSERT_TRUE(AddScriptFunction(Script, "Cosmetic_OnTentacleAttached", [&](UObject*, void* Parms) {
		for (const char* Name : {"location", "isNonDamaging", "surfaceNormal"}) Heard.push_back(ValueText(Attached, Parms, Name));
		// A pointer has no text worth comparing, so a word tells whether there was one.
		Heard.push_back(ValueOf<UObject*>(Attached, Parms, "physicalMaterial") ? "material" : "none");
	}));
	ASSERT_TRUE(AddScriptFunction(Script, "Cosmetic_UpdateTentacle",
		[&](UObject*, void* Parms) { Heard.push_back(ValueText(Settings, StructIn(Update, Parms, "settings"), "Progress")); }));
	UObject* Material = NewObject<UObject>(nullptr, Types("PhysicsCore").Class("PhysicalMaterial"));
	// The native class comes first and must leave the list empty; the Blueprint child must fill
	// it.
	for (UClass* Class : {Killer, Script})
	{
		SCOPED_TRACE(*Class->GetName());
		// Each class starts with an empty list, so the result of one pass cannot count for the
		// other.
		Heard.clear();
		UObject* Actor = NewObject<UObject>(nullptr, Class);
		FParameterRecord Attach(Attached);
		// Each component and flag differs from a zeroed record, so these entries can be told from
		// those of the later sweep. The survivor is left null.
		Attach.Param<FVector>("location") = FVector(1.0, 2.0, 3.0);
		Attach.Param<bool>("isNonDamaging") = true;
		Attach.Param<UObject*>("physicalMaterial") = Material;
		Attach.Param<FVector>("surfaceNormal") = FVector(0.0, 0.0, 1.0);
		Attach.Call(Actor);
		FParameterRecord Tentacle(Update);
		ValueOf<float>(Settings, StructIn(Update, Tentacle.Get(), "settings"), "Progress") = 0.75f;
		Tentacle.Call(Actor);
		// The reference argument comes back as it went.
		EXPECT_EQ(ValueText(Settings, StructIn(Update, Tentacle.Get(), "settings"), "Progress"), "0.75");
		// Calls all the cosmetic events once more with zeroed parameters. The prefix check leaves
		// out the getter, which has its own check below. The two implemented events are therefore
		// heard a second time.
		for (const FString& Name : FunctionNames(Killer))
		{
			if (Name.View().starts_with("Cosmetic_")) FParameterRecord(FunctionOf(Killer, *Name)).Call(Actor);
		}
		// Ten entries for the Blueprint: four from the filled attach call, 0.75 from the update,
		// then four zeroed ones and 0.0 from the sweep. In the sweep the attach event comes before
		// the update because the functions are listed by name.
		const std::vector<std::string> Expected = Class == Script
			? std::vector<std::string>{R"({"X":1.0,"Y":2.0,"Z":3.0})", "true", R"({"X":0.0,"Y":0.0,"Z":1.0})", "material", "0.75",
				  R"({"X":0.0,"Y":0.0,"Z":0.0})", "false", R"({"X":0.0,"Y":0.0,"Z":0.0})", "none", "0.0"}
			: std::vector<std::string>{};
		EXPECT_EQ(Heard, Expected);
		ExpectPlaceholderResult(Actor, "GetTentaclesActor");
	}

	// Both helper actors get the notify interface from their parents. Their own Interfaces list is
	// therefore empty, while ImplementsInterface looks through the parents as well.
	UClass* Handler = Types("AnimToolkit").Interface("AnimNotifyHandler");
	for (const char* Name : {"K39KillerCosmeticHelperActor", "K39SurvivorCosmeticHelperActor"})
	{
		SCOPED_TRACE(Name);
		UClass* Class = ClassNamed(Name);
		EXPECT_TRUE(Class->ImplementsInterface(Handler));
		EXPECT_EQ(Class->Interfaces.Num(), 0) << "inherited";
		EXPECT_EQ(Class->ClassReps.Num(), Class->GetSuperClass()->ClassReps.Num());
		UObject* Actor = NewObject<UObject>(nullptr, Class);
		// An inherited interface must also lead back to the very object it was taken from.
		EXPECT_EQ(static_cast<IAnimNotifyHandler*>(Actor->GetInterfaceAddress(Handler))->_getUObject(), Actor);
	}
}

// Checks the survivor's three cosmetic events and then calls them on two actors, of which one has
// a Blueprint body for a single event.
TEST_F(CharK39Test, TheSurvivorsCosmeticActorHearsTheInfectionAndTheReticleAimedAtIt)
{
	UClass* Survivor = ClassNamed("K39SurvivorCosmeticHelperActor");
	ExpectOwnProperties(Survivor,
		{{"_killerPowerElementsSpawnedDelegate", "UKillerPowerElementsSpawnedDelegate*",
			EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, "K39SurvivorCosmeticHelperActor", true}});
	// The reticle event takes its vectors as const references, which is why it has the two extra
	// flags that the infection events lack.
	ExpectFunctions(Survivor,
		{
			{"Cosmetic_OnInfectedAdded", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected, {}},
			{"Cosmetic_OnInfectedRemoved", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected, {}},
			{"Cosmetic_OnUpdateTargetingReticle",
				BlueprintCallableCosmeticImplementableEvent | FUNC_Protected | FUNC_HasOutParms | FUNC_HasDefaults,
				{{"location", "FVector", ConstRefParam}, {"targetedSurvivor", "ASurvivor*", InParam},
					{"isNonDamagingSwing", "bool", ConstParam}, {"surfaceNormal", "FVector", ConstRefParam}}},
		});

	UClass* Script = MakeScriptClass(Survivor);
	int32 Infections = 0;
	// Adds one for each call it hears, so a body that ran twice, or on the wrong actor, would show
	// in the total.
	ASSERT_TRUE(AddScriptFunction(Script, "Cosmetic_OnInfectedAdded", [&](UObject*, void*) { ++Infections; }));
	UObject* Implemented = NewObject<UObject>(nullptr, Script);
	UObject* Plain = NewObject<UObject>(nullptr, Survivor);
	for (UObject* Actor : {Implemented, Plain})
	{
		// Calls each event with zeroed parameters on both actors: six calls, of which one meets a
		// body. The other five must pass without effect.
		for (const FString& Name : FunctionNames(Survivor)) FParameterRecord(FunctionOf(Survivor, *Name)).Call(Actor);
	}
	EXPECT_EQ(Infections, 1) << "only the Blueprint that implements the event hears it";
}
