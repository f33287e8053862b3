#include "AnimationMontageDescriptor.h"
#include "FunctionTestSupport.h"
#include "TypeTestSupport.h"

using namespace ReflectionTest;

namespace
{
	constexpr EPropertyFlags EditPublic = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic;
	constexpr EPropertyFlags EditProtected = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierProtected;
	constexpr EPropertyFlags EditPrivate = CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPrivate;
	constexpr EPropertyFlags InstanceOnly = CPF_Edit | CPF_BlueprintVisible | CPF_DisableEditOnTemplate | CPF_Transient;
	constexpr EPropertyFlags InstancedReference = CPF_InstancedReference | CPF_ExportObject;
	constexpr EFunctionFlags NativeCallable = FUNC_Final | FUNC_Native | FUNC_Public | FUNC_BlueprintCallable;

	template <typename T>
	T& ValueOf(UObject* Object, const char* Name)
	{
		FProperty* Property = Object->GetClass()->FindPropertyByName(Name);
		checkf(Property && Property->ElementSize == int32(sizeof(T)), "no property %s of %d bytes", Name, int(sizeof(T)));
		return *Property->ContainerPtrToValuePtr<T>(Object);
	}

	// A component class exported whole and spawnable from Blueprints, keeping its
	// engine base's configuration and default instancing.
	void ExpectSpawnableComponentClass(UClass* Class, std::string_view SuperPath)
	{
		ASSERT_TRUE(Class);
		SCOPED_TRACE(*Class->GetName());
		EXPECT_EQ(Class->GetSuperClass()->GetPathName().View(), SuperPath);
		EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Native | CLASS_RequiredAPI | CLASS_Config | CLASS_DefaultToInstanced));
		EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Abstract | CLASS_MinimalAPI | CLASS_Transient));
		EXPECT_EQ(Class->ClassConfigName, FName("Engine"));
		EXPECT_EQ(Class->GetMetaData("BlueprintType"), "true");
		EXPECT_EQ(Class->GetMetaData("IsBlueprintBase"), "true");
		EXPECT_TRUE(Class->HasMetaData("BlueprintSpawnableComponent"));
		EXPECT_TRUE(Class->GetDefaultObject(false));
	}

	// Calls the function Name of Object, which answers a vector, and checks that the answer is zero.
	template <typename FillType>
	void ExpectZeroVector(UObject* Object, const char* Name, FillType&& Fill)
	{
		FParameterRecord Call(Object->GetClass()->FindFunctionByName(Name));
		Fill(Call);
		Call.Param<FVector>("ReturnValue") = FVector(1.0, 2.0, 3.0);
		Call.Call(Object);
		EXPECT_EQ(Call.Param<FVector>("ReturnValue"), FVector()) << Name;
	}

	// A component reference: instanced as the engine derives it, edited inline.
	void ExpectInstancedComponentReference(const UStruct* Owner, const char* Name, bool bDeclaredInstanced)
	{
		SCOPED_TRACE(Name);
		const FProperty* Property = FindProperty(Owner, Name);
		ASSERT_TRUE(Property);
		EXPECT_TRUE(Property->HasAllPropertyFlags(InstancedReference));
		EXPECT_EQ(Property->HasAnyPropertyFlags(CPF_PersistentInstance), bDeclaredInstanced) << "only a declared Instanced persists its instance";
		EXPECT_EQ(Property->GetMetaData("EditInline"), "true");
	}
}

class AnimToolkitTest : public ::testing::Test
{
protected:
	void SetUp() override { LoadModule("AnimToolkit"); }

	static UClass* ClassNamed(const char* Name) { return Find<UClass>(FString("/Script/AnimToolkit.").Append(Name).View()); }
	static UScriptStruct* StructNamed(const char* Name) { return Find<UScriptStruct>(FString("/Script/AnimToolkit.").Append(Name).View()); }
};

TEST_F(AnimToolkitTest, RegistersEveryTypeOfTheModuleOnItsEngineBase)
{
	ExpectGameModule("AnimToolkit", {.Classes = 15, .Structures = 9, .Enumerations = 1, .Interfaces = 6});
	const std::pair<const char*, const char*> Classes[] = {
		{"AnimCollection", "/Script/Engine.DataAsset"},
		{"AnimInstanceExt", "/Script/Engine.BlueprintFunctionLibrary"},
		{"AnimEffectHandler", "/Script/CoreUObject.Object"},
		{"AnimEffectBlackBoard", "/Script/CoreUObject.Object"},
		{"ResetControlPitchAnimNotify", "/Script/Engine.AnimNotify"},
	};
	for (const auto& [Name, Super] : Classes) ExpectExportedBlueprintClass(ClassNamed(Name), Super);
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
		EXPECT_EQ(ClassNamed(Name)->GetMetaData("HideCategories"), "Trigger PhysicsVolume") << Name;
	}

	UClass* Notify = ClassNamed("ResetControlPitchAnimNotify");
	EXPECT_TRUE(Notify->HasAllClassFlags(CLASS_Const | CLASS_CollapseCategories)) << "kept from the engine's notify";
	EXPECT_EQ(Notify->GetMetaData("HideCategories"), "Object");
	for (const char* Name : {"SleepingSkinnedMeshRegisterer", "AnimEffectBlackBoard", "MoveComponentToComponent", "ResetControlPitchAnimNotify"})
	{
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
		ASSERT_TRUE(Class);
		EXPECT_EQ(Class->GetSuperClass()->GetPathName(), "/Script/Engine.AnimInstance");
		EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Transient | CLASS_Native | CLASS_RequiredAPI)) << "transient like every animation instance";
		EXPECT_EQ(Class->GetMetaData("HideCategories"), "AnimInstance");
		EXPECT_EQ(Class->GetMetaData("IsBlueprintBase"), "true");
		EXPECT_EQ(Class->GetMetaData("BlueprintType"), "true");
	}

	UClass* Sleeping = ClassNamed("SleepingAnimInstance");
	EXPECT_EQ(Sleeping->ChildProperties, nullptr);
	EXPECT_EQ(Sleeping->GetPropertiesSize(), Sleeping->GetSuperClass()->GetPropertiesSize()) << "derived instances start right after the engine's";
	EXPECT_EQ(FunctionNames(Sleeping), (TArray<FString>{"OnMontageStart", "SetNeverIdle", "Wakeup"}));
	ExpectFunction(Sleeping, {"OnMontageStart", NativeCallable, {{"montage", "UAnimMontage*", InParam}}});
	ExpectFunction(Sleeping, {"SetNeverIdle", NativeCallable, {{"neverIdle", "bool", InParam}}});
	ExpectFunction(Sleeping, {"Wakeup", NativeCallable, {}});

	UClass* Slave = ClassNamed("SlaveAnimInstance");
	ExpectOwnProperties(Slave, {{"_masterMesh", "TWeakObjectPtr<USkeletalMeshComponent>", InstanceOnly | CPF_NativeAccessSpecifierProtected,
		"SlaveAnimInstance"}});
	ExpectInstancedComponentReference(Slave, "_masterMesh", false);
	ExpectFunction(Slave, {"GetMasterMesh", NativeCallable | FUNC_BlueprintPure | FUNC_Const, {{"ReturnValue", "USkeletalMeshComponent*", ReturnParam}}});
	ExpectFunction(Slave, {"SetMasterMesh", NativeCallable, {{"masterMesh", "USkeletalMeshComponent*", InParam}}});

	UObject* Mesh = NewObject<UObject>(nullptr, Find<UClass>("/Script/Engine.SkeletalMeshComponent"));
	UObject* Instance = NewObject<UObject>(nullptr, Slave);
	ASSERT_TRUE(Instance && Mesh);
	FParameterRecord Set(Slave->FindFunctionByName("SetMasterMesh"));
	Set.Param<UObject*>("masterMesh") = Mesh;
	Set.Call(Instance);
	EXPECT_EQ(ValueOf<FWeakObjectPtr>(Instance, "_masterMesh").Get(), nullptr) << "the setter stores nothing";
	ExpectPlaceholderResult(Instance, "GetMasterMesh");

	UObject* Sleeper = NewObject<UObject>(nullptr, Sleeping);
	for (const char* Name : {"Wakeup", "SetNeverIdle", "OnMontageStart"})
	{
		FParameterRecord Call(Sleeping->FindFunctionByName(Name));
		Call.Call(Sleeper);
	}
}

TEST_F(AnimToolkitTest, MontageStructuresStartEmptyWithZeroRatesAndEditOnlyWhatTheyShould)
{
	UScriptStruct* Descriptor = StructNamed("AnimationMontageDescriptor");
	ExpectOwnProperties(Descriptor, {
		{"MontageID", "FName", EditPublic, "AnimationMontageDescriptor"},
		{"Tags", "TArray<FName>", EditPublic, "AnimationMontageDescriptor"},
	});
	ExpectOwnProperties(StructNamed("MontagePlaybackDefinition"), {
		{"Descriptor", "FAnimationMontageDescriptor", EditPublic, "MontagePlaybackDefinition"},
		{"PlayRate", "float", EditPublic, "MontagePlaybackDefinition"},
		{"Follower", "bool", EditPublic, "MontagePlaybackDefinition"},
	});
	ExpectOwnProperties(StructNamed("MontageStopDefinition"), {
		{"Descriptor", "FAnimationMontageDescriptor", InstanceOnly | CPF_NativeAccessSpecifierPublic, "MontageStopDefinition"},
		{"BlendOutTime", "float", InstanceOnly | CPF_NativeAccessSpecifierPublic, "MontageStopDefinition"},
	});
	ExpectOwnProperties(StructNamed("TaggedAnimSequence"), {
		{"Sequence", "UAnimSequence*", EditPublic, "TaggedAnimSequence"},
		{"Tags", "FGameplayTagContainer", EditPublic, "TaggedAnimSequence"},
	});
	ExpectOwnProperties(StructNamed("AnimSequenceSelector"), {
		{"_selected", "UAnimSequence*", InstanceOnly | CPF_NativeAccessSpecifierProtected, "AnimSequenceSelector"},
		{"_taggedSequences", "TArray<FTaggedAnimSequence>", EditProtected, "AnimSequenceSelector"},
	});
	ExpectOwnProperties(StructNamed("TaggedAnimCollection"), {
		{"Tag", "FGameplayTag", CPF_Edit | CPF_NativeAccessSpecifierPublic, "TaggedAnimCollection"},
		{"AnimCollection", "TSoftObjectPtr<UAnimCollection>", EditPublic, "TaggedAnimCollection"},
	});
	ExpectOwnProperties(StructNamed("EditorAnimCollectionDisplay"), {
		{"_taggedAnimSequencesMetadata", "TMap<FGameplayTag, FEditorCollectionMetadata>", EditPublic, "EditorAnimCollectionDisplay"},
		{"_taggedAnimBlendspacesMetadata", "TMap<FGameplayTag, FEditorCollectionMetadata>", EditPublic, "EditorAnimCollectionDisplay"},
		{"_taggedAnimSelectorsMetadata", "TMap<FGameplayTag, FEditorCollectionMetadata>", EditPublic, "EditorAnimCollectionDisplay"},
	});
	ExpectOwnProperties(StructNamed("EditorCollectionMetadata"), {});
	ExpectOwnProperties(StructNamed("SocketOrBoneCache"), {
		{"_sourceAnimation", "TSoftObjectPtr<UAnimSequence>", EditPrivate, "SocketOrBoneCache", true},
		{"_socketName", "FName", EditPrivate, "SocketOrBoneCache", true},
		{"_notifyName", "FName", EditPrivate, "SocketOrBoneCache", true},
		{"_location", "FVector", EditPrivate, "SocketOrBoneCache", true},
		{"_rotation", "FRotator", EditPrivate, "SocketOrBoneCache", true},
	});
	for (const char* Name : {"AnimationMontageDescriptor", "MontagePlaybackDefinition", "MontageStopDefinition", "TaggedAnimSequence",
			 "AnimSequenceSelector", "TaggedAnimCollection", "EditorAnimCollectionDisplay", "EditorCollectionMetadata", "SocketOrBoneCache"})
	{
		ExpectBlueprintStruct(StructNamed(Name));
	}

	// Every default is the empty or zero value, whatever the memory held before.
	for (const char* Name : {"MontagePlaybackDefinition", "MontageStopDefinition", "TaggedAnimSequence", "AnimSequenceSelector",
			 "TaggedAnimCollection", "EditorAnimCollectionDisplay", "SocketOrBoneCache", "AnimationMontageDescriptor"})
	{
		SCOPED_TRACE(Name);
		UScriptStruct* Struct = StructNamed(Name);
		FStructValue Value(Struct);
		for (TFieldIterator<FProperty> It(Struct); It; ++It)
		{
			void* Zero = FMemory::MallocZeroed(SIZE_T(It->ElementSize));
			It->InitializeValue(Zero);
			EXPECT_TRUE(It->Identical(It->ContainerPtrToValuePtr<void>(Value.Get()), Zero)) << *It->GetName() << " is not empty";
			It->DestroyValue(Zero);
			FMemory::Free(Zero);
		}
	}
	FStructValue Playback(StructNamed("MontagePlaybackDefinition"));
	EXPECT_EQ(*FindProperty(StructNamed("MontagePlaybackDefinition"), "PlayRate")->ContainerPtrToValuePtr<float>(Playback.Get()), 0.0f) << "not 1.0";
}

TEST_F(AnimToolkitTest, CollectionsMapTagsToAnimationsAndLinkToOtherCollections)
{
	UClass* Collection = ClassNamed("AnimCollection");
	ExpectOwnProperties(Collection, {
		{"_taggedAnimSequences", "TMap<FGameplayTag, UAnimSequence*>", EditProtected, "AnimCollection"},
		{"_taggedAnimBlendspaces", "TMap<FGameplayTag, UBlendSpace*>", EditProtected, "AnimCollection"},
		{"_taggedAnimSelectors", "TMap<FGameplayTag, FAnimSequenceSelector>", EditProtected, "AnimCollection"},
		{"_parent", "UAnimCollection*", EditProtected, "AnimCollection"},
		{"_children", "TArray<UAnimCollection*>", EditProtected, "AnimCollection"},
	});
	EXPECT_EQ(FindProperty<FObjectProperty>(Collection, "_parent")->PropertyClass, Collection);
	EXPECT_EQ(CastField<FObjectProperty>(FindProperty<FArrayProperty>(Collection, "_children")->Inner)->PropertyClass, Collection);
	FMapProperty* Selectors = FindProperty<FMapProperty>(Collection, "_taggedAnimSelectors");
	EXPECT_EQ(CastField<FStructProperty>(Selectors->KeyProp)->Struct, Find<UScriptStruct>("/Script/GameplayTags.GameplayTag"));
	EXPECT_EQ(CastField<FStructProperty>(Selectors->ValueProp)->Struct, StructNamed("AnimSequenceSelector"));

	UObject* Defaults = Collection->GetDefaultObject();
	EXPECT_EQ(ValueOf<UObject*>(Defaults, "_parent"), nullptr);
	EXPECT_EQ(ValueOf<FScriptArray>(Defaults, "_children").Num(), 0);
	for (const char* Name : {"_taggedAnimSequences", "_taggedAnimBlendspaces", "_taggedAnimSelectors"})
	{
		FMapProperty* Map = FindProperty<FMapProperty>(Collection, Name);
		EXPECT_EQ(FScriptMapHelper(Map, Map->ContainerPtrToValuePtr<void>(Defaults)).Num(), 0) << Name;
	}

	// Three kinds of entries, declared as a plain enumeration whose entries carry no scope.
	UEnum* Kinds = Find<UEnum>("/Script/AnimToolkit.EEditorCollectionType");
	ASSERT_TRUE(Kinds);
	EXPECT_EQ(Kinds->CppForm, UEnum::ECppForm::Regular);
	EXPECT_EQ(Kinds->GetMetaData("BlueprintType"), "true");
	ASSERT_EQ(Kinds->NumEnums(), 4);
	const std::pair<const char*, int64> Entries[] = {{"Animation", 0}, {"Blendspace", 1}, {"Selector", 2}, {"EEditorCollectionType_MAX", 3}};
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
	constexpr EFunctionFlags Query = NativeCallable | FUNC_Static | FUNC_BlueprintPure;
	const std::pair<const char*, const char*> Queries[] = {
		{"GetOwningActor", "AActor*"},
		{"GetOwningCharacter", "ACharacter*"},
		{"GetOwningCharacterSkeletalMeshComponent", "USkeletalMeshComponent*"},
		{"GetRootSkeletalMeshComponent", "USkeletalMeshComponent*"},
	};
	for (const auto& [Name, Result] : Queries)
	{
		ExpectFunction(Library, {Name, Query, {{"animInstance", "UAnimInstance*", InParam}, {"ReturnValue", Result, ReturnParam}}});
	}
	ExpectFunction(Library, {"GetSubAnimInstance", Query,
		{{"root", "UAnimInstance*", InParam}, {"type", "UClass*", InParam}, {"ReturnValue", "UAnimInstance*", ReturnParam}}});

	UObject* Instance = NewObject<UObject>(nullptr, ClassNamed("SleepingAnimInstance"));
	for (UObject* Input : {Instance, static_cast<UObject*>(nullptr)})
	{
		for (const auto& [Name, Result] : Queries)
		{
			ExpectPlaceholderResult(Library->GetDefaultObject(), Name, [&](FParameterRecord& Call) { Call.Param<UObject*>("animInstance") = Input; });
		}
		ExpectPlaceholderResult(Library->GetDefaultObject(), "GetSubAnimInstance", [&](FParameterRecord& Call) {
			Call.Param<UObject*>("root") = Input;
			Call.Param<UObject*>("type") = ClassNamed("SlaveAnimInstance");
		});
	}
}

TEST_F(AnimToolkitTest, GroundDetectorsKeepTheirTunablesAndTraceNothing)
{
	UClass* Base = ClassNamed("BaseGroundDetectorComponent");
	ExpectOwnProperties(Base, {
		{"_startTransformName", "FName", EditPrivate, "BaseGroundDetectorComponent", true},
		{"_walkableCollisionChannel", "TEnumAsByte<ECollisionChannel>", EditPrivate, "BaseGroundDetectorComponent", true},
		{"_traceComplex", "bool", EditPrivate, "BaseGroundDetectorComponent", true},
		{"_extraTraceDistance", "float", EditPrivate, "BaseGroundDetectorComponent", true},
		{"_skinnedMeshComponent", "USkinnedMeshComponent*", EditPrivate, "BaseGroundDetectorComponent", true},
		{"_startSlopeTransformName", "FName", EditPrivate, "BaseGroundDetectorComponent", true},
	});
	UClass* Foot = ClassNamed("FootGroundDetectorComponent");
	ExpectOwnProperties(Foot, {
		{"_hipTransformName", "FName", EditPrivate, "FootGroundDetectorComponent", true},
		{"_slopeStartOffset", "FVector", EditPrivate, "FootGroundDetectorComponent", true},
		{"_footLength", "float", EditPrivate, "FootGroundDetectorComponent", true},
		{"_traceRadius", "float", EditPrivate, "FootGroundDetectorComponent", true},
		{"_maxWalkableSlopeAngle", "float", EditPrivate, "FootGroundDetectorComponent", true},
		{"_movementComp", "UCharacterMovementComponent*", EditPrivate, "FootGroundDetectorComponent", true},
	});
	ExpectOwnProperties(ClassNamed("FromBoneGroundDetectorComponent"),
		{{"_startOffset", "FVector", EditPrivate, "FromBoneGroundDetectorComponent", true}});
	ExpectInstancedComponentReference(Base, "_skinnedMeshComponent", true);
	ExpectInstancedComponentReference(Foot, "_movementComp", true);
	EXPECT_EQ(FindProperty<FByteProperty>(Base, "_walkableCollisionChannel")->Enum, Find<UEnum>("/Script/Engine.ECollisionChannel"));

	ExpectFunction(Base, {"GetGroundPosition", NativeCallable,
		{{"targetPos", "FVector", ConstParam}, {"extraOffset", "FVector", ConstParam}, {"ReturnValue", "FVector", ReturnParam}}});
	ExpectFunction(Base, {"InitSkinnedMeshComponent", NativeCallable, {{"mesh", "USkinnedMeshComponent*", InParam}}});
	EXPECT_EQ(Foot->Children, nullptr);

	for (const char* Name : {"BaseGroundDetectorComponent", "FootGroundDetectorComponent", "FromBoneGroundDetectorComponent"})
	{
		SCOPED_TRACE(Name);
		UObject* Detector = NewObject<UObject>(nullptr, ClassNamed(Name));
		ASSERT_TRUE(Detector);
		EXPECT_EQ(ValueOf<FName>(Detector, "_startTransformName"), NAME_None);
		EXPECT_EQ(ValueOf<uint8>(Detector, "_walkableCollisionChannel"), 0) << "the world-static channel";
		EXPECT_FALSE(ValueOf<bool>(Detector, "_traceComplex"));
		EXPECT_EQ(ValueOf<float>(Detector, "_extraTraceDistance"), 30.0f);
		EXPECT_EQ(ValueOf<FName>(Detector, "_startSlopeTransformName"), NAME_None);

		UObject* Mesh = NewObject<UObject>(nullptr, Find<UClass>("/Script/Engine.SkeletalMeshComponent"));
		FParameterRecord Init(Base->FindFunctionByName("InitSkinnedMeshComponent"));
		Init.Param<UObject*>("mesh") = Mesh;
		Init.Call(Detector);
		EXPECT_EQ(ValueOf<UObject*>(Detector, "_skinnedMeshComponent"), nullptr) << "initialisation stores nothing";
		for (const FVector& Target : {FVector(), FVector(100.0, -20.0, 35.5)})
		{
			ExpectZeroVector(Detector, "GetGroundPosition", [&](FParameterRecord& Call) {
				Call.Param<FVector>("targetPos") = Target;
				Call.Param<FVector>("extraOffset") = FVector(0.0, 0.0, -10.0);
			});
		}
	}

	UObject* FootDetector = NewObject<UObject>(nullptr, Foot);
	EXPECT_EQ(ValueOf<FName>(FootDetector, "_hipTransformName"), NAME_None);
	EXPECT_EQ(ValueOf<FVector>(FootDetector, "_slopeStartOffset"), FVector());
	EXPECT_EQ(ValueOf<float>(FootDetector, "_footLength"), 25.0f);
	EXPECT_EQ(ValueOf<float>(FootDetector, "_traceRadius"), 8.0f);
	EXPECT_EQ(ValueOf<float>(FootDetector, "_maxWalkableSlopeAngle"), 45.0f);
	EXPECT_EQ(ValueOf<UObject*>(FootDetector, "_movementComp"), nullptr);
	EXPECT_EQ(ValueOf<FVector>(NewObject<UObject>(nullptr, ClassNamed("FromBoneGroundDetectorComponent")), "_startOffset"), FVector());
}

TEST_F(AnimToolkitTest, DetectionFansStartUnboundedWithFiveSpotsOnThePawnChannel)
{
	UClass* Fan = ClassNamed("DetectionFanComponent");
	ExpectOwnProperties(Fan, {
		{"_angleRange", "FFloatRange", EditProtected, "DetectionFanComponent"},
		{"_originWorldOffset", "FVector", EditProtected, "DetectionFanComponent"},
		{"_numberOfSpots", "int32", EditProtected, "DetectionFanComponent"},
		{"_defaultRingRadius", "float", EditProtected, "DetectionFanComponent"},
		{"_collisionChannel", "TEnumAsByte<ECollisionChannel>", EditProtected, "DetectionFanComponent"},
		{"_meshComponent", "USkeletalMeshComponent*", EditProtected, "DetectionFanComponent"},
	});
	ExpectInstancedComponentReference(Fan, "_meshComponent", true);
	EXPECT_EQ(FindProperty<FStructProperty>(Fan, "_angleRange")->Struct, Find<UScriptStruct>("/Script/CoreUObject.FloatRange"));
	UClass* Arm = ClassNamed("ArmDetectionFanComponent");
	const std::pair<const char*, const char*> Bones[] = {
		{"_shoulderBone", "joint_ShoulderRT_01"},
		{"_elbowBone", "joint_ElbowRT_01"},
		{"_handBone", "joint_HandRT_01"},
		{"_indexBone", "joint_IndexART_01"},
		{"_hipBone", "joint_HipRT_01"},
	};
	std::vector<FExpectedProperty> BoneProperties;
	for (const auto& [Name, Bone] : Bones) BoneProperties.push_back({Name, "FName", EditPublic, "ArmDetectionFanComponent"});
	ExpectOwnProperties(Arm, BoneProperties);

	for (UClass* Class : {Fan, Arm})
	{
		SCOPED_TRACE(*Class->GetName());
		UObject* Component = NewObject<UObject>(nullptr, Class);
		ASSERT_TRUE(Component);
		const FFloatRange& Range = ValueOf<FFloatRange>(Component, "_angleRange");
		for (const FFloatRangeBound& Bound : {Range.LowerBound, Range.UpperBound})
		{
			EXPECT_EQ(Bound.Type.GetValue(), ERangeBoundTypes::Open);
			EXPECT_EQ(Bound.Value, 0.0f);
		}
		EXPECT_EQ(ValueOf<FVector>(Component, "_originWorldOffset"), FVector());
		EXPECT_EQ(ValueOf<int32>(Component, "_numberOfSpots"), 5);
		EXPECT_EQ(ValueOf<float>(Component, "_defaultRingRadius"), 50.0f);
		EXPECT_EQ(ValueOf<uint8>(Component, "_collisionChannel"), 2) << "the pawn channel";
		EXPECT_EQ(ValueOf<UObject*>(Component, "_meshComponent"), nullptr);
	}
	UObject* ArmFan = NewObject<UObject>(nullptr, Arm);
	for (const auto& [Name, Bone] : Bones) EXPECT_EQ(ValueOf<FName>(ArmFan, Name), FName(Bone)) << Name;
}

TEST_F(AnimToolkitTest, MovementAndVelocityHelpersMoveNothingAndAnswerZero)
{
	UClass* Mover = ClassNamed("MoveComponentToComponent");
	ExpectFunction(Mover, {"Start", NativeCallable,
		{{"componentToMove", "USceneComponent*", InParam}, {"target", "USceneComponent*", InParam}, {"duration", "float", ConstParam}}});
	ExpectFunction(Mover, {"Stop", NativeCallable, {}});
	UObject* Moving = NewObject<UObject>(nullptr, ClassNamed("SleepingSkinnedMeshRegisterer"));
	UObject* Instance = NewObject<UObject>(nullptr, Mover);
	FParameterRecord Start(Mover->FindFunctionByName("Start"));
	Start.Param<UObject*>("componentToMove") = Moving;
	Start.Param<float>("duration") = 2.0f;
	Start.Call(Instance);
	FParameterRecord(Mover->FindFunctionByName("Stop")).Call(Instance);

	UClass* Evaluator = ClassNamed("BoneSocketLocalVelocityEvaluator");
	ExpectOwnProperties(Evaluator, {
		{"_meshComponent", "USkeletalMeshComponent*", EditPrivate, "BoneSocketLocalVelocityEvaluator", true},
		{"_trackedBoneSocketNames", "TArray<FName>", EditPrivate, "BoneSocketLocalVelocityEvaluator", true},
	});
	ExpectInstancedComponentReference(Evaluator, "_meshComponent", true);
	ExpectFunction(Evaluator, {"GetLocalVelocity", NativeCallable | FUNC_BlueprintPure | FUNC_BlueprintCosmetic | FUNC_Const,
		{{"boneSocketName", "FName", ConstParam}, {"ReturnValue", "FVector", ReturnParam}}});
	UObject* Velocity = NewObject<UObject>(nullptr, Evaluator);
	EXPECT_EQ(ValueOf<UObject*>(Velocity, "_meshComponent"), nullptr);
	EXPECT_EQ(ValueOf<FScriptArray>(Velocity, "_trackedBoneSocketNames").Num(), 0);
	for (const char* Name : {"None", "joint_HandRT_01", "socket_not_tracked"})
	{
		ExpectZeroVector(Velocity, "GetLocalVelocity", [&](FParameterRecord& Call) { Call.Param<FName>("boneSocketName") = FName(Name); });
	}
}

TEST_F(AnimToolkitTest, ExportsWhatTheCharacterModulesLinkAgainst)
{
	ExpectExports("AnimToolkit", {
		{"_ZN21USleepingAnimInstanceC1Ev", "USleepingAnimInstance::USleepingAnimInstance()"},
		{"_ZN21USleepingAnimInstanceD2Ev", "USleepingAnimInstance::~USleepingAnimInstance()"},
		{"_Z40Z_Construct_UClass_USleepingAnimInstancev", "Z_Construct_UClass_USleepingAnimInstance()"},
		{"_ZN21USleepingAnimInstance21GetPrivateStaticClassEv", "USleepingAnimInstance::GetPrivateStaticClass()"},
		{"_ZN27FAnimationMontageDescriptorC1Ev", "FAnimationMontageDescriptor::FAnimationMontageDescriptor()"},
		{"_Z53Z_Construct_UScriptStruct_FAnimationMontageDescriptorv", "Z_Construct_UScriptStruct_FAnimationMontageDescriptor()"},
		{"_Z55Z_Construct_UClass_UAnimLayerUpdateInterface_NoRegisterv", "Z_Construct_UClass_UAnimLayerUpdateInterface_NoRegister()"},
		{"_ZN18IAnimNotifyHandler28Execute_AttemptToHandleEventEP7UObjectRK5FName",
			"IAnimNotifyHandler::Execute_AttemptToHandleEvent(UObject*, FName const&)"},
		{"_ZN26FMontagePlaybackDefinitionC1Ev", "FMontagePlaybackDefinition::FMontagePlaybackDefinition()"},
		{"_ZN18FSocketOrBoneCacheC1Ev", "FSocketOrBoneCache::FSocketOrBoneCache()"},
	});
}
