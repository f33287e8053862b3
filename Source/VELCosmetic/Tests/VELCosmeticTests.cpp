/*
 * Checks the VELCosmetic module through reflection: types are looked up by name, their flags,
 * members, functions, delegates and exports are compared with expected tables, and functions are
 * called through parameter records. The Classes table drives the registration and default-value
 * tests. ObjectOf supplies native objects for the calls, while ScriptClassCounting builds content
 * classes whose event bodies add to a counter. That counter belongs to the calling test and is
 * captured by reference, so it must outlive the last call on such a class.
 */
#include "AnimNotifyHandler.h"
#include "ModuleTest.h"
#include "SurvivorCosmeticHelperActorSpawnInfo.h"
#include "UObject/ScriptClass.h"
#include "UObject/ScriptDelegates.h"

using namespace ReflectionTest;

namespace
{
	// Takes the name without its C++ prefix: AVELActorIndicator is found as "VELActorIndicator".
	UClass* ClassNamed(const char* Name)
	{
		return Types("VELCosmetic").Class(Name);
	}

	// The expected traits of one class. Super is a full path, so a parent of the same name in
	// another module does not match.
	struct FClassCase
	{
		const char* Name;
		const char* Super;
		// Also decides whether NewObject is expected to give an object or null.
		bool bAbstract;
		// Stands for two traits that go together: the DefaultToInstanced class flag and the
		// BlueprintSpawnableComponent metadata.
		bool bComponent;
	};
	// Nine rows, matching the class count the registration test expects. A new class needs a row
	// here and a higher count there.
	const FClassCase Classes[] = {
		{"CosmeticHelperActor", "/Script/Engine.Actor", false, false},
		{"VELPlayerCosmeticHelperActor", "/Script/VELCosmetic.CosmeticHelperActor", true, false},
		{"SurvivorCosmeticHelperActor", "/Script/VELCosmetic.VELPlayerCosmeticHelperActor", true, false},
		{"BaseKillerCosmeticHelperActor", "/Script/VELCosmetic.VELPlayerCosmeticHelperActor", false, false},
		{"CosmeticHelperActorSpawnerComponent", "/Script/Engine.ActorComponent", false, true},
		{"VELPlayerCosmeticHelperSpawnerComponent", "/Script/Engine.ActorComponent", false, true},
		{"SurvivorCosmeticHelperSpawnerComponent", "/Script/VELCosmetic.VELPlayerCosmeticHelperSpawnerComponent", false, true},
		{"VELActorIndicator", "/Script/Engine.Actor", true, false},
		{"VELCosmeticModuleUtilities", "/Script/Engine.BlueprintFunctionLibrary", false, false},
	};

	// An object to call functions on: a new instance, or for an abstract class its class default object.
	UObject* ObjectOf(const char* Name)
	{
		UClass* Class = ClassNamed(Name);
		// The default object is one per class, so values written to it remain for the next caller,
		// while a concrete class gives a fresh object each time.
		return Class->HasAnyClassFlags(CLASS_Abstract) ? Class->GetDefaultObject() : NewObject<UObject>(nullptr, Class);
	}

	// A content class on top of Parent whose cosmetic events count their calls.
	UClass* ScriptClassCounting(const char* Parent, std::initializer_list<const char*> Events, int32& Calls)
	{
		// The new class can be instantiated even when Parent is abstract, which is how events of
		// abstract classes get to run on a real object.
		UClass* Script = MakeScriptClass(ClassNamed(Parent));
		for (const char* Event : Events)
		{
			// Calls is captured by reference, so several classes can share one counter. An event
			// that cannot be added is reported by name and the loop goes on.
			EXPECT_TRUE(AddScriptFunction(Script, Event, [&Calls](UObject*, void*) { ++Calls; })) << Event;
		}
		return Script;
	}
}

using VELCosmeticTest = TModuleTest<"VELCosmetic">;

TEST_F(VELCosmeticTest, RegistersNineExportedClassesOneRowAndThreeSignatures)
{
	// The three signatures are the two CosmeticHelperActorSpawnedEvent declarations, one in the
	// spawner component and one in the indicator, and the spawner's multicast
	// OnCosmeticHelperActorsSpawnedDelegate.
	ExpectGameModule("VELCosmetic", {.Classes = 9, .Structures = 1, .DelegateSignatures = 3});
	for (const FClassCase& Case : Classes)
	{
		// Adds the class name to failure messages of this pass, since the checks below do not name
		// it.
		SCOPED_TRACE(Case.Name);
		UClass* Class = ClassNamed(Case.Name);
		EXPECT_EQ(Class->GetSuperClass()->GetPathName().View(), Case.Super);
		// Both flags must be set. CLASS_RequiredAPI comes from the export macro in the class
		// declaration, so dropping VELCOSMETIC_API from a class fails here.
		EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Native | CLASS_RequiredAPI));
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_Abstract), Case.bAbstract);
		// Component classes inherit this flag from UActorComponent, which is why no class has to
		// state it.
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_DefaultToInstanced), Case.bComponent);
		EXPECT_EQ(Class->HasMetaData("BlueprintSpawnableComponent"), Case.bComponent);
		EXPECT_EQ(Class->ClassConfigName, FName("Engine"));
		EXPECT_EQ(Class->GetMetaData("BlueprintType").View(), "true");
		// The Blueprintable specifier is stored under the key IsBlueprintBase, with the text
		// "true" as its value.
		EXPECT_EQ(Class->GetMetaData("IsBlueprintBase").View(), "true");
		// The two sides flip together: for the abstract VELActorIndicator the comparison is false
		// with false, for a concrete class true with true.
		EXPECT_EQ(NewObject<UObject>(nullptr, Class) != nullptr, !Case.bAbstract) << "only concrete classes can be spawned";
	}
	// The row's parent belongs to another module, TableRowKit, so it is looked up there.
	ExpectBlueprintStruct(Types().Struct("SurvivorCosmeticHelperActorSpawnInfo"), Types("TableRowKit").Struct("VELTableRowBase"));
}

TEST_F(VELCosmeticTest, PlayerActorsImplementTheNotifyHandlerNatively)
{
	UClass* Handler = Types("AnimToolkit").Interface("AnimNotifyHandler");
	UClass* PlayerActor = ClassNamed("VELPlayerCosmeticHelperActor");
	// Stops the test on a wrong count, because the next lines read element 0.
	ASSERT_EQ(PlayerActor->Interfaces.Num(), 1);
	EXPECT_EQ(PlayerActor->Interfaces[0].Class, Handler);
	EXPECT_FALSE(PlayerActor->Interfaces[0].bImplementedByK2) << "declared in the class, not added by a Blueprint";
	for (const char* Name : {"SurvivorCosmeticHelperActor", "BaseKillerCosmeticHelperActor"})
	{
		// ImplementsInterface also walks the parent classes, while Interfaces lists just what a
		// class declares itself. Both hold for a subclass: it implements the interface and its own
		// list is empty.
		EXPECT_TRUE(ClassNamed(Name)->ImplementsInterface(Handler)) << Name;
		EXPECT_EQ(ClassNamed(Name)->Interfaces.Num(), 0) << Name << " inherits it";
	}
	// CosmeticHelperActor is the parent of the class that adds the interface, so it must stay
	// without it; the indicator comes from AActor directly.
	for (const char* Name : {"CosmeticHelperActor", "VELActorIndicator"})
		EXPECT_FALSE(ClassNamed(Name)->ImplementsInterface(Handler)) << Name;

	// Without a Blueprint body the event answers false.
	UObject* Killer = ObjectOf("BaseKillerCosmeticHelperActor");
	// Interface events are called through the generated Execute_ function with the object as first
	// argument; calling the event directly on the interface asserts.
	EXPECT_FALSE(IAnimNotifyHandler::Execute_AttemptToHandleEvent(Killer, FName("Footstep")));
	// Starts the destruction now instead of waiting for garbage collection; Killer must not be
	// used after this.
	Killer->ConditionalBeginDestroy();
}

TEST_F(VELCosmeticTest, TheInterfacePartLeadsBackToTheActorAlsoFromAnotherLibrary)
{
	// The fixture classes are looked up by name below, so their module has to be loaded first.
	RequireModule("VELCosmeticFixtures");
	UClass* Handler = UAnimNotifyHandler::StaticClass();
	// SurvivorCosmeticHelperActor is abstract, so a content subclass takes its place and an
	// instance can be made.
	UClass* Script = MakeScriptClass(ClassNamed("SurvivorCosmeticHelperActor"));
	for (UClass* Class :
		{ClassNamed("BaseKillerCosmeticHelperActor"), Script, Types("VELCosmeticFixtures").Class("FixtureKillerCosmeticActor"),
			Types("VELCosmeticFixtures").Class("FixtureSurvivorCosmeticActor")})
	{
		SCOPED_TRACE(*Class->GetName());
		// Both the default object and a new instance are tried, since each must lead from its
		// interface part back to itself.
		for (UObject* Actor : {Class->GetDefaultObject(), NewObject<UObject>(nullptr, Class)})
		{
			// GetInterfaceAddress already adds the offset of the interface part, so its void
			// pointer may be cast straight to the interface. Casting the actor's own address this
			// way would use the wrong vtable.
			IAnimNotifyHandler* Part = static_cast<IAnimNotifyHandler*>(Actor->GetInterfaceAddress(Handler));
			ASSERT_TRUE(Part);
			EXPECT_NE(static_cast<void*>(Part), static_cast<void*>(Actor)) << "the interface part follows the actor's own";
			// _getUObject is virtual and leads from the interface part back to the whole object.
			// TScriptInterface is given just the part and must find the object from it, so both
			// have to agree on Actor.
			EXPECT_EQ(Part->_getUObject(), Actor);
			EXPECT_EQ(TScriptInterface<IAnimNotifyHandler>(Part).GetObject(), Actor);
		}
	}
	// The subclass's own members follow the base's.
	ExpectDefaults(Types("VELCosmeticFixtures").Class("FixtureSurvivorCosmeticActor"), {{"Outfit", R"("Default")"}});
}

TEST_F(VELCosmeticTest, PropertiesAndTheirReferencedClasses)
{
	ExpectOwnProperties(ClassNamed("SurvivorCosmeticHelperActor"),
		{
			{"_owningCosmeticComponent", "TSoftObjectPtr<USurvivorCosmeticHelperSpawnerComponent>",
				EditAnywhereBlueprintReadWrite | PrivateMember, "SurvivorCosmeticHelperActor", true},
		});
	ExpectOwnProperties(ClassNamed("BaseKillerCosmeticHelperActor"),
		{
			{"_akAudioKiller", "UAkComponent*", EditAnywhereBlueprintReadWrite | ProtectedMember, "BaseKillerCosmeticHelperActor"},
			{"_killer", "AKiller*", EditAnywhereBlueprintReadWrite | ProtectedMember, "BaseKillerCosmeticHelperActor"},
		});
	ExpectOwnProperties(ClassNamed("CosmeticHelperActorSpawnerComponent"),
		{
			{"_actorCosmeticHelperActorClasses", "TArray<TSoftClassPtr<ACosmeticHelperActor>>",
				EditAnywhereBlueprintReadWrite | PrivateMember, "CosmeticHelperActorSpawnerComponent", true},
			{"_actorCosmeticHelperActors", "TArray<ACosmeticHelperActor*>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				"CosmeticHelperActorSpawnerComponent", true},
		});
	ExpectOwnProperties(ClassNamed("VELPlayerCosmeticHelperSpawnerComponent"),
		{
			{"_playerCosmeticHelperActorClasses", "TArray<TSoftClassPtr<AVELPlayerCosmeticHelperActor>>",
				EditAnywhereBlueprintReadWrite | PrivateMember, "VELPlayerCosmeticHelperSpawnerComponent", true},
			{"_playerCosmeticHelperActors", "TArray<AVELPlayerCosmeticHelperActor*>",
				EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, "VELPlayerCosmeticHelperSpawnerComponent", true},
		});
	// The last value, true, goes with AllowPrivateAccess. The private table needs it because
	// Blueprint can read and write it; the tag list is merely editable and goes without.
	ExpectOwnProperties(ClassNamed("SurvivorCosmeticHelperSpawnerComponent"),
		{
			{"_survivorCosmeticActorHelperDB", "UDataTable*", EditAnywhereBlueprintReadWrite | PrivateMember,
				"SurvivorCosmeticHelperSpawnerComponent", true},
			{"_cosmeticPriorityTags", "TArray<FGameplayTag>", EditAnywhere | PrivateMember, "SurvivorCosmeticHelperSpawnerComponent"},
		});
	ExpectOwnProperties(ClassNamed("VELActorIndicator"),
		{
			{"_isActivated", "bool", EditAnywhereBlueprintReadWrite | ProtectedMember, "VELActorIndicator"},
		});
	ExpectOwnProperties(Types().Struct("SurvivorCosmeticHelperActorSpawnInfo"),
		{
			{"KillerPresenceTag", "FGameplayTag", EditAnywhere | PublicMember, "SurvivorCosmeticHelperActorSpawnInfo"},
			{"SurvivorCosmeticActorClass", "TSoftClassPtr<ASurvivorCosmeticHelperActor>", EditAnywhereBlueprintReadWrite | PublicMember,
				"SurvivorCosmeticHelperActorSpawnInfo"},
		});
	// ChildProperties holds what a class declares itself, so null means that it adds no property,
	// whatever it inherits.
	for (const char* Name : {"CosmeticHelperActor", "VELPlayerCosmeticHelperActor", "VELCosmeticModuleUtilities"})
	{
		EXPECT_EQ(ClassNamed(Name)->ChildProperties, nullptr) << Name;
	}

	// Component references: the declared instanced one edits inline; the soft one only carries what its class implies.
	const FProperty* Audio = FindProperty(ClassNamed("BaseKillerCosmeticHelperActor"), "_akAudioKiller");
	EXPECT_TRUE(Audio->HasAllPropertyFlags(CPF_InstancedReference | CPF_ExportObject));
	EXPECT_EQ(Audio->GetMetaData("EditInline").View(), "true");
	EXPECT_EQ(CastField<FObjectProperty>(Audio)->PropertyClass->GetPathName(), "/Script/AkAudio.AkComponent");
	// A soft pointer is an FSoftObjectProperty and would not be found as an FObjectProperty.
	// PropertyClass comes from the base that both share.
	const FSoftObjectProperty* Owning =
		FindProperty<FSoftObjectProperty>(ClassNamed("SurvivorCosmeticHelperActor"), "_owningCosmeticComponent");
	EXPECT_TRUE(Owning->HasAllPropertyFlags(CPF_InstancedReference | CPF_ExportObject));
	EXPECT_FALSE(Owning->HasMetaData("EditInline"));
	EXPECT_EQ(Owning->PropertyClass, ClassNamed("SurvivorCosmeticHelperSpawnerComponent"));
	const FObjectProperty* Killer = FindProperty<FObjectProperty>(ClassNamed("BaseKillerCosmeticHelperActor"), "_killer");
	EXPECT_EQ(Killer->PropertyClass->GetPathName(), "/Script/Velmora.Killer");
	// The contrast to the two component references: the killer's class does not default to
	// instanced, so a plain pointer to it gets no such flag.
	EXPECT_FALSE(Killer->HasAnyPropertyFlags(CPF_InstancedReference));
}

TEST_F(VELCosmeticTest, DefaultsAreEmptyAndNothingIsCreated)
{
	// Every reference starts null and every list empty, on class defaults and new objects alike.
	for (const FClassCase& Case : Classes)
	{
		UClass* Class = ClassNamed(Case.Name);
		// An abstract class puts null in the second place, and the loop skips it.
		for (UObject* Object : {Class->GetDefaultObject(), Case.bAbstract ? nullptr : NewObject<UObject>(nullptr, Class)})
		{
			if (!Object) continue;
			// The false leaves out inherited properties; parents that belong to this module are
			// covered by their own rows in Classes.
			for (TFieldIterator<FProperty> It(Class, false); It; ++It)
			{
				// ElementSize is the size of a single element, which is enough as long as no
				// checked property is a fixed-size array. The memory is raw until InitializeValue
				// has built a default value in it.
				void* Default = FMemory::MallocZeroed(SIZE_T(It->ElementSize));
				It->InitializeValue(Default);
				// Compares by the property's type, not byte by byte, so two empty arrays are equal
				// whatever their memory holds.
				EXPECT_TRUE(It->Identical(It->ContainerPtrToValuePtr<void>(Object), Default)) << Case.Name << "." << *It->GetName();
				// Must come before Free: the value may own memory, such as an array's elements,
				// which freeing the raw block alone would leak.
				It->DestroyValue(Default);
				FMemory::Free(Default);
			}
			int32 Subobjects = 0;
			// Counts the objects whose outer is this one, which is where a component made by
			// CreateDefaultSubobject in a constructor would show up.
			ForEachObjectWithOuter(Object, [&](UObject*) { ++Subobjects; });
			EXPECT_EQ(Subobjects, 0) << Case.Name << " creates no component";
		}
	}

	ExpectDefaults(Types().Struct("SurvivorCosmeticHelperActorSpawnInfo"),
		{{"KillerPresenceTag", R"({"TagName":"None"})"}, {"SurvivorCosmeticActorClass", "null"}});
}

TEST_F(VELCosmeticTest, FunctionsCarryTheirAccessAndParameters)
{
	// The functions a class declares itself, each with flags and parameters. A return value counts
	// as a parameter here: it stands last, under the name ReturnValue.
	struct FClassFunctions
	{
		const char* Class;
		std::vector<FExpectedFunction> Functions;
	};
	// In declaration order.
	const FClassFunctions Cases[] = {
		{"CosmeticHelperActor",
			{
				{"SetLinkedActor", BlueprintCallable | FUNC_Public, {{"actor", "AActor*", InParam}}},
				{"GetActor", BlueprintPure | FUNC_Const | FUNC_Protected, {{"ReturnValue", "AActor*", ReturnParam}}},
				{"GetAudioComponent", BlueprintPure | FUNC_Const | FUNC_Protected, {{"ReturnValue", "UAkComponent*", ReturnParam}}},
				{"Cosmetic_OnActorLinked", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected,
					{{"actorLinked", "AActor*", InParam}}},
			}},
		{"VELPlayerCosmeticHelperActor",
			{
				{"GetCustomizedSkeletalMesh", BlueprintPure | FUNC_Const | FUNC_Protected,
					{{"ReturnValue", "UCustomizedSkeletalMesh*", ReturnParam}}},
				{"GetMaterialHelper", BlueprintPure | FUNC_Const | FUNC_Protected, {{"ReturnValue", "UMaterialHelper*", ReturnParam}}},
				{"GetPlayer", BlueprintPure | FUNC_Const | FUNC_Protected, {{"ReturnValue", "AVELPlayer*", ReturnParam}}},
				{"IsLocallyObserved", BlueprintPure | FUNC_Const | FUNC_Protected, {{"ReturnValue", "bool", ReturnParam}}},
				{"Cosmetic_OnIsLocallyObservingPlayerChanged", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected,
					{{"isLocallyObservingPlayer", "bool", InParam}}},
				{"Cosmetic_OnPlayerLinked", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected,
					{{"playerLinked", "AVELPlayer*", InParam}}},
			}},
		{"SurvivorCosmeticHelperActor",
			{
				{"GetSurvivor", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "ASurvivor*", ReturnParam}}},
				{"SetCosmeticActivated", BlueprintCallable | FUNC_Protected, {{"isActivated", "bool", InParam}}},
				{"ShouldCosmeticBeActivated", BlueprintPure | FUNC_Const | FUNC_Protected, {{"ReturnValue", "bool", ReturnParam}}},
				{"Cosmetic_OnCosmeticActivationChanged", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected,
					{{"shouldBeActivated", "bool", InParam}}},
				{"Cosmetic_OnIsGettingMoriedStatusChanged", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected,
					{{"isGettingMoried", "bool", InParam}}},
				{"OnSurvivorActorEndPlay", BlueprintCallable | FUNC_Private,
					{{"actor", "AActor*", InParam}, {"endPlayReason", "TEnumAsByte<EEndPlayReason::Type>", InParam}}},
			}},
		{"CosmeticHelperActorSpawnerComponent",
			{
				{"RegisterCallbackOnCosmeticHelperActorsSpawned", BlueprintCallable | FUNC_Public,
					{{"callback", "FCosmeticHelperActorSpawnedEvent", ConstRefDelegateParam}}},
				{"GetCosmeticHelperActorByClass", BlueprintPure | FUNC_Const | FUNC_Private,
					{{"cosmeticHelperActorClassType", "TSubclassOf<ACosmeticHelperActor>", ConstParam},
						{"ReturnValue", "TArray<ACosmeticHelperActor*>", ReturnParam}}},
				{"GetCosmeticHelperActors", BlueprintPure | FUNC_Const | FUNC_Private,
					{{"ReturnValue", "TArray<ACosmeticHelperActor*>", ReturnParam}}},
			}},
		{"VELPlayerCosmeticHelperSpawnerComponent",
			{
				{"GetCosmeticHelperActorByClass", BlueprintPure | FUNC_Const | FUNC_Public,
					{{"cosmeticHelperActorClassType", "TSubclassOf<AVELPlayerCosmeticHelperActor>", ConstParam},
						{"ReturnValue", "TArray<AVELPlayerCosmeticHelperActor*>", ReturnParam}}},
				{"GetCosmeticHelperActors", BlueprintPure | FUNC_Const | FUNC_Public,
					{{"ReturnValue", "TArray<AVELPlayerCosmeticHelperActor*>", ReturnParam}}},
			}},
		{"VELActorIndicator",
			{
				{"Cosmetic_UpdateIndicatorActivationStatus", BlueprintCallableCosmeticImplementableEvent | FUNC_Protected,
					{{"isActivated", "bool", ConstParam}}},
			}},
		{"VELCosmeticModuleUtilities",
			{
				{"GetCosmeticHelperActorsOfSurvivor", BlueprintPure | FUNC_Static | FUNC_Public,
					{{"survivor", "ASurvivor*", ConstParam}, {"ReturnValue", "TArray<ASurvivorCosmeticHelperActor*>", ReturnParam}}},
				{"GetCosmeticHelperActorsOfSurvivorByClass", BlueprintPure | FUNC_Static | FUNC_Public,
					{{"survivor", "ASurvivor*", ConstParam},
						{"cosmeticHelperActorClassType", "TSubclassOf<ASurvivorCosmeticHelperActor>", ConstParam},
						{"ReturnValue", "TArray<ASurvivorCosmeticHelperActor*>", ReturnParam}}},
			}},
	};
	for (const FClassFunctions& Case : Cases)
	{
		UClass* Class = ClassNamed(Case.Class);
		ExpectFunctions(Class, Case.Functions);
	}
	// Children lists the functions a class declares itself. Null means that it adds none, though
	// inherited ones can still be found by name.
	for (const char* Name : {"BaseKillerCosmeticHelperActor", "SurvivorCosmeticHelperSpawnerComponent"})
	{
		EXPECT_EQ(ClassNamed(Name)->Children, nullptr) << Name;
	}
	// A pointer to a const survivor is a const input, marked native-const too.
	UFunction* OfSurvivor = ClassNamed("VELCosmeticModuleUtilities")->FindFunctionByName("GetCosmeticHelperActorsOfSurvivor");
	// The type text in the table above reads "ASurvivor*" without const, so this metadata is what
	// still tells that the survivor pointed to is const.
	EXPECT_TRUE(FindProperty(OfSurvivor, "survivor")->HasMetaData("NativeConst"));
	// Returned components are instanced references, as their classes imply.
	for (const char* Getter : {"GetAudioComponent", "GetCustomizedSkeletalMesh", "GetMaterialHelper"})
	{
		// One class is enough to find all three: FindFunctionByName also searches parents, and
		// GetAudioComponent is declared in CosmeticHelperActor.
		const FProperty* Result = ClassNamed("VELPlayerCosmeticHelperActor")->FindFunctionByName(Getter)->GetReturnProperty();
		EXPECT_TRUE(Result->HasAllPropertyFlags(CPF_InstancedReference | CPF_ExportObject)) << Getter;
		EXPECT_EQ(Result->GetMetaData("EditInline").View(), "true") << Getter;
	}
}

TEST_F(VELCosmeticTest, GettersAnswerTheirDefaultWhateverWasSet)
{
	UObject* Actor = ObjectOf("CosmeticHelperActor");
	// A record holds the argument memory for one function: parameters are set by name, then Call
	// runs the function on the given object.
	FParameterRecord Link(Actor->GetClass()->FindFunctionByName("SetLinkedActor"));
	// The actor is linked to itself, which spares a second object; the parameter just needs an
	// AActor.
	Link.Param<UObject*>("actor") = Actor;
	Link.Call(Actor);
	for (const char* Getter : {"GetActor", "GetAudioComponent"}) ExpectPlaceholderResult(Actor, Getter);

	// This class is abstract, so ObjectOf gives its default object, and the calls below run on
	// that.
	UObject* Survivor = ObjectOf("SurvivorCosmeticHelperActor");
	FParameterRecord Activate(Survivor->GetClass()->FindFunctionByName("SetCosmeticActivated"));
	Activate.Param<bool>("isActivated") = true;
	Activate.Call(Survivor);
	FParameterRecord EndPlay(Survivor->GetClass()->FindFunctionByName("OnSurvivorActorEndPlay"));
	EndPlay.Param<UObject*>("actor") = Actor;
	// The parameter is a TEnumAsByte, so it takes up one byte and is written as uint8; a wider
	// type would reach past it.
	EndPlay.Param<uint8>("endPlayReason") = 4;
	EndPlay.Call(Survivor);
	// The list covers the whole chain of parents: two getters of the survivor class, one with
	// public access, then those of the player class, and GetActor from the base.
	for (const char* Getter : {"ShouldCosmeticBeActivated", "GetSurvivor", "GetPlayer", "GetCustomizedSkeletalMesh", "GetMaterialHelper",
			 "IsLocallyObserved", "GetActor"})
	{
		ExpectPlaceholderResult(Survivor, Getter);
	}

	// Spawners and the library answer empty lists, also for a null class.
	UClass* CosmeticClass = ClassNamed("CosmeticHelperActor");
	// Pairs a spawner with the name of its class list. The survivor spawner has no such list of
	// its own and uses the one inherited from the player spawner, so two rows give the same name.
	struct FSpawnerCase
	{
		const char* Class;
		const char* ClassList;
	};
	for (const FSpawnerCase& Spawner : {FSpawnerCase{"CosmeticHelperActorSpawnerComponent", "_actorCosmeticHelperActorClasses"},
			 FSpawnerCase{"VELPlayerCosmeticHelperSpawnerComponent", "_playerCosmeticHelperActorClasses"},
			 FSpawnerCase{"SurvivorCosmeticHelperSpawnerComponent", "_playerCosmeticHelperActorClasses"}})
	{
		// As if classes had been listed in the editor.
		UObject* Component = ObjectOf(Spawner.Class);
		const FArrayProperty* Classes = FindProperty<FArrayProperty>(Component->GetClass(), Spawner.ClassList);
		// AddValue appends one default entry, so the list has length 1 while its soft class is
		// still null. The helper writes through to the component's own array.
		FScriptArrayHelper(Classes, Classes->ContainerPtrToValuePtr<void>(Component)).AddValue();
		ExpectPlaceholderResult(Component, "GetCosmeticHelperActors");
		// The cast gives the null the type UClass*, which the braced list needs to have a single
		// element type.
		for (UClass* ClassArgument : {CosmeticClass, static_cast<UClass*>(nullptr)})
		{
			// The lambda sets the argument in the record that the helper makes for this call.
			ExpectPlaceholderResult(Component, "GetCosmeticHelperActorByClass",
				[&](FParameterRecord& Call) { Call.Param<UClass*>("cosmeticHelperActorClassType") = ClassArgument; });
		}
	}
	// The library functions are static, so the default object serves merely as something to call
	// them on.
	UObject* Library = ClassNamed("VELCosmeticModuleUtilities")->GetDefaultObject();
	for (UObject* SurvivorArgument : {static_cast<UObject*>(nullptr), Survivor})
	{
		ExpectPlaceholderResult(Library, "GetCosmeticHelperActorsOfSurvivor",
			[&](FParameterRecord& Call) { Call.Param<UObject*>("survivor") = SurvivorArgument; });
		ExpectPlaceholderResult(Library, "GetCosmeticHelperActorsOfSurvivorByClass", [&](FParameterRecord& Call) {
			Call.Param<UObject*>("survivor") = SurvivorArgument;
			Call.Param<UClass*>("cosmeticHelperActorClassType") = ClassNamed("SurvivorCosmeticHelperActor");
		});
	}
}

TEST_F(VELCosmeticTest, CosmeticEventsRunOnlyTheBodiesThatContentGives)
{
	struct FEventCase
	{
		const char* Class;
		const char* Event;
	};
	// The first three events are inherited. They are paired with the killer class because it is
	// concrete, so they can also be called on a plain native object.
	const FEventCase Events[] = {
		{"BaseKillerCosmeticHelperActor", "Cosmetic_OnActorLinked"},
		{"BaseKillerCosmeticHelperActor", "Cosmetic_OnIsLocallyObservingPlayerChanged"},
		{"BaseKillerCosmeticHelperActor", "Cosmetic_OnPlayerLinked"},
		{"SurvivorCosmeticHelperActor", "Cosmetic_OnCosmeticActivationChanged"},
		{"SurvivorCosmeticHelperActor", "Cosmetic_OnIsGettingMoriedStatusChanged"},
		{"VELActorIndicator", "Cosmetic_UpdateIndicatorActivationStatus"},
	};
	// Lives outside the loop because the bodies of all the script classes made below refer to it.
	int32 Calls = 0;
	for (const FEventCase& Case : Events)
	{
		SCOPED_TRACE(Case.Event);
		UClass* Native = ClassNamed(Case.Class);
		UFunction* Event = FunctionOf(Native, Case.Event);
		EXPECT_EQ(Event->Func, nullptr) << "no native body";
		// Covers an event that content left without a body: the call has to return quietly. There
		// is nothing to compare, and abstract classes are left out because no instance can be made
		// of them.
		if (!Native->HasAnyClassFlags(CLASS_Abstract)) { FParameterRecord(Event).Call(NewObject<UObject>(nullptr, Native)); }
		// A new class for each row, with a body for this event alone, so no other event can add to
		// the count.
		UClass* Script = ScriptClassCounting(Case.Class, {Case.Event}, Calls);
		UObject* Object = NewObject<UObject>(nullptr, Script);
		// The counter runs on through the rows, so the increase is checked and not the total: in
		// the third row it goes from 2 to 3.
		const int32 Before = Calls;
		// Event is the function of the native class, while Object belongs to the script class. The
		// call must therefore find the body by the object's class and not run the function it was
		// given.
		FParameterRecord(Event).Call(Object);
		EXPECT_EQ(Calls, Before + 1) << "the content body runs";
		if (Native == ClassNamed("VELActorIndicator")) { ExpectValues(Object, {{"_isActivated", "false"}}); }
	}
}

TEST_F(VELCosmeticTest, SpawnedSignaturesAreTwoDistinctClassOwnedDelegates)
{
	// Two signatures share the name CosmeticHelperActorSpawnedEvent, so the owning class has to be
	// part of the lookup.
	UDelegateFunction* Spawner = Types().Delegate("CosmeticHelperActorSpawnerComponent.CosmeticHelperActorSpawnedEvent");
	UDelegateFunction* Indicator = Types().Delegate("VELActorIndicator.CosmeticHelperActorSpawnedEvent");
	UDelegateFunction* Spawned = Types().Delegate("CosmeticHelperActorSpawnerComponent.OnCosmeticHelperActorsSpawnedDelegate");
	EXPECT_NE(Spawner, Indicator);
	EXPECT_EQ(Spawner->GetOuter(), ClassNamed("CosmeticHelperActorSpawnerComponent"));
	EXPECT_EQ(Indicator->GetOuter(), ClassNamed("VELActorIndicator"));
	for (UDelegateFunction* Signature : {Spawner, Indicator})
	{
		// Masks out the other flags first. A single-cast signature has FUNC_Delegate alone, while
		// a multicast one has both flags, as Spawned shows below.
		EXPECT_EQ(Signature->FunctionFlags & (FUNC_Delegate | FUNC_MulticastDelegate), FUNC_Delegate);
		// Stops here on a wrong count, because the lines below read the first parameter without a
		// null check.
		ASSERT_EQ(Signature->NumParms, 1);
		EXPECT_EQ(Signature->ChildProperties->GetFName(), FName("cosmeticHelperActors"));
		EXPECT_EQ(Signature->ChildProperties->GetCPPType(), "TArray<ACosmeticHelperActor*>");
		EXPECT_TRUE(Signature->ChildProperties->HasAllPropertyFlags(CPF_Parm | CPF_ConstParm));
	}
	EXPECT_EQ(Spawned->FunctionFlags & (FUNC_Delegate | FUNC_MulticastDelegate), FUNC_Delegate | FUNC_MulticastDelegate);
	EXPECT_EQ(Spawned->NumParms, 0);
	UFunction* Register =
		ClassNamed("CosmeticHelperActorSpawnerComponent")->FindFunctionByName("RegisterCallbackOnCosmeticHelperActorsSpawned");
	// The callback is the first parameter. Its type must be the spawner's own signature, not the
	// indicator's of the same name, although both have the same parameter.
	EXPECT_EQ(CastField<FDelegateProperty>(Register->ChildProperties)->SignatureFunction, Spawner);

	// A registered callback is neither kept nor called.
	int32 Calls = 0;
	// The listener counts its calls, so a callback that did run would show up in Calls.
	UObject* Listener = NewObject<UObject>(nullptr, ScriptClassCounting("CosmeticHelperActor", {"Cosmetic_OnActorLinked"}, Calls));
	UObject* Component = ObjectOf("CosmeticHelperActorSpawnerComponent");
	FParameterRecord Call(Register);
	Call.Param<FScriptDelegate>("callback").BindUFunction(Listener, "Cosmetic_OnActorLinked");
	Call.Call(Component);
	ExpectPlaceholderResult(Component, "GetCosmeticHelperActors");
	EXPECT_EQ(Calls, 0);
}

TEST_F(VELCosmeticTest, SpawnInfoRowsCopyBothMembers)
{
	UScriptStruct* Row = Types().Struct("SurvivorCosmeticHelperActorSpawnInfo");
	// Source and Copy both start from the row's defaults, so values found in Copy later can have
	// come only from the copy step.
	FStructValue Source(Row);
	FStructValue Copy(Row);
	Source.As<FSurvivorCosmeticHelperActorSpawnInfo>()->KillerPresenceTag = FGameplayTag(FName("Killer.Presence.Near"));
	// The path is just text here: the soft pointer is never resolved, so no asset has to exist
	// under it.
	Source.As<FSurvivorCosmeticHelperActorSpawnInfo>()->SurvivorCosmeticActorClass =
		TSoftClassPtr<ASurvivorCosmeticHelperActor>(FSoftObjectPath(FString("/Game/Cosmetics/BP_Lantern.BP_Lantern_C")));
	// The destination comes first, the source second.
	Row->CopyScriptStruct(Copy.Get(), Source.Get());
	EXPECT_EQ(Copy.As<FSurvivorCosmeticHelperActorSpawnInfo>()->KillerPresenceTag.GetTagName(), FName("Killer.Presence.Near"));
	EXPECT_EQ(Copy.As<FSurvivorCosmeticHelperActorSpawnInfo>()->SurvivorCosmeticActorClass.ToSoftObjectPath().ToString(),
		"/Game/Cosmetics/BP_Lantern.BP_Lantern_C");
	// Compares all reflected members, so a member added later is covered without a check of its
	// own.
	EXPECT_TRUE(Row->CompareScriptStruct(Copy.Get(), Source.Get()));
}

TEST_F(VELCosmeticTest, ExportsWhatTheCharacterModulesLinkAgainst)
{
	// The entries are full signatures, so a changed parameter or a lost const fails as well as a
	// missing symbol. A class that derives from one of these in another module needs its
	// constructors and destructor, and the FVTableHelper constructor is the one the engine uses to
	// obtain a vtable.
	ExpectExports("VELCosmetic",
		{
			"AVELPlayerCosmeticHelperActor::AVELPlayerCosmeticHelperActor()",
			"AVELPlayerCosmeticHelperActor::AVELPlayerCosmeticHelperActor(FVTableHelper&)",
			"AVELPlayerCosmeticHelperActor::~AVELPlayerCosmeticHelperActor()",
			"AVELPlayerCosmeticHelperActor::_getUObject() const",
			"AVELPlayerCosmeticHelperActor::GetPrivateStaticClass()",
			"Z_Construct_UClass_AVELPlayerCosmeticHelperActor()",
			"ASurvivorCosmeticHelperActor::ASurvivorCosmeticHelperActor()",
			"ASurvivorCosmeticHelperActor::ASurvivorCosmeticHelperActor(FVTableHelper&)",
			"ASurvivorCosmeticHelperActor::~ASurvivorCosmeticHelperActor()",
			"Z_Construct_UClass_ASurvivorCosmeticHelperActor()",
			"ABaseKillerCosmeticHelperActor::ABaseKillerCosmeticHelperActor()",
			"AVELActorIndicator::AVELActorIndicator()",
			"UVELCosmeticModuleUtilities::UVELCosmeticModuleUtilities()",
			"FSurvivorCosmeticHelperActorSpawnInfo::FSurvivorCosmeticHelperActorSpawnInfo()",
			"FSurvivorCosmeticHelperActorSpawnInfo::StaticStruct()",
		});
}
