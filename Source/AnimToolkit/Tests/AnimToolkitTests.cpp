// The module's types, defaults and functions; its interfaces and events as their
// users reach them: native callers in a second library built on the module,
// Blueprint bodies given by script classes.
#include "ModuleTest.h"
#include "UObject/Interface.h"
#include "UObject/ScriptClass.h"

using namespace ReflectionTest;

namespace
{
	// A component class exported whole and spawnable from Blueprints, keeping its
	// engine base's configuration and default instancing.
	void ExpectSpawnableComponentClass(UClass* Class, std::string_view SuperPath)
	{
		// The assertion leaves only this helper, not the test that called it. It must come first
		// because the next lines dereference the class.
		ASSERT_TRUE(Class);
		SCOPED_TRACE(*Class->GetName());
		EXPECT_EQ(Class->GetSuperClass()->GetPathName().View(), SuperPath);
		// Config and DefaultToInstanced are not written on the module's classes; they come down
		// from the engine's component base. RequiredAPI stands for the whole class being exported,
		// which is why MinimalAPI is ruled out on the next line.
		EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Native | CLASS_RequiredAPI | CLASS_Config | CLASS_DefaultToInstanced));
		EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Abstract | CLASS_MinimalAPI | CLASS_Transient));
		EXPECT_EQ(Class->ClassConfigName, FName("Engine"));
		EXPECT_EQ(Class->GetMetaData("BlueprintType"), "true");
		EXPECT_EQ(Class->GetMetaData("IsBlueprintBase"), "true");
		// The headers write this key without a value, so its presence is tested and not its text.
		EXPECT_TRUE(Class->HasMetaData("BlueprintSpawnableComponent"));
		// Passing false keeps the call from creating the default object, so the check passes only
		// if it already exists.
		EXPECT_TRUE(Class->GetDefaultObject(false));
	}

	// A component reference: instanced as the engine derives it, edited inline.
	void ExpectInstancedComponentReference(const UStruct* Owner, const char* Name, bool bDeclaredInstanced)
	{
		SCOPED_TRACE(Name);
		const FProperty* Property = FindProperty(Owner, Name);
		// These flags come from the component class behind the reference, so they are expected
		// whether or not the property itself says Instanced.
		EXPECT_TRUE(Property->HasAllPropertyFlags(DefaultToInstancedReference));
		// This flag tells the two declarations apart: _masterMesh is declared without Instanced
		// and passes false, while the detectors' mesh and movement references pass true.
		EXPECT_EQ(Property->HasAnyPropertyFlags(CPF_PersistentInstance), bDeclaredInstanced)
			<< "only a declared Instanced persists its instance";
		EXPECT_EQ(Property->GetMetaData("EditInline"), "true");
	}

	UClass* FixtureClass(const char* Name)
	{
		return Types("AnimToolkitFixtures").Class(Name);
	}

	// Calls a static function of UFixtureAnimCalls and answers its result.
	bool CallFixture(const char* Name, UObject* Target = nullptr, FName EventName = NAME_None)
	{
		UClass* Calls = FixtureClass("FixtureAnimCalls");
		FParameterRecord Call(Calls->FindFunctionByName(Name));
		// Target and EventName are set only where the function declares them, so the defaults
		// serve calls such as BareInterfacesReachNothing that pass neither.
		if (Call.GetFunction()->FindPropertyByName("Target")) Call.Param<UObject*>("Target") = Target;
		if (Call.GetFunction()->FindPropertyByName("EventName")) Call.Param<FName>("EventName") = EventName;
		// A static function uses no instance, so the class default object can stand as the target.
		Call.CallOnDefaultObject();
		return Call.Param<bool>("ReturnValue");
	}

	// A script class of Parent whose body of the bool event Name records the name it
	// was handed in NameParam and answers Answer.
	UClass* ScriptClassAnswering(UClass* Parent, const char* Name, const char* NameParam, bool Answer, FName& Received)
	{
		UClass* Script = MakeScriptClass(Parent);
		// The lambda outlives this function and writes through Received, so the caller must keep
		// that FName alive as long as the event may be called. Each test declares it before the
		// class that uses it.
		EXPECT_TRUE(AddScriptFunction(Script, Name, [Script, Name, NameParam, Answer, &Received](UObject*, void* Parms) {
			// The lookup waits until the event runs because the function does not exist yet when
			// the lambda is created.
			UFunction* Event = Script->FindFunctionByName(Name);
			// The parameter block is untyped. The property supplies the offset, and the template
			// argument must match the parameter's real type, here FName for the argument and bool
			// for the result.
			Received = *Event->FindPropertyByName(NameParam)->ContainerPtrToValuePtr<FName>(Parms);
			*Event->GetReturnProperty()->ContainerPtrToValuePtr<bool>(Parms) = Answer;
		}));
		return Script;
	}
}

// The module's name is given once as the template argument, so the lookups below take bare type
// names without the C++ prefix, such as AnimCollection for UAnimCollection.
class AnimToolkitTest : public TModuleTest<"AnimToolkit">
{
protected:
	static UClass* ClassNamed(const char* Name) { return Types().Class(Name); }
	static UScriptStruct* StructNamed(const char* Name) { return Types().Struct(Name); }
};

// Native callers of the interfaces live in a second library.
class AnimInterfaceTest : public AnimToolkitTest
{
protected:
	void SetUp() override
	{
		// The base sets up the module first, since the fixture library is built on it.
		AnimToolkitTest::SetUp();
		RequireModule("AnimToolkitFixtures");
	}
};

TEST_F(AnimToolkitTest, RegistersEveryTypeOfTheModuleOnItsEngineBase)
{
	// These are totals for the whole module, so adding a type means raising a number here. The 15
	// classes are the 5 and the 8 listed below plus the two animation instances of the next test;
	// the 9 structures are the ones listed in the montage structure test.
	ExpectGameModule("AnimToolkit", {.Classes = 15, .Structures = 9, .Enumerations = 1, .Interfaces = 6});
	const std::pair<const char*, const char*> Classes[] = {
		{"AnimCollection", "/Script/Engine.DataAsset"},
		{"AnimInstanceExt", "/Script/Engine.BlueprintFunctionLibrary"},
		{"AnimEffectHandler", "/Script/CoreUObject.Object"},
		{"AnimEffectBlackBoard", "/Script/CoreUObject.Object"},
		{"ResetControlPitchAnimNotify", "/Script/Engine.AnimNotify"},
	};
	for (const auto& [Name, Super] : Classes) ExpectExportedBlueprintClass(ClassNamed(Name), Super);
	// Components are kept apart from the plain classes because they are held to other flags and
	// metadata. Three of them derive from a component of this module and not directly from the
	// engine's.
	const std::pair<const char*, const char*> Components[] = {
		{"SleepingSkinnedMeshRegisterer", "/Script/Engine.ActorComponent"},
		{"BaseGroundDetectorComponent", "/Script/Engine.ActorComponent"},
		{"FootGroundDetectorComponent", "/Script/AnimToolkit.BaseGroundDetectorComponent"},
		{"FromBoneGroundDetectorComponent", "/Script/AnimToolkit.BaseGroundDetectorComponent"},
		{"DetectionFanComponent", "/Script/Engine.SceneComponent"},
		{"ArmDetectionFanComponent", "/Script/AnimToolkit.DetectionFanComponent"},
		{"MoveComponentToComponent", "/Script/Engine.ActorComponent"},
		{"BoneSocketLocalVelocityEvaluator", "/Script/Engine.ActorComponent"},
	};
	for (const auto& [Name, Super] : Components) ExpectSpawnableComponentClass(ClassNamed(Name), Super);
	for (const char* Name : {"DetectionFanComponent", "ArmDetectionFanComponent"})
	{
		// Neither header names these categories; they come from the engine's scene component, and
		// the arm fan receives them through the fan.
		EXPECT_EQ(ClassNamed(Name)->GetMetaData("HideCategories"), "Trigger PhysicsVolume") << Name;
	}

	UClass* Notify = ClassNamed("ResetControlPitchAnimNotify");
	EXPECT_TRUE(Notify->HasAllClassFlags(CLASS_Const | CLASS_CollapseCategories)) << "kept from the engine's notify";
	EXPECT_EQ(Notify->GetMetaData("HideCategories"), "Object");
	for (const char* Name :
		{"SleepingSkinnedMeshRegisterer", "AnimEffectBlackBoard", "MoveComponentToComponent", "ResetControlPitchAnimNotify"})
	{
		// ChildProperties lists a class's own properties and Children its own functions.
		// MoveComponentToComponent stands only in this list because it has functions, and
		// AnimCollection only in the next because it has properties.
		EXPECT_EQ(ClassNamed(Name)->ChildProperties, nullptr) << Name;
	}
	for (const char* Name : {"SleepingSkinnedMeshRegisterer", "AnimEffectBlackBoard", "ResetControlPitchAnimNotify", "AnimCollection"})
	{
		EXPECT_EQ(ClassNamed(Name)->Children, nullptr) << Name;
	}
}

TEST_F(AnimToolkitTest, AnimationInstancesStayTransientAndDoNothing)
{
	for (const char* Name : {"SleepingAnimInstance", "SlaveAnimInstance"})
	{
		SCOPED_TRACE(Name);
		UClass* Class = ClassNamed(Name);
		EXPECT_EQ(Class->GetSuperClass()->GetPathName(), "/Script/Engine.AnimInstance");
		// Neither header says Transient; the flag is inherited from the engine's animation
		// instance.
		EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Transient | CLASS_Native | CLASS_RequiredAPI))
			<< "transient like every animation instance";
		EXPECT_EQ(Class->GetMetaData("HideCategories"), "AnimInstance");
		EXPECT_EQ(Class->GetMetaData("IsBlueprintBase"), "true");
		EXPECT_EQ(Class->GetMetaData("BlueprintType"), "true");
	}

	UClass* Sleeping = ClassNamed("SleepingAnimInstance");
	EXPECT_EQ(Sleeping->ChildProperties, nullptr);
	// The line above rules out reflected members only. Equal sizes also rule out a plain C++
	// member that makes the object larger, which would shift the members of every class derived
	// from this one.
	EXPECT_EQ(Sleeping->GetPropertiesSize(), Sleeping->GetSuperClass()->GetPropertiesSize())
		<< "derived instances start right after the engine's";
	EXPECT_EQ(FunctionNames(Sleeping), (TArray<FString>{"OnMontageStart", "SetNeverIdle", "Wakeup"}));
	ExpectFunction(Sleeping, {"OnMontageStart", BlueprintCallable | FUNC_Public, {{"montage", "UAnimMontage*", InParam}}});
	ExpectFunction(Sleeping, {"SetNeverIdle", BlueprintCallable | FUNC_Public, {{"neverIdle", "bool", InParam}}});
	ExpectFunction(Sleeping, {"Wakeup", BlueprintCallable | FUNC_Public, {}});

	UClass* Slave = ClassNamed("SlaveAnimInstance");
	ExpectOwnProperties(Slave,
		{{"_masterMesh", "TWeakObjectPtr<USkeletalMeshComponent>", EditInstanceOnlyBlueprintReadWriteTransient | ProtectedMember,
			"SlaveAnimInstance"}});
	// False, since the header declares the reference without Instanced; the editing flags derived
	// from the component class are still expected.
	ExpectInstancedComponentReference(Slave, "_masterMesh", false);
	ExpectFunction(
		Slave, {"GetMasterMesh", BlueprintPure | FUNC_Const | FUNC_Public, {{"ReturnValue", "USkeletalMeshComponent*", ReturnParam}}});
	ExpectFunction(Slave, {"SetMasterMesh", BlueprintCallable | FUNC_Public, {{"masterMesh", "USkeletalMeshComponent*", InParam}}});

	UObject* Mesh = NewObject<UObject>(nullptr, Types("Engine").Class("SkeletalMeshComponent"));
	UObject* Instance = NewObject<UObject>(nullptr, Slave);
	FParameterRecord Set(Slave->FindFunctionByName("SetMasterMesh"));
	Set.Param<UObject*>("masterMesh") = Mesh;
	Set.Call(Instance);
	ExpectValues(Instance, {{"_masterMesh", "null"}});
	ExpectPlaceholderResult(Instance, "GetMasterMesh");

	// Whatever they are given, the sleeping instance's calls leave it and the montage as they were.
	UObject* Sleeper = NewObject<UObject>(nullptr, Sleeping);
	UObject* Montage = NewObject<UObject>(nullptr, Types("Engine").Class("AnimMontage"));
	// Each call takes a new text snapshot of both objects, so Before can be compared again after
	// every call in the loop.
	const auto State = [Sleeper, Montage] { return std::vector<std::vector<std::string>>{AllValues(Sleeper), AllValues(Montage)}; };
	const std::vector<std::vector<std::string>> Before = State();
	for (const char* Name : {"Wakeup", "SetNeverIdle", "OnMontageStart"})
	{
		for (const bool bOther : {false, true})
		{
			SCOPED_TRACE(std::string(Name) + (bOther ? " with another argument" : ""));
			FParameterRecord Call(Sleeping->FindFunctionByName(Name));
			// The first pass leaves the parameters at their defaults; the second changes the first
			// one. Wakeup has no parameters, so Param is null and its second pass repeats the
			// first.
			if (FProperty* Param = bOther ? CastField<FProperty>(Call.GetFunction()->ChildProperties) : nullptr)
			{
				// The montage is supplied for OnMontageStart, whose parameter is an object; for
				// SetNeverIdle the only value other than the default is true.
				SetNonDefault(Param, Param->ContainerPtrToValuePtr<void>(Call.Get()), Montage);
			}
			Call.Call(Sleeper);
			EXPECT_EQ(State(), Before);
		}
	}
}

TEST_F(AnimToolkitTest, MontageStructuresStartEmptyWithZeroRatesAndEditOnlyWhatTheyShould)
{
	UScriptStruct* Descriptor = StructNamed("AnimationMontageDescriptor");
	ExpectOwnProperties(Descriptor,
		{
			{"MontageID", "FName", EditAnywhereBlueprintReadWrite | PublicMember, "AnimationMontageDescriptor"},
			{"Tags", "TArray<FName>", EditAnywhereBlueprintReadWrite | PublicMember, "AnimationMontageDescriptor"},
		});
	ExpectOwnProperties(StructNamed("MontagePlaybackDefinition"),
		{
			{"Descriptor", "FAnimationMontageDescriptor", EditAnywhereBlueprintReadWrite | PublicMember, "MontagePlaybackDefinition"},
			{"PlayRate", "float", EditAnywhereBlueprintReadWrite | PublicMember, "MontagePlaybackDefinition"},
			{"Follower", "bool", EditAnywhereBlueprintReadWrite | PublicMember, "MontagePlaybackDefinition"},
		});
	// Unlike the playback definition, both members are transient and editable on instances only,
	// so a stop request is not saved with an asset.
	ExpectOwnProperties(StructNamed("MontageStopDefinition"),
		{
			{"Descriptor", "FAnimationMontageDescriptor", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember,
				"MontageStopDefinition"},
			{"BlendOutTime", "float", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember, "MontageStopDefinition"},
		});
	ExpectOwnProperties(StructNamed("TaggedAnimSequence"),
		{
			{"Sequence", "UAnimSequence*", EditAnywhereBlueprintReadWrite | PublicMember, "TaggedAnimSequence"},
			{"Tags", "FGameplayTagContainer", EditAnywhereBlueprintReadWrite | PublicMember, "TaggedAnimSequence"},
		});
	ExpectOwnProperties(StructNamed("AnimSequenceSelector"),
		{
			{"_selected", "UAnimSequence*", EditInstanceOnlyBlueprintReadWriteTransient | ProtectedMember, "AnimSequenceSelector"},
			{"_taggedSequences", "TArray<FTaggedAnimSequence>", EditAnywhereBlueprintReadWrite | ProtectedMember, "AnimSequenceSelector"},
		});
	// Tag is expected with EditAnywhere alone, while the collection beside it is also open to
	// Blueprints.
	ExpectOwnProperties(StructNamed("TaggedAnimCollection"),
		{
			{"Tag", "FGameplayTag", EditAnywhere | PublicMember, "TaggedAnimCollection"},
			{"AnimCollection", "TSoftObjectPtr<UAnimCollection>", EditAnywhereBlueprintReadWrite | PublicMember, "TaggedAnimCollection"},
		});
	ExpectOwnProperties(StructNamed("EditorAnimCollectionDisplay"),
		{
			{"_taggedAnimSequencesMetadata", "TMap<FGameplayTag, FEditorCollectionMetadata>", EditAnywhereBlueprintReadWrite | PublicMember,
				"EditorAnimCollectionDisplay"},
			{"_taggedAnimBlendspacesMetadata", "TMap<FGameplayTag, FEditorCollectionMetadata>",
				EditAnywhereBlueprintReadWrite | PublicMember, "EditorAnimCollectionDisplay"},
			{"_taggedAnimSelectorsMetadata", "TMap<FGameplayTag, FEditorCollectionMetadata>", EditAnywhereBlueprintReadWrite | PublicMember,
				"EditorAnimCollectionDisplay"},
		});
	// The empty list is itself the check: this structure must have no properties, which is also
	// why the loop over empty defaults further down leaves it out.
	ExpectOwnProperties(StructNamed("EditorCollectionMetadata"), {});
	// The trailing true goes with the private members that carry AllowPrivateAccess in their
	// header; public and protected members leave it off.
	ExpectOwnProperties(StructNamed("SocketOrBoneCache"),
		{
			{"_sourceAnimation", "TSoftObjectPtr<UAnimSequence>", EditAnywhereBlueprintReadWrite | PrivateMember, "SocketOrBoneCache",
				true},
			{"_socketName", "FName", EditAnywhereBlueprintReadWrite | PrivateMember, "SocketOrBoneCache", true},
			{"_notifyName", "FName", EditAnywhereBlueprintReadWrite | PrivateMember, "SocketOrBoneCache", true},
			{"_location", "FVector", EditAnywhereBlueprintReadWrite | PrivateMember, "SocketOrBoneCache", true},
			{"_rotation", "FRotator", EditAnywhereBlueprintReadWrite | PrivateMember, "SocketOrBoneCache", true},
		});
	for (const char* Name :
		{"AnimationMontageDescriptor", "MontagePlaybackDefinition", "MontageStopDefinition", "TaggedAnimSequence", "AnimSequenceSelector",
			"TaggedAnimCollection", "EditorAnimCollectionDisplay", "EditorCollectionMetadata", "SocketOrBoneCache"})
	{
		ExpectBlueprintStruct(StructNamed(Name));
	}

	// Every default is the empty or zero value, whatever the memory held before.
	for (const char* Name : {"MontagePlaybackDefinition", "MontageStopDefinition", "TaggedAnimSequence", "AnimSequenceSelector",
			 "TaggedAnimCollection", "EditorAnimCollectionDisplay", "SocketOrBoneCache", "AnimationMontageDescriptor"})
	{
		// The structure is built anew for each name, so a member its constructor leaves unset
		// would show up as something other than empty.
		FStructValue Value(StructNamed(Name));
		ExpectEmptyOwnValues(StructNamed(Name), Value.Get());
	}
	ExpectDefaults(StructNamed("MontagePlaybackDefinition"), {{"PlayRate", "0.0"}});
}

TEST_F(AnimToolkitTest, CollectionsMapTagsToAnimationsAndLinkToOtherCollections)
{
	UClass* Collection = ClassNamed("AnimCollection");
	ExpectOwnProperties(Collection,
		{
			{"_taggedAnimSequences", "TMap<FGameplayTag, UAnimSequence*>", EditAnywhereBlueprintReadWrite | ProtectedMember,
				"AnimCollection"},
			{"_taggedAnimBlendspaces", "TMap<FGameplayTag, UBlendSpace*>", EditAnywhereBlueprintReadWrite | ProtectedMember,
				"AnimCollection"},
			{"_taggedAnimSelectors", "TMap<FGameplayTag, FAnimSequenceSelector>", EditAnywhereBlueprintReadWrite | ProtectedMember,
				"AnimCollection"},
			{"_parent", "UAnimCollection*", EditAnywhereBlueprintReadWrite | ProtectedMember, "AnimCollection"},
			{"_children", "TArray<UAnimCollection*>", EditAnywhereBlueprintReadWrite | ProtectedMember, "AnimCollection"},
		});
	// The type text above names the class; this compares the class object itself, so a parent must
	// be a collection of this very class.
	EXPECT_EQ(FindProperty<FObjectProperty>(Collection, "_parent")->PropertyClass, Collection);
	// An array property describes its elements through Inner, so the element class is reached in
	// two steps, first the array and then the object property inside it.
	EXPECT_EQ(CastField<FObjectProperty>(FindProperty<FArrayProperty>(Collection, "_children")->Inner)->PropertyClass, Collection);
	FMapProperty* Selectors = FindProperty<FMapProperty>(Collection, "_taggedAnimSelectors");
	// The key structure belongs to the GameplayTags module and the value structure to this one,
	// hence the two different lookups.
	EXPECT_EQ(CastField<FStructProperty>(Selectors->KeyProp)->Struct, Types("GameplayTags").Struct("GameplayTag"));
	EXPECT_EQ(CastField<FStructProperty>(Selectors->ValueProp)->Struct, StructNamed("AnimSequenceSelector"));

	ExpectDefaults(Collection,
		{
			{"_taggedAnimSequences", "[]"},
			{"_taggedAnimBlendspaces", "[]"},
			{"_taggedAnimSelectors", "[]"},
			{"_parent", "null"},
			{"_children", "[]"},
		});

	// Three kinds of entries, declared as a plain enumeration whose entries carry no scope.
	UEnum* Kinds = Types().Enum("EEditorCollectionType");
	// The regular form is a plain unscoped enum. Its entries are registered by bare name,
	// Animation and not EEditorCollectionType::Animation, which the comparison below relies on.
	EXPECT_EQ(Kinds->CppForm, UEnum::ECppForm::Regular);
	EXPECT_EQ(Kinds->GetMetaData("BlueprintType"), "true");
	// Four and not three, because reflection adds a _MAX entry one above the highest value: 0, 1,
	// 2 and then 3. Adding a kind moves that last value up and changes both this number and the
	// table.
	ASSERT_EQ(Kinds->NumEnums(), 4);
	const std::pair<const char*, int64> Entries[] = {
		{"Animation", 0}, {"Blendspace", 1}, {"Selector", 2}, {"EEditorCollectionType_MAX", 3}};
	for (int32 Index = 0; Index < 4; ++Index)
	{
		EXPECT_EQ(Kinds->GetNameByIndex(Index), FName(Entries[Index].first));
		EXPECT_EQ(Kinds->GetValueByIndex(Index), Entries[Index].second);
	}
}

TEST_F(AnimToolkitTest, AnimInstanceQueriesArePureStaticsThatAnswerNull)
{
	UClass* Library = ClassNamed("AnimInstanceExt");
	EXPECT_EQ(Library->ChildProperties, nullptr);
	// The four queries differ only in name and result type, so one loop checks them;
	// GetSubAnimInstance takes another set of parameters and is checked on its own.
	const std::pair<const char*, const char*> Queries[] = {
		{"GetOwningActor", "AActor*"},
		{"GetOwningCharacter", "ACharacter*"},
		{"GetOwningCharacterSkeletalMeshComponent", "USkeletalMeshComponent*"},
		{"GetRootSkeletalMeshComponent", "USkeletalMeshComponent*"},
	};
	for (const auto& [Name, Result] : Queries)
	{
		ExpectFunction(Library,
			{Name, BlueprintPure | FUNC_Static | FUNC_Public,
				{{"animInstance", "UAnimInstance*", ConstParam}, {"ReturnValue", Result, ReturnParam}}});
	}
	ExpectFunction(Library,
		{"GetSubAnimInstance", BlueprintPure | FUNC_Static | FUNC_Public,
			{{"root", "UAnimInstance*", ConstParam}, {"type", "UClass*", InParam}, {"ReturnValue", "UAnimInstance*", ReturnParam}}});

	UObject* Instance = NewObject<UObject>(nullptr, ClassNamed("SleepingAnimInstance"));
	// The cast gives both elements the type UObject*; a bare nullptr would leave the braced list
	// without one common type.
	for (UObject* Input : {Instance, static_cast<UObject*>(nullptr)})
	{
		for (const auto& [Name, Result] : Queries)
		{
			ExpectPlaceholderResult(
				Library->GetDefaultObject(), Name, [&](FParameterRecord& Call) { Call.Param<UObject*>("animInstance") = Input; });
		}
		ExpectPlaceholderResult(Library->GetDefaultObject(), "GetSubAnimInstance", [&](FParameterRecord& Call) {
			Call.Param<UObject*>("root") = Input;
			// A UClass is itself a UObject, so the class argument can be written through the same
			// pointer type as the instance.
			Call.Param<UObject*>("type") = ClassNamed("SlaveAnimInstance");
		});
	}
}

TEST_F(AnimToolkitTest, GroundDetectorsKeepTheirTunablesAndTraceNothing)
{
	UClass* Base = ClassNamed("BaseGroundDetectorComponent");
	ExpectOwnProperties(Base,
		{
			{"_startTransformName", "FName", EditAnywhereBlueprintReadWrite | PrivateMember, "BaseGroundDetectorComponent", true},
			{"_walkableCollisionChannel", "TEnumAsByte<ECollisionChannel>", EditAnywhereBlueprintReadWrite | PrivateMember,
				"BaseGroundDetectorComponent", true},
			{"_traceComplex", "bool", EditAnywhereBlueprintReadWrite | PrivateMember, "BaseGroundDetectorComponent", true},
			{"_extraTraceDistance", "float", EditAnywhereBlueprintReadWrite | PrivateMember, "BaseGroundDetectorComponent", true},
			{"_skinnedMeshComponent", "USkinnedMeshComponent*", EditAnywhereBlueprintReadWrite | PrivateMember,
				"BaseGroundDetectorComponent", true},
			{"_startSlopeTransformName", "FName", EditAnywhereBlueprintReadWrite | PrivateMember, "BaseGroundDetectorComponent", true},
		});
	UClass* Foot = ClassNamed("FootGroundDetectorComponent");
	ExpectOwnProperties(Foot,
		{
			{"_hipTransformName", "FName", EditAnywhereBlueprintReadWrite | PrivateMember, "FootGroundDetectorComponent", true},
			{"_slopeStartOffset", "FVector", EditAnywhereBlueprintReadWrite | PrivateMember, "FootGroundDetectorComponent", true},
			{"_footLength", "float", EditAnywhereBlueprintReadWrite | PrivateMember, "FootGroundDetectorComponent", true},
			{"_traceRadius", "float", EditAnywhereBlueprintReadWrite | PrivateMember, "FootGroundDetectorComponent", true},
			{"_maxWalkableSlopeAngle", "float", EditAnywhereBlueprintReadWrite | PrivateMember, "FootGroundDetectorComponent", true},
			{"_movementComp", "UCharacterMovementComponent*", EditAnywhereBlueprintReadWrite | PrivateMember, "FootGroundDetectorComponent",
				true},
		});
	ExpectOwnProperties(ClassNamed("FromBoneGroundDetectorComponent"),
		{{"_startOffset", "FVector", EditAnywhereBlueprintReadWrite | PrivateMember, "FromBoneGroundDetectorComponent", true}});
	ExpectInstancedComponentReference(Base, "_skinnedMeshComponent", true);
	ExpectInstancedComponentReference(Foot, "_movementComp", true);
	// TEnumAsByte is reflected as a byte property, and its Enum pointer is what makes the value
	// readable as a name such as ECC_WorldStatic and not as a number.
	EXPECT_EQ(FindProperty<FByteProperty>(Base, "_walkableCollisionChannel")->Enum, Types("Engine").Enum("ECollisionChannel"));

	// FUNC_HasDefaults is expected here and on GetLocalVelocity, the functions in these tests that
	// deal in FVector; the mesh function on the next check goes without it.
	ExpectFunction(Base,
		{"GetGroundPosition", BlueprintCallable | FUNC_Public | FUNC_HasDefaults,
			{{"targetPos", "FVector", ConstParam}, {"extraOffset", "FVector", ConstParam}, {"ReturnValue", "FVector", ReturnParam}}});
	ExpectFunction(Base, {"InitSkinnedMeshComponent", BlueprintCallable | FUNC_Public, {{"mesh", "USkinnedMeshComponent*", InParam}}});
	// The foot detector adds no functions, so calls on it resolve to the base's.
	EXPECT_EQ(Foot->Children, nullptr);

	// The same base defaults are checked on all three classes, so a derived constructor that
	// changed one of them would fail here.
	for (const char* Name : {"BaseGroundDetectorComponent", "FootGroundDetectorComponent", "FromBoneGroundDetectorComponent"})
	{
		SCOPED_TRACE(Name);
		UObject* Detector = NewObject<UObject>(nullptr, ClassNamed(Name));
		ExpectValues(Detector,
			{
				{"_startTransformName", R"("None")"},
				{"_walkableCollisionChannel", R"("ECC_WorldStatic")"},
				{"_traceComplex", "false"},
				{"_extraTraceDistance", "30.0"},
				{"_startSlopeTransformName", R"("None")"},
			});

		UObject* Mesh = NewObject<UObject>(nullptr, Types("Engine").Class("SkeletalMeshComponent"));
		// The function is taken from the base class and then called on each detector, which works
		// because the derived classes inherit it.
		FParameterRecord Init(Base->FindFunctionByName("InitSkinnedMeshComponent"));
		Init.Param<UObject*>("mesh") = Mesh;
		Init.Call(Detector);
		ExpectValues(Detector, {{"_skinnedMeshComponent", "null"}});
		for (const FVector& Target : {FVector(), FVector(100.0, -20.0, 35.5)})
		{
			ExpectPlaceholderResult(Detector, "GetGroundPosition", [&](FParameterRecord& Call) {
				Call.Param<FVector>("targetPos") = Target;
				Call.Param<FVector>("extraOffset") = FVector(0.0, 0.0, -10.0);
			});
		}
	}

	// Values are compared as text, so vectors must be spelled exactly like this, with one decimal
	// and no spaces.
	const char* const Zero = R"({"X":0.0,"Y":0.0,"Z":0.0})";
	ExpectValues(NewObject<UObject>(nullptr, Foot),
		{
			{"_hipTransformName", R"("None")"},
			{"_slopeStartOffset", Zero},
			{"_footLength", "25.0"},
			{"_traceRadius", "8.0"},
			{"_maxWalkableSlopeAngle", "45.0"},
			{"_movementComp", "null"},
		});
	ExpectValues(NewObject<UObject>(nullptr, ClassNamed("FromBoneGroundDetectorComponent")), {{"_startOffset", Zero}});
}

TEST_F(AnimToolkitTest, DetectionFansStartUnboundedWithFiveSpotsOnThePawnChannel)
{
	UClass* Fan = ClassNamed("DetectionFanComponent");
	ExpectOwnProperties(Fan,
		{
			{"_angleRange", "FFloatRange", EditAnywhereBlueprintReadWrite | ProtectedMember, "DetectionFanComponent"},
			{"_originWorldOffset", "FVector", EditAnywhereBlueprintReadWrite | ProtectedMember, "DetectionFanComponent"},
			{"_numberOfSpots", "int32", EditAnywhereBlueprintReadWrite | ProtectedMember, "DetectionFanComponent"},
			{"_defaultRingRadius", "float", EditAnywhereBlueprintReadWrite | ProtectedMember, "DetectionFanComponent"},
			{"_collisionChannel", "TEnumAsByte<ECollisionChannel>", EditAnywhereBlueprintReadWrite | ProtectedMember,
				"DetectionFanComponent"},
			{"_meshComponent", "USkeletalMeshComponent*", EditAnywhereBlueprintReadWrite | ProtectedMember, "DetectionFanComponent"},
		});
	ExpectInstancedComponentReference(Fan, "_meshComponent", true);
	// The range structure is looked up in CoreUObject, not in this module, because the engine
	// defines it.
	EXPECT_EQ(FindProperty<FStructProperty>(Fan, "_angleRange")->Struct, Types("CoreUObject").Struct("FloatRange"));
	UClass* Arm = ClassNamed("ArmDetectionFanComponent");
	const std::pair<const char*, const char*> Bones[] = {
		{"_shoulderBone", "joint_ShoulderRT_01"},
		{"_elbowBone", "joint_ElbowRT_01"},
		{"_handBone", "joint_HandRT_01"},
		{"_indexBone", "joint_IndexART_01"},
		{"_hipBone", "joint_HipRT_01"},
	};
	// The property list is built from the Bones table, so the five names are written once and
	// serve both here and in the check of the defaults at the end.
	std::vector<FExpectedProperty> BoneProperties;
	for (const auto& [Name, Bone] : Bones)
		BoneProperties.push_back({Name, "FName", EditAnywhereBlueprintReadWrite | PublicMember, "ArmDetectionFanComponent"});
	ExpectOwnProperties(Arm, BoneProperties);

	// Both classes must start with the same fan values, so the arm fan's constructor may set its
	// bones but must leave these alone.
	for (UClass* Class : {Fan, Arm})
	{
		SCOPED_TRACE(*Class->GetName());
		// An Open bound has no limit, so the 0.0 stored beside it is not an edge of the range.
		// With both ends open, the range covers every angle.
		ExpectValues(NewObject<UObject>(nullptr, Class),
			{
				{"_angleRange", R"({"LowerBound":{"Type":"Open","Value":0.0},"UpperBound":{"Type":"Open","Value":0.0}})"},
				{"_originWorldOffset", R"({"X":0.0,"Y":0.0,"Z":0.0})"},
				{"_numberOfSpots", "5"},
				{"_defaultRingRadius", "50.0"},
				{"_collisionChannel", R"("ECC_Pawn")"},
				{"_meshComponent", "null"},
			});
	}
	UObject* ArmFan = NewObject<UObject>(nullptr, Arm);
	// ValueText writes a name inside quotes, so the plain bone name is wrapped in quotes before
	// the two are compared.
	for (const auto& [Name, Bone] : Bones) EXPECT_EQ(ValueText(ArmFan, Name), "\"" + std::string(Bone) + "\"") << Name;
}

TEST_F(AnimToolkitTest, MovementAndVelocityHelpersMoveNothingAndAnswerZero)
{
	UClass* Mover = ClassNamed("MoveComponentToComponent");
	ExpectFunction(Mover,
		{"Start", BlueprintCallable | FUNC_Public,
			{{"componentToMove", "USceneComponent*", InParam}, {"target", "USceneComponent*", ConstParam},
				{"duration", "float", ConstParam}}});
	ExpectFunction(Mover, {"Stop", BlueprintCallable | FUNC_Public, {}});
	// Start, then Stop, move nothing and change nothing: not the mover, not the components.
	UClass* Scene = Types("Engine").Class("SceneComponent");
	UObject* Moving = NewObject<UObject>(nullptr, Scene);
	UObject* Target = NewObject<UObject>(nullptr, Scene);
	// The target is placed away from the moving component, which keeps its default location;
	// otherwise a move onto the target could go unnoticed.
	ValueOf<FVector>(Target, "RelativeLocation") = FVector(100.0, 0.0, 50.0);
	UObject* Instance = NewObject<UObject>(nullptr, Mover);
	const std::vector<std::vector<std::string>> Before = {AllValues(Instance), AllValues(Moving), AllValues(Target)};
	FParameterRecord Start(Mover->FindFunctionByName("Start"));
	Start.Param<UObject*>("componentToMove") = Moving;
	Start.Param<UObject*>("target") = Target;
	Start.Param<float>("duration") = 2.0f;
	Start.Call(Instance);
	// Compared once here and once after Stop, so a change made by Start cannot be hidden by a Stop
	// that undoes it. The extra parentheses keep the commas of the braces from splitting the
	// macro's arguments.
	EXPECT_EQ((std::vector<std::vector<std::string>>{AllValues(Instance), AllValues(Moving), AllValues(Target)}), Before);
	FParameterRecord(Mover->FindFunctionByName("Stop")).Call(Instance);
	EXPECT_EQ((std::vector<std::vector<std::string>>{AllValues(Instance), AllValues(Moving), AllValues(Target)}), Before);

	UClass* Evaluator = ClassNamed("BoneSocketLocalVelocityEvaluator");
	ExpectOwnProperties(Evaluator,
		{
			{"_meshComponent", "USkeletalMeshComponent*", EditAnywhereBlueprintReadWrite | PrivateMember,
				"BoneSocketLocalVelocityEvaluator", true},
			{"_trackedBoneSocketNames", "TArray<FName>", EditAnywhereBlueprintReadWrite | PrivateMember, "BoneSocketLocalVelocityEvaluator",
				true},
		});
	ExpectInstancedComponentReference(Evaluator, "_meshComponent", true);
	// The cosmetic flag comes from BlueprintCosmetic in the header, and FUNC_Const from the C++
	// const on the function.
	ExpectFunction(Evaluator,
		{"GetLocalVelocity", BlueprintPure | FUNC_BlueprintCosmetic | FUNC_Const | FUNC_Public | FUNC_HasDefaults,
			{{"boneSocketName", "FName", ConstParam}, {"ReturnValue", "FVector", ReturnParam}}});
	UObject* Velocity = NewObject<UObject>(nullptr, Evaluator);
	ExpectValues(Velocity, {{"_meshComponent", "null"}, {"_trackedBoneSocketNames", "[]"}});
	for (const char* Name : {"None", "joint_HandRT_01", "socket_not_tracked"})
	{
		ExpectPlaceholderResult(
			Velocity, "GetLocalVelocity", [&](FParameterRecord& Call) { Call.Param<FName>("boneSocketName") = FName(Name); });
	}
}

TEST_F(AnimToolkitTest, ExportsWhatTheCharacterModulesLinkAgainst)
{
	// The entries are full C++ signatures, so changing a parameter type fails here even if the
	// name stays: the event's caller must take an FName const&. The Z_Construct functions are
	// generated from the reflection macros and are linked by other modules whose types derive from
	// these or embed them.
	ExpectExports("AnimToolkit",
		{
			"USleepingAnimInstance::USleepingAnimInstance()",
			"USleepingAnimInstance::~USleepingAnimInstance()",
			"Z_Construct_UClass_USleepingAnimInstance()",
			"USleepingAnimInstance::GetPrivateStaticClass()",
			"FAnimationMontageDescriptor::FAnimationMontageDescriptor()",
			"Z_Construct_UScriptStruct_FAnimationMontageDescriptor()",
			"Z_Construct_UClass_UAnimLayerUpdateInterface_NoRegister()",
			"IAnimNotifyHandler::Execute_AttemptToHandleEvent(UObject*, FName const&)",
			"FMontagePlaybackDefinition::FMontagePlaybackDefinition()",
			"FSocketOrBoneCache::FSocketOrBoneCache()",
		});
}

TEST_F(AnimInterfaceTest, SixInterfacesOfWhichOnlyTheNotifyHandlerIsForBlueprints)
{
	for (const char* Name : {"AnimNotifyHandler", "AnimLayerUpdateInterface", "AnimationDependency", "SleepableSkeletalMesh",
			 "AnimInstanceLeader", "GroundDetectorActorInterface"})
	{
		SCOPED_TRACE(Name);
		UClass* Interface = Types().Interface(Name);
		EXPECT_EQ(Interface->GetSuperClass(), UInterface::StaticClass());
		EXPECT_TRUE(Interface->HasAllClassFlags(CLASS_Interface | CLASS_Abstract | CLASS_Native | CLASS_RequiredAPI));
		EXPECT_EQ(Interface->ChildProperties, nullptr);
		// One loop serves all six: for the notify handler both keys must read "true", and for the
		// others they must come back empty.
		const bool bHandler = std::string_view(Name) == "AnimNotifyHandler";
		EXPECT_EQ(Interface->GetMetaData("IsBlueprintBase"), bHandler ? "true" : "");
		EXPECT_EQ(Interface->GetMetaData("BlueprintType"), bHandler ? "true" : "");
	}
	// The notify handler and the ground detector interface are left out because they declare
	// functions, which are checked one by one below.
	for (const char* Name : {"AnimLayerUpdateInterface", "AnimationDependency", "SleepableSkeletalMesh", "AnimInstanceLeader"})
	{
		EXPECT_EQ(Types().Interface(Name)->Children, nullptr) << Name << " only marks a capability";
	}

	UClass* Handler = Types().Interface("AnimNotifyHandler");
	EXPECT_EQ(FunctionNames(Handler), TArray<FString>{"AttemptToHandleEvent"});
	// The expected flags describe an event that only a Blueprint can implement. Compare
	// HandleAnimNotify further down, which also has a native default.
	ExpectFunction(Handler,
		{"AttemptToHandleEvent", BlueprintCallableImplementableEvent | FUNC_Public,
			{{"animNotifyEventName", "FName", InParam}, {"ReturnValue", "bool", ReturnParam}}});

	UClass* Detectors = Types().Interface("GroundDetectorActorInterface");
	const char* Getters[] = {
		"GetRightFrontFootGroundDetector", "GetRightFootGroundDetector", "GetLeftFrontFootGroundDetector", "GetLeftFootGroundDetector"};
	EXPECT_EQ(FunctionNames(Detectors), (TArray<FString>{Getters[0], Getters[1], Getters[2], Getters[3]}));
	for (const char* Getter : Getters)
	{
		// No Blueprint flag is expected: UFUNCTION without specifiers makes the getters visible to
		// reflection but not to graphs.
		ExpectFunction(
			Detectors, {Getter, FUNC_Native | FUNC_Const | FUNC_Public, {{"ReturnValue", "UBaseGroundDetectorComponent*", ReturnParam}}});
	}

	EXPECT_TRUE(CallFixture("BareInterfacesReachNothing")) << "the interfaces' own _getUObject answers null";
}

TEST_F(AnimInterfaceTest, ExecuteAttemptToHandleEventAnswersTheBlueprintOrFalse)
{
	UClass* Feet = FixtureClass("FixtureFeet");
	UObject* Native = NewObject<UObject>(nullptr, Feet);
	EXPECT_TRUE(Feet->ImplementsInterface(Types().Interface("AnimNotifyHandler")));
	EXPECT_TRUE(CallFixture("ReachesObjectThroughInterface", Native));
	// Without a body the answer must be false whatever the name is, so unusual names are tried
	// beside an ordinary one.
	for (const char* Event : {"Footstep", "None", ""})
	{
		EXPECT_FALSE(CallFixture("HandleEvent", Native, Event)) << "no class gives the event a body";
	}

	FName Received;
	// The script class derives from the fixture and so inherits its interfaces; adding a function
	// with the event's name is what gives the event a body.
	UClass* Script = ScriptClassAnswering(Feet, "AttemptToHandleEvent", "animNotifyEventName", true, Received);
	UObject* Scripted = NewObject<UObject>(nullptr, Script);
	EXPECT_TRUE(CallFixture("HandleEvent", Scripted, "Footstep"));
	EXPECT_EQ(Received, FName("Footstep"));
	EXPECT_TRUE(CallFixture("ReachesObjectThroughInterface", Scripted));

	// A false could also mean that no body ran. Giving this class its own FName settles it, since
	// Declined holds Landing only if the script was called.
	FName Declined;
	UObject* Declining =
		NewObject<UObject>(nullptr, ScriptClassAnswering(Feet, "AttemptToHandleEvent", "animNotifyEventName", false, Declined));
	EXPECT_FALSE(CallFixture("HandleEvent", Declining, "Landing")) << "the script's own answer";
	EXPECT_EQ(Declined, FName("Landing"));
}

TEST_F(AnimInterfaceTest, DirectCallsOfTheNotifyEventFailTheirCheck)
{
	UObject* Native = NewObject<UObject>(nullptr, FixtureClass("FixtureFeet"));
	// The call runs in a separate process whose output is matched against the text, so the check
	// that fails there leaves this process running.
	EXPECT_DEATH(CallFixture("HandleEventDirectly", Native, "Footstep"),
		"Do not directly call Event functions in Interfaces. Call Execute_AttemptToHandleEvent instead.");
}

TEST_F(AnimInterfaceTest, GroundDetectorGettersReachTheImplementersOverridesThroughReflection)
{
	UClass* Feet = FixtureClass("FixtureFeet");
	// Asserted before the two entries are indexed. The order follows the fixture's bases, with the
	// notify handler first and the detectors second.
	ASSERT_EQ(Feet->Interfaces.Num(), 2);
	EXPECT_EQ(Feet->Interfaces[1].Class, Types().Interface("GroundDetectorActorInterface"));
	// Calling a getter means moving from the object's address to the interface's own subobject. A
	// second interface at a larger offset shows that this step uses the right entry.
	EXPECT_GT(Feet->Interfaces[1].PointerOffset, Feet->Interfaces[0].PointerOffset) << "the detector interface is the object's second";

	UObject* Object = NewObject<UObject>(nullptr, Feet);
	FArrayProperty* Detectors = FindProperty<FArrayProperty>(Feet, "Detectors");
	// The array belongs to a class known here only through reflection, so the helper reads it by
	// way of its property and hands out raw element addresses.
	FScriptArrayHelper Made(Detectors, Detectors->ContainerPtrToValuePtr<void>(Object));
	ASSERT_EQ(Made.Num(), 4);
	const char* Getters[] = {
		"GetRightFrontFootGroundDetector", "GetRightFootGroundDetector", "GetLeftFrontFootGroundDetector", "GetLeftFootGroundDetector"};
	// Getters and array elements are matched by index, so index 1 is the right foot and index 2
	// the left front foot; reordering either list breaks the pairing.
	for (int32 Index = 0; Index < 4; ++Index)
	{
		UFunction* Getter = Object->FindFunction(Getters[Index]);
		ASSERT_TRUE(Getter) << Getters[Index] << " is found through the object's interfaces";
		FParameterRecord Call(Getter);
		Call.Call(Object);
		UObject* Detector = Call.Param<UObject*>("ReturnValue");
		// The raw address points at a pointer, so it is cast to UObject** and read once to get the
		// component itself.
		EXPECT_EQ(Detector, *reinterpret_cast<UObject**>(Made.GetRawPtr(Index))) << Getters[Index];
		EXPECT_TRUE(Detector && Detector->IsA(ClassNamed("FootGroundDetectorComponent")));
	}
}

TEST_F(AnimInterfaceTest, EffectHandlerDeclinesUnlessABlueprintHandlesTheNotify)
{
	UClass* Handler = ClassNamed("AnimEffectHandler");
	// A native event has a C++ default that a Blueprint may replace, so a handler without a script
	// still answers. It is protected, so C++ code outside the class needs a caller such as the
	// fixture's.
	ExpectFunction(Handler,
		{"HandleAnimNotify", BlueprintCallableNativeEvent | FUNC_BlueprintPure | FUNC_Const | FUNC_Protected,
			{{"player", "AActor*", InParam}, {"notifyName", "FName", InParam}, {"ReturnValue", "bool", ReturnParam}}});

	UClass* Fixture = FixtureClass("FixtureEffectHandler");
	UObject* Player = NewObject<UObject>(nullptr, Types("Engine").Class("Actor"));
	// Runs the same question by two routes: the handler's own function through reflection, or the
	// fixture's native function that calls the event from C++. A script's body has to be reached
	// by both.
	const auto Handle = [&](UObject* Object, bool bThroughNativeCaller, UObject* ThePlayer, FName Notify) {
		FParameterRecord Call(
			bThroughNativeCaller ? Fixture->FindFunctionByName("CallHandleAnimNotify") : Handler->FindFunctionByName("HandleAnimNotify"));
		Call.Param<UObject*>(bThroughNativeCaller ? "Player" : "player") = ThePlayer;
		Call.Param<FName>(bThroughNativeCaller ? "NotifyName" : "notifyName") = Notify;
		// Preset so that an unwritten result can be seen: a direct call starts at true, which the
		// native default must turn to false, and the native caller starts at false, which a
		// script's true must replace.
		Call.Param<bool>("ReturnValue") = !bThroughNativeCaller;
		Call.Call(Object);
		return Call.Param<bool>("ReturnValue");
	};

	UObject* Native = NewObject<UObject>(nullptr, Fixture);
	// A null player is tried as well, since the native default must decline without needing one.
	for (UObject* ThePlayer : {Player, static_cast<UObject*>(nullptr)})
	{
		for (bool bThroughNativeCaller : {false, true})
		{
			EXPECT_FALSE(Handle(Native, bThroughNativeCaller, ThePlayer, "FootstepLeft")) << "the native default declines";
		}
	}
	// The plain handler lacks the fixture's CallHandleAnimNotify, so it is tested by the direct
	// route alone.
	EXPECT_FALSE(Handle(NewObject<UObject>(nullptr, Handler), false, Player, "FootstepLeft"));

	FName Received;
	UObject* Scripted = NewObject<UObject>(nullptr, ScriptClassAnswering(Fixture, "HandleAnimNotify", "notifyName", true, Received));
	for (bool bThroughNativeCaller : {false, true})
	{
		// Reset for each route; otherwise the name left by the first would satisfy the check after
		// the second.
		Received = NAME_None;
		EXPECT_TRUE(Handle(Scripted, bThroughNativeCaller, Player, "FootstepRight"));
		EXPECT_EQ(Received, FName("FootstepRight"));
	}
}

TEST_F(AnimInterfaceTest, ASecondLibraryDerivesTheSleepingInstanceAndHoldsMontageDescriptors)
{
	UClass* Sleeping = ClassNamed("SleepingAnimInstance");
	UClass* Derived = FixtureClass("FixtureSleepingAnimInstance");
	EXPECT_EQ(Derived->GetSuperClass(), Sleeping);
	// Transient is expected on a class from another library too, because it is inherited along
	// with the base.
	EXPECT_TRUE(Derived->HasAnyClassFlags(CLASS_Transient));
	EXPECT_EQ(Derived->GetMetaData("HideCategories"), "AnimInstance");
	FStructProperty* Montage = FindProperty<FStructProperty>(Derived, "Montage");
	EXPECT_EQ(Montage->Struct, Types().Struct("AnimationMontageDescriptor"));
	// The fixture is compiled separately against the module's header. If the two disagreed on the
	// base's size, the fixture's first member would overlap the base.
	EXPECT_GE(Montage->GetOffset_ForInternal(), Sleeping->GetPropertiesSize()) << "its members follow the base's";

	// The derived constructor runs after the module's: its own defaults and the descriptor's.
	ExpectDefaults(Derived, {{"Montage", R"({"MontageID":"Fixture","Tags":["Entry"]})"}, {"Level", "4"}});
	UScriptStruct* Descriptor = Montage->Struct;
	FArrayProperty* Tags = FindProperty<FArrayProperty>(Descriptor, "Tags");

	// A descriptor handed by value reaches the native body whole.
	UObject* Instance = NewObject<UObject>(nullptr, Derived);
	FParameterRecord Call(Derived->FindFunctionByName("CountTags"));
	// The descriptor is passed by value and lies whole inside the parameter block, so it is filled
	// there and not built elsewhere and copied in.
	void* Handed = Call.GetFunction()->FindPropertyByName("descriptor")->ContainerPtrToValuePtr<void>(Call.Get());
	ValueOf<FName>(Descriptor, Handed, "MontageID") = "Struggle";
	FScriptArrayHelper HandedTags(Tags, Tags->ContainerPtrToValuePtr<void>(Handed));
	// Adding an element may reallocate the array, so the address is asked for only after AddValue
	// has returned the new index. Three adds give the count of 3 expected below.
	for (const char* Tag : {"Enter", "Loop", "Exit"}) *reinterpret_cast<FName*>(HandedTags.GetRawPtr(HandedTags.AddValue())) = Tag;
	Call.Call(Instance);
	EXPECT_EQ(Call.Param<int32>("ReturnValue"), 3);
	// The name comes back through an output parameter, which shows that the other member arrived
	// as well as the tags.
	EXPECT_EQ(Call.Param<FName>("OutMontageID"), FName("Struggle"));

	for (const char* Name : {"Wakeup", "SetNeverIdle", "OnMontageStart"})
	{
		UFunction* Inherited = Instance->FindFunction(Name);
		ASSERT_TRUE(Inherited) << Name;
		// The functions must be found on the derived instance yet belong to the base, so the
		// fixture inherits them and does not declare its own.
		EXPECT_EQ(Inherited->GetOwnerClass(), Sleeping);
		FParameterRecord(Inherited).Call(Instance);
	}
	// Starts the object's destruction here, so that the teardown across both libraries happens
	// within the test and not at a later collection.
	Instance->ConditionalBeginDestroy();
}
