// The replicated node, the node replicator and the structures of its fast array.
#include "Components/ActorComponent.h"
#include "GameFramework/Actor.h"
#include "KilnFlowTestSupport.h"
#include "KilnReplicatedFlowNode.h"
#include "ReplicatedNodeItem.h"
#include "UObject/CoreNet.h"

using namespace KilnFlowTest;

namespace
{
	// CPF_Edit together with CPF_DisableEditOnTemplate is how EditInstanceOnly appears in the
	// flags. This mask and the next differ only in the native access specifier.
	constexpr EPropertyFlags PrivateInstanceOnly = CPF_Edit | CPF_BlueprintVisible | CPF_DisableEditOnTemplate | CPF_Transient | CPF_NativeAccessSpecifierPrivate;
	constexpr EPropertyFlags PublicInstanceOnly = CPF_Edit | CPF_BlueprintVisible | CPF_DisableEditOnTemplate | CPF_Transient | CPF_NativeAccessSpecifierPublic;
	// Final and Native belong to a plain C++ function. The event mask below has neither, because
	// an implementable event has no native body of its own.
	constexpr EFunctionFlags AuthorityOnly = FUNC_Final | FUNC_Native | FUNC_Public | FUNC_BlueprintCallable | FUNC_BlueprintAuthorityOnly;
	constexpr EFunctionFlags AuthorityOnlyEvent = FUNC_Event | FUNC_BlueprintEvent | FUNC_BlueprintCallable | FUNC_BlueprintAuthorityOnly | FUNC_Protected;

	// One row per replicating class. Both the positive test and the death test walk these rows, so
	// a row must hold for both.
	struct FReplicationCase
	{
		const char* Class;
		const char* Property;
		// Serves twice: it is the slot of the class's own record and also the number of records
		// inherited from the base. For the replicator, 2 means slots 0 and 1 belong to the
		// component base.
		int32 Index;
		const char* NotifyFunction;
		// A property whose record at the class's index would be a mismatch.
		const char* Other;
	};

	// Each class replicates one value of its own, after those of its engine base.
	const FReplicationCase ReplicationCases[] = {
		{"KilnReplicatedFlowNode", "bIsTickingEnabledReplicated", 0, "OnRep_IsTickingEnabledReplicated", "bIsNodeAsync"},
		{"KilnFlowNodeReplicator", "ReplicatedNodeArr", 2, "", "bIsActive"},
	};

	// The native class is abstract, so the instance is made from a fresh script class derived from
	// it. The cast holds because the node is that class's native parent.
	UKilnReplicatedFlowNode* NewReplicatedNode(UObject* Outer = nullptr)
	{
		return static_cast<UKilnReplicatedFlowNode*>(NewObject<UObject>(Outer, MakeScriptClass("KilnReplicatedFlowNode")));
	}
}

class KilnFlowReplicationTest : public ::testing::Test
{
protected:
	// Loading the module registers its types; the lookups by path in the tests depend on that
	// having happened.
	void SetUp() override { LoadModule("KilnFlow"); }
};

// Compares three views of the same fact: the class's record list, the list the default object
// fills at run time, and the notify name stored on the property.
TEST_F(KilnFlowReplicationTest, EachClassReplicatesOneValueAfterItsBasesWithoutConditionOrPush)
{
	for (const FReplicationCase& Case : ReplicationCases)
	{
		SCOPED_TRACE(Case.Class);
		UClass* Class = ClassOf(Case.Class);
		ASSERT_TRUE(Class);
		EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_ReplicationDataIsSetUp));
		// One more than the inherited count, so a second replicated property would fail here. For
		// the replicator this is 2 + 1 = 3, with its own record at slot 2.
		ASSERT_EQ(Class->ClassReps.Num(), Case.Index + 1);
		EXPECT_EQ(Class->FirstOwnedClassRep, Case.Index);
		EXPECT_EQ(Class->ClassReps[Case.Index].Property->GetFName(), FName(Case.Property));
		EXPECT_EQ(Class->GetSuperClass()->ClassReps.Num(), Case.Index) << "the base's own list comes first";

		// Asked of the default object, since registration does not depend on an instance. The own
		// entry is read with Last(), which relies on the base's entries being added first.
		const TArray<FLifetimeProperty> Lifetime = GetLifetimeReplicatedPropsOf(Class->GetDefaultObject());
		ASSERT_EQ(Lifetime.Num(), Case.Index + 1);
		const FLifetimeProperty& Own = Lifetime.Last();
		EXPECT_EQ(Own.RepIndex, Case.Index);
		EXPECT_EQ(Own.Condition, COND_None);
		EXPECT_EQ(Own.RepNotifyCondition, REPNOTIFY_OnChanged);
		EXPECT_FALSE(Own.bIsPushBased);
		EXPECT_EQ(Own.CreateAndRegisterReplicationFragmentFunction, nullptr);
		EXPECT_EQ(Class->FindPropertyByName(Case.Property)->RepNotifyFunc, FName(Case.NotifyFunction));
		// The unaltered list must pass the same check that the death test makes fail.
		Class->GetDefaultObject()->ValidateGeneratedRepEnums(Class->ClassReps);
	}
}

using KilnFlowReplicationDeathTest = KilnFlowReplicationTest;

// The index check is fatal, so each case runs in the child process that EXPECT_DEATH starts, and
// this process goes on to the next row.
TEST_F(KilnFlowReplicationDeathTest, RecordsThatDoNotMatchTheGeneratedIndicesStop)
{
	for (const FReplicationCase& Case : ReplicationCases)
	{
		UClass* Class = ClassOf(Case.Class);
		TArray<FRepRecord> Mismatched = Class->ClassReps;
		// Only the class's own slot is replaced, in a copy of the list. For the node, slot 0 then
		// names bIsNodeAsync instead of bIsTickingEnabledReplicated, while the length stays right.
		Mismatched[Case.Index] = FRepRecord{Class->FindPropertyByName(Case.Other), 0};
		EXPECT_DEATH(Class->GetDefaultObject()->ValidateGeneratedRepEnums(Mismatched),
			std::string("UHT Generated Rep Indices do not match runtime populated Rep Indices for properties in U") + Case.Class);
	}
}

// Checks the declared properties first and then a new instance, so a wrong flag and a wrong
// default are reported apart.
TEST_F(KilnFlowReplicationTest, ReplicatedNodeTracksControllersInTransientSets)
{
	UClass* Node = ClassOf("KilnReplicatedFlowNode");
	ExpectOwnProperties(Node, {
		{"OwningActor", "TWeakObjectPtr<AActor>", PrivateInstanceOnly, "KilnReplicatedFlowNode", true},
		{"ReplicatedActors", "TSet<APlayerController*>", PrivateInstanceOnly, "KilnReplicatedFlowNode", true},
		{"PendingReplicatedActors", "TSet<FPendingReplicatedActor>", PrivateInstanceOnly, "KilnReplicatedFlowNode", true},
		{"bIsTickingEnabledReplicated", "bool", CPF_Edit | CPF_BlueprintVisible | CPF_Net | CPF_NativeAccessSpecifierPrivate, "KilnReplicatedFlowNode", true},
	});
	// A native bool fills a whole byte rather than one bit of a bitfield, which is what lets
	// ValueOf<bool> read it directly further down.
	EXPECT_TRUE(FindProperty<FBoolProperty>(Node, "bIsTickingEnabledReplicated")->IsNativeBool());
	EXPECT_EQ(CastField<FStructProperty>(FindProperty<FSetProperty>(Node, "PendingReplicatedActors")->ElementProp)->Struct,
		StructOf("PendingReplicatedActor"));

	UKilnReplicatedFlowNode* Fresh = NewReplicatedNode();
	// All bits set is the id of an object that has not been given one. After 42 is stored through
	// the UObject base, reading it back through the node type shows that both reach the same
	// field.
	EXPECT_EQ(Fresh->GetNetPushId(), ~uint64(0));
	EXPECT_EQ(Fresh->GetNetPushIdDynamic(), ~uint64(0));
	static_cast<UObject*>(Fresh)->SetNetPushIdDynamic(42);
	EXPECT_EQ(Fresh->GetNetPushId(), 42u) << "the node keeps its own push id";
	EXPECT_TRUE(ValueOf<bool>(Fresh, "bIsNodeAsync"));
	// The inherited switch starts on while the replicated one starts off, so neither default may
	// be derived from the other.
	EXPECT_TRUE(ValueOf<bool>(Fresh, "bIsTickingEnabled"));
	EXPECT_FALSE(ValueOf<bool>(Fresh, "bIsTickingEnabledReplicated"));
	// Read as the untyped weak pointer, because the property is found by name; ValueOf first
	// checks that the sizes agree.
	EXPECT_EQ(ValueOf<FWeakObjectPtr>(Fresh, "OwningActor").Get(), nullptr);
	EXPECT_EQ(ValueOf<FScriptSet>(Fresh, "ReplicatedActors").Num(), 0);
	EXPECT_EQ(ValueOf<FScriptSet>(Fresh, "PendingReplicatedActors").Num(), 0);
}

// Covers the flags and parameters of the node's functions and then their number.
TEST_F(KilnFlowReplicationTest, ReplicatedNodeDeclaresItsServerCallAndAuthorityOnlyFunctions)
{
	UClass* Node = ClassOf("KilnReplicatedFlowNode");
	const FExpectedParam Controller{"Actor", "APlayerController*", InParam};
	const FExpectedFunction Functions[] = {
		{"IsReplicationReadyOnAllPlayerController", AuthorityOnly | FUNC_BlueprintPure | FUNC_Const, {{"ReturnValue", "bool", ReturnParam}}},
		{"OnRep_IsTickingEnabledReplicated", FUNC_Final | FUNC_Native | FUNC_Private | FUNC_BlueprintCallable, {}},
		{"OnReplicationStarted", AuthorityOnlyEvent, {Controller}},
		{"OnReplicationStarted_Internal", FUNC_Event | FUNC_Native | FUNC_Net | FUNC_NetServer | FUNC_NetReliable | FUNC_Private | FUNC_BlueprintCallable,
			{Controller}},
		{"OnReplicationStartedOnAllPlayerController", AuthorityOnlyEvent, {}},
		{"StartReplicationOnActor", AuthorityOnly, {{"RegisterActor", "APlayerController*", InParam}}},
		{"StartReplicationOnExistingPlayerControllers", AuthorityOnly, {}},
		{"StopReplicating", AuthorityOnly, {}},
		{"StopReplicatingOnActor", AuthorityOnly, {{"UnregisterActor", "APlayerController*", InParam}}},
	};
	for (const FExpectedFunction& Function : Functions) ExpectFunction(Node, Function);
	// The loop only proves that the nine listed functions exist. Comparing the counts catches a
	// tenth that was added without a row.
	EXPECT_EQ(FunctionNames(Node).Num(), int32(UE_ARRAY_COUNT(Functions)));
	EXPECT_EQ(Node->FindFunctionByName("OnReplicationStarted_Internal")->RPCId, 0) << "no explicit remote-call id";
}

// A node is a plain object that leaves routing to the engine's defaults: wherever
// it lives, even under a client's actor, its calls run where they are made.
TEST_F(KilnFlowReplicationTest, ANodeRunsItsServerCallAndAuthorityOnlyFunctionsItself)
{
	AActor* ClientActor = static_cast<AActor*>(NewObject<UObject>(nullptr, Find<UClass>("/Script/Engine.Actor")));
	// These are the roles an actor has on a client: simulated here, with authority at the other
	// end. On such an actor a server function would not simply be local, which is what makes the
	// result for the node below meaningful.
	ClientActor->SetRoles(ROLE_SimulatedProxy, ROLE_Authority);
	UKilnReplicatedFlowNode* Node = NewReplicatedNode(ClientActor);
	for (const char* Name : {"OnReplicationStarted_Internal", "StartReplicationOnActor", "StopReplicating", "IsReplicationReadyOnAllPlayerController"})
	{
		UFunction* Function = Node->FindFunctionChecked(Name);
		EXPECT_EQ(Node->GetFunctionCallspace(Function, nullptr), int32(FunctionCallspace::Local)) << Name;
		FParameterRecord Record(Function);
		// False means that nothing was handed to the network, so the caller has to run the
		// function itself.
		EXPECT_FALSE(Node->CallRemoteFunction(Function, Record.Get(), nullptr)) << Name << " is never sent";
	}
	// The failure reason is global state. Clearing it first keeps a reason left by earlier code
	// from being taken for one of this call.
	RPC_ResetLastFailedReason();
	FParameterRecord Call(Node->FindFunctionChecked("OnReplicationStarted_Internal"));
	Call.Param<UObject*>("Actor") = NewObject<UObject>(nullptr, Find<UClass>("/Script/Engine.PlayerController"));
	Call.Call(Node);
	EXPECT_EQ(RPC_GetLastFailedReason(), nullptr) << "the call has no validation to fail";
}

// Runs the same calls twice on one node, first with empty sets and then with one controller in
// each, so both an unwanted addition and an unwanted removal would show.
TEST_F(KilnFlowReplicationTest, ReplicationQueriesAndCommandsLeaveTheControllerSetsAlone)
{
	UKilnReplicatedFlowNode* Node = NewReplicatedNode();
	UObject* Controller = NewObject<UObject>(nullptr, Find<UClass>("/Script/Engine.PlayerController"));
	const FSetProperty* Ready = FindProperty<FSetProperty>(Node->GetClass(), "ReplicatedActors");
	const FSetProperty* Pending = FindProperty<FSetProperty>(Node->GetClass(), "PendingReplicatedActors");
	for (const bool bFilled : {false, true})
	{
		SCOPED_TRACE(bFilled ? "filled sets" : "empty sets");
		if (bFilled)
		{
			// AddElement takes the address of an element. The element is itself a pointer, hence
			// the address of Controller and not Controller.
			FScriptSetHelper(Ready, Ready->ContainerPtrToValuePtr<void>(Node)).AddElement(&Controller);
			FStructValue Entry(StructOf("PendingReplicatedActor"));
			*FindProperty<FObjectProperty>(StructOf("PendingReplicatedActor"), "Actor")->ContainerPtrToValuePtr<UObject*>(Entry.Get()) = Controller;
			FScriptSetHelper(Pending, Pending->ContainerPtrToValuePtr<void>(Node)).AddElement(Entry.Get());
		}
		ExpectPlaceholderResult(Node, "IsReplicationReadyOnAllPlayerController");
		for (const char* Command : {"StartReplicationOnActor", "StopReplicatingOnActor"})
		{
			// The two commands name their parameter differently, RegisterActor and
			// UnregisterActor. Taking the first child property serves both without a name.
			FParameterRecord Record(Node->FindFunctionChecked(Command));
			*Record.GetFunction()->ChildProperties->ContainerPtrToValuePtr<UObject*>(Record.Get()) = Controller;
			Record.Call(Node);
		}
		CallWithDefaults(Node, "StartReplicationOnExistingPlayerControllers");
		CallWithDefaults(Node, "StopReplicating");
		// The expected counts are 0 in the first round and 1 in the second, for both sets.
		EXPECT_EQ(ValueOf<FScriptSet>(Node, "ReplicatedActors").Num(), bFilled ? 1 : 0);
		EXPECT_EQ(ValueOf<FScriptSet>(Node, "PendingReplicatedActors").Num(), bFilled ? 1 : 0);
	}
}

// Raises both events on a node without bodies and on one with them. Only the second may add to the
// records, hence one controller and a count of 1 at the end.
TEST_F(KilnFlowReplicationTest, ReplicationEventsRunTheirScriptBodiesOnly)
{
	UClass* Script = MakeScriptClass("KilnReplicatedFlowNode");
	TArray<UObject*> Started;
	int32 AllStarted = 0;
	// The controller is the first and only parameter, so it lies at the start of the parameter
	// memory and can be read without looking up an offset.
	ASSERT_TRUE(AddScriptFunction(Script, "OnReplicationStarted", [&](UObject*, void* Parms) { Started.Add(*static_cast<UObject**>(Parms)); }));
	ASSERT_TRUE(AddScriptFunction(Script, "OnReplicationStartedOnAllPlayerController", [&](UObject*, void*) { ++AllStarted; }));
	UObject* Controller = NewObject<UObject>(nullptr, Find<UClass>("/Script/Engine.PlayerController"));
	// NewReplicatedNode makes a script class of its own, so the bodies added to Script above do
	// not reach the first node.
	for (UObject* Node : {static_cast<UObject*>(NewReplicatedNode()), NewObject<UObject>(nullptr, Script)})
	{
		FParameterRecord Record(Node->FindFunctionChecked("OnReplicationStarted"));
		Record.Param<UObject*>("Actor") = Controller;
		Record.Call(Node);
		CallWithDefaults(Node, "OnReplicationStartedOnAllPlayerController");
	}
	EXPECT_EQ(Started, TArray<UObject*>{Controller});
	EXPECT_EQ(AllStarted, 1);
}

TEST_F(KilnFlowReplicationTest, ReplicatorIsASpawnableComponentThatDoesNotReplicateByDefault)
{
	UClass* Replicator = ClassOf("KilnFlowNodeReplicator");
	ExpectExportedBlueprintClass(Replicator, "/Script/Engine.ActorComponent");
	EXPECT_TRUE(Replicator->HasAnyClassFlags(CLASS_DefaultToInstanced));
	EXPECT_FALSE(Replicator->HasAnyClassFlags(CLASS_EditInlineNew));
	EXPECT_TRUE(Replicator->HasMetaData("BlueprintSpawnableComponent"));
	// Children lists a class's own functions, while its properties are in ChildProperties.
	EXPECT_EQ(Replicator->Children, nullptr) << "no functions";
	ExpectOwnProperties(Replicator, {{"ReplicatedNodeArr", "FReplicatedNodeArray", PrivateInstanceOnly | CPF_Net, "KilnFlowNodeReplicator", true}});

	// The active state is compared with the engine's default component and not with a literal, so
	// the test demands only that the replicator leaves it alone.
	const UActorComponent* Base = static_cast<const UActorComponent*>(Find<UClass>("/Script/Engine.ActorComponent")->GetDefaultObject());
	UActorComponent* Component = static_cast<UActorComponent*>(NewObject<UObject>(nullptr, Replicator));
	EXPECT_FALSE(Component->GetIsReplicated());
	EXPECT_EQ(Component->IsActive(), Base->IsActive());

	UScriptStruct* Array = StructOf("ReplicatedNodeArray");
	// This gives the address of the array structure inside the component. The inner properties
	// have offsets relative to that structure, so they are applied to Value and not to Component.
	const void* Value = FindProperty(Replicator, "ReplicatedNodeArr")->ContainerPtrToValuePtr<void>(Component);
	EXPECT_EQ(FindProperty<FArrayProperty>(Array, "ReplicatedNodes")->ContainerPtrToValuePtr<FScriptArray>(Value)->Num(), 0);
	EXPECT_EQ(*FindProperty<FObjectProperty>(Array, "OwningComp")->ContainerPtrToValuePtr<UObject*>(Value), nullptr);
	// INDEX_NONE is -1. A structure that was merely zeroed would hold 0 here, so this shows that
	// the base's constructor ran.
	EXPECT_EQ(static_cast<const FFastArraySerializer*>(Value)->CachedNumItems, INDEX_NONE) << "the fast array's own state is set up";
}

// Checks bases, then properties, then default values. The instancing and replication flags are
// checked separately from the property tables.
TEST_F(KilnFlowReplicationTest, StructuresDeclareTheNodeArrayItsItemsAndTheBufferedCalls)
{
	ExpectBlueprintStruct(StructOf("ReplicatedNodeItem"), Find<UScriptStruct>("/Script/NetCore.FastArraySerializerItem"));
	ExpectBlueprintStruct(StructOf("ReplicatedNodeArray"), Find<UScriptStruct>("/Script/NetCore.FastArraySerializer"));
	ExpectBlueprintStruct(StructOf("BufferedRPCCall"));
	ExpectBlueprintStruct(StructOf("PendingReplicatedActor"));

	ExpectOwnProperties(StructOf("ReplicatedNodeItem"), {
		{"ReplicatedNode", "UKilnReplicatedFlowNode*", CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPublic, "ReplicatedNodeItem"},
		{"bReplicationSetup", "bool", PublicInstanceOnly, "ReplicatedNodeItem"},
	});
	EXPECT_TRUE(FindProperty(StructOf("ReplicatedNodeItem"), "ReplicatedNode")->HasAllPropertyFlags(CPF_InstancedReference));
	// CPF_RepSkip is what NotReplicated leaves on a structure member; without it the flag would
	// travel with the item.
	EXPECT_TRUE(FindProperty(StructOf("ReplicatedNodeItem"), "bReplicationSetup")->HasAllPropertyFlags(CPF_RepSkip));
	ExpectOwnProperties(StructOf("ReplicatedNodeArray"), {
		{"ReplicatedNodes", "TArray<FReplicatedNodeItem>", CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPrivate, "ReplicatedNodeArray", true},
		{"OwningComp", "UActorComponent*", PrivateInstanceOnly, "ReplicatedNodeArray", true},
	});
	EXPECT_TRUE(FindProperty(StructOf("ReplicatedNodeArray"), "OwningComp")->HasAllPropertyFlags(CPF_InstancedReference));
	ExpectOwnProperties(StructOf("BufferedRPCCall"), {{"FunctionName", "FName", PublicInstanceOnly, "BufferedRPCCall"}});
	ExpectOwnProperties(StructOf("PendingReplicatedActor"), {
		{"Actor", "APlayerController*", PublicInstanceOnly, "PendingReplicatedActor"},
		{"BufferedCalls", "TArray<FBufferedRPCCall>", PublicInstanceOnly, "PendingReplicatedActor"},
	});

	FStructValue Call(StructOf("BufferedRPCCall"));
	// FunctionName is the only property that BufferedRPCCall declares, so the structure's memory
	// can be read as an FName.
	EXPECT_TRUE(Call.As<FName>()->IsNone());
	FStructValue Pending(StructOf("PendingReplicatedActor"));
	EXPECT_EQ(*FindProperty<FObjectProperty>(StructOf("PendingReplicatedActor"), "Actor")->ContainerPtrToValuePtr<UObject*>(Pending.Get()), nullptr);
	EXPECT_EQ(FindProperty<FArrayProperty>(StructOf("PendingReplicatedActor"), "BufferedCalls")->ContainerPtrToValuePtr<FScriptArray>(Pending.Get())->Num(), 0);
}

// Follows an item through construction, a copy to another item and a copy onto itself, because the
// fast-array base treats the last two differently.
TEST_F(KilnFlowReplicationTest, CopiedItemsKeepTheirNodeButStartFreshBookkeeping)
{
	UScriptStruct* ItemStruct = StructOf("ReplicatedNodeItem");
	FStructValue Fresh(ItemStruct);
	const FReplicatedNodeItem& New = *Fresh.As<FReplicatedNodeItem>();
	EXPECT_EQ(New.ReplicationID, INDEX_NONE);
	EXPECT_EQ(New.ReplicationKey, INDEX_NONE);
	EXPECT_EQ(New.MostRecentArrayReplicationKey, INDEX_NONE);
	EXPECT_EQ(New.ReplicatedNode, nullptr);
	EXPECT_FALSE(New.bReplicationSetup);

	UKilnReplicatedFlowNode* Node = NewReplicatedNode();
	FStructValue Source(ItemStruct);
	FReplicatedNodeItem& Placed = *Source.As<FReplicatedNodeItem>();
	Placed.ReplicatedNode = Node;
	Placed.bReplicationSetup = true;
	// Three different numbers, none of them INDEX_NONE, so a value that slipped through the copy
	// could be told from a reset one and traced to its field.
	Placed.ReplicationID = 3;
	Placed.ReplicationKey = 4;
	Placed.MostRecentArrayReplicationKey = 5;

	FStructValue Target(ItemStruct);
	ItemStruct->CopyScriptStruct(Target.Get(), Source.Get());
	const FReplicatedNodeItem& Copy = *Target.As<FReplicatedNodeItem>();
	EXPECT_EQ(Copy.ReplicatedNode, Node);
	// The flag is copied even though it is not replicated: that specifier concerns the network,
	// not assignment. Only the ids and keys of the base start again, as the new item has no place
	// in an array yet.
	EXPECT_TRUE(Copy.bReplicationSetup);
	EXPECT_EQ(Copy.ReplicationID, INDEX_NONE);
	EXPECT_EQ(Copy.ReplicationKey, INDEX_NONE);
	EXPECT_EQ(Copy.MostRecentArrayReplicationKey, INDEX_NONE);

	// The base resets its ids only when source and target differ. Without that distinction a
	// self-assignment would make the array treat the item as new.
	ItemStruct->CopyScriptStruct(Source.Get(), Source.Get());
	EXPECT_EQ(Placed.ReplicationID, 3) << "an item assigned to itself keeps its place";
	EXPECT_EQ(Placed.ReplicatedNode, Node);
}

// Other modules link against these symbols, so the test looks at the built library and not at
// reflection. Each row pairs the mangled name with its readable form.
TEST_F(KilnFlowReplicationTest, ExportsTheStructureConstructionAndTheFastArrayHook)
{
	ExpectExports("KilnFlow", {
		{"_ZN19FReplicatedNodeItemC1Ev", "FReplicatedNodeItem::FReplicatedNodeItem()"},
		{"_ZN19FReplicatedNodeItem12StaticStructEv", "FReplicatedNodeItem::StaticStruct()"},
		{"_ZN20FReplicatedNodeArrayC1Ev", "FReplicatedNodeArray::FReplicatedNodeArray()"},
		{"_ZN20FReplicatedNodeArray12StaticStructEv", "FReplicatedNodeArray::StaticStruct()"},
		{"_ZN20FReplicatedNodeArray45GetFastArrayCreateReplicationFragmentFunctionEv",
			"FReplicatedNodeArray::GetFastArrayCreateReplicationFragmentFunction()"},
		{"_ZN16FBufferedRPCCallC1Ev", "FBufferedRPCCall::FBufferedRPCCall()"},
		{"_ZN16FBufferedRPCCall12StaticStructEv", "FBufferedRPCCall::StaticStruct()"},
		{"_ZN23FPendingReplicatedActorC1Ev", "FPendingReplicatedActor::FPendingReplicatedActor()"},
		{"_ZN23FPendingReplicatedActor12StaticStructEv", "FPendingReplicatedActor::StaticStruct()"},
		{"_ZN13UKilnFlowNodeC1Ev", "UKilnFlowNode::UKilnFlowNode()"},
		{"_ZN13UKilnFlowNodeC1ER13FVTableHelper", "UKilnFlowNode::UKilnFlowNode(FVTableHelper&)"},
		{"_ZN13UKilnFlowNode21GetPrivateStaticClassEv", "UKilnFlowNode::GetPrivateStaticClass()"},
		{"_ZN23UKilnReplicatedFlowNode44OnReplicationStarted_Internal_ImplementationEP17APlayerController",
			"UKilnReplicatedFlowNode::OnReplicationStarted_Internal_Implementation(APlayerController*)"},
	});

	// The array replicates member by member, so its hook makes no fragment.
	const FString Library = FModuleManager::GetLibraryFileName("KilnFlow");
	// RTLD_NOLOAD returns a handle only if the library is already in the process, so the hook
	// called is that of the running module. The dlclose at the end gives back the reference taken
	// here.
	void* Handle = dlopen(*Library, RTLD_LAZY | RTLD_NOLOAD);
	ASSERT_TRUE(Handle);
	using FHook = UE::Net::CreateAndRegisterReplicationFragmentFunction (*)();
	FHook Hook = reinterpret_cast<FHook>(dlsym(Handle, "_ZN20FReplicatedNodeArray45GetFastArrayCreateReplicationFragmentFunctionEv"));
	ASSERT_TRUE(Hook);
	// Null tells the engine that there is no special fragment to create for this array.
	EXPECT_EQ(Hook(), nullptr);
	dlclose(Handle);
}
