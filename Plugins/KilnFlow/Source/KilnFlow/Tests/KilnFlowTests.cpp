// The flow-node framework: node classes, their outputs, inputs and events, the
// delegate signatures and the node library; the replicated node, the node
// replicator and the structures of its fast array.
#include "Components/ActorComponent.h"
#include "Engine/World.h"
#include "GameFramework/Actor.h"
#include "KilnReplicatedFlowNode.h"
#include "ModuleTest.h"
#include "Net/NetDriverStandIn.h"
#include "ReplicatedNodeItem.h"
#include "UObject/ScriptClass.h"
#include "UObject/ScriptDelegates.h"

using namespace ReflectionTest;

namespace
{
	UClass* ClassOf(const char* Name)
	{
		return Types("KilnFlow").Class(Name);
	}
	UScriptStruct* StructOf(const char* Name)
	{
		return Types("KilnFlow").Struct(Name);
	}

	// A node of a script class of the native class Name, as content derives one.
	UObject* NewScriptNode(const char* Name)
	{
		return NewObject<UObject>(nullptr, MakeScriptClass(ClassOf(Name)));
	}

	// Returns a reference into the node, so a binding added through it lands on the node itself
	// and not on a copy.
	FMulticastScriptDelegate& OutputOf(UObject* Node, const char* Name)
	{
		return ValueOf<FMulticastScriptDelegate>(Node, Name);
	}

	// AddUnique keeps one binding per object and function, so binding the same pair twice would
	// still give one call per broadcast.
	void Bind(FMulticastScriptDelegate& Output, UObject* Object, const char* Function)
	{
		FScriptDelegate Binding;
		Binding.BindUFunction(Object, Function);
		Output.AddUnique(Binding);
	}

	// Calls Name on Object through its reflected function with default inputs.
	void CallWithDefaults(UObject* Object, const char* Name)
	{
		// The checked lookup stops at a misspelt name, so a test cannot pass just because nothing
		// was called.
		FParameterRecord Record(Object->FindFunctionChecked(Name));
		Record.Call(Object);
	}

	// What a node class should look like from outside: its parent by full path and whether it may
	// be instantiated.
	struct FNodeClass
	{
		const char* Name;
		const char* Super;
		bool bAbstract;
	};

	// Drives the class test and the output-order test. The sixteen rows, the function library and
	// the node replicator make up the 18 classes expected of the package.
	const FNodeClass NodeClasses[] = {
		{"KilnFlowNode", "/Script/CoreUObject.Object", true},
		{"KilnTickableFlowNode", "/Script/KilnFlow.KilnFlowNode", true},
		{"KilnReplicatedFlowNode", "/Script/KilnFlow.KilnTickableFlowNode", true},
		{"KilnFlowNode_GetCommandlineParamValue", "/Script/KilnFlow.KilnFlowNode", false},
		{"KilnFlowNode_GetEnvironmentVariable", "/Script/KilnFlow.KilnFlowNode", false},
		{"KilnFlowNode_IterationGate", "/Script/KilnFlow.KilnFlowNode", false},
		{"KilnFlowNode_OverlapsMonitor", "/Script/KilnFlow.KilnFlowNode", false},
		{"KilnFlowNode_PawnObserver", "/Script/KilnFlow.KilnTickableFlowNode", false},
		{"KilnFlowNode_PlayerControllerLoginMonitor", "/Script/KilnFlow.KilnFlowNode", false},
		{"KilnFlowNode_PlayLevelSequence", "/Script/KilnFlow.KilnFlowNode", false},
		{"KilnFlowNode_WaitForInstance", "/Script/KilnFlow.KilnFlowNode", false},
		{"KilnFlowNode_WaitForPlayerState", "/Script/KilnFlow.KilnFlowNode", false},
		{"KilnFlowNode_ExampleA", "/Script/KilnFlow.KilnFlowNode", false},
		{"KilnFlowNode_ExampleB", "/Script/KilnFlow.KilnFlowNode", false},
		{"KilnFlowNode_ExampleC", "/Script/KilnFlow.KilnFlowNode", false},
		{"KilnFlowNode_ExampleD", "/Script/KilnFlow.KilnFlowNode", false},
	};

	// One row per output. Rows of the same node must stay next to each other, since a later test
	// builds its list of nodes by comparing each row only with the last name added.
	struct FOutput
	{
		const char* Node;
		const char* Name;
		const char* Signature;
	};

	// Every output of every node, in declaration order per node.
	const FOutput Outputs[] = {
		{"KilnFlowNode_GetCommandlineParamValue", "Then", "KilnGetCommandlineParamValueDelegate"},
		{"KilnFlowNode_GetEnvironmentVariable", "Then", "KilnGetEnvironmentVariableDelegate"},
		{"KilnFlowNode_IterationGate", "Always", "KilnFlowOutputDelegate"},
		{"KilnFlowNode_IterationGate", "OnGatePassed", "KilnFlowOutputDelegate"},
		{"KilnFlowNode_IterationGate", "OnGateFailed", "KilnFlowOutputDelegate"},
		{"KilnFlowNode_OverlapsMonitor", "Then", "KilnFlowOutputDelegate"},
		{"KilnFlowNode_OverlapsMonitor", "BeginOverlap", "KilnOverlapMonitorDelegate"},
		{"KilnFlowNode_OverlapsMonitor", "EndOverlap", "KilnOverlapMonitorDelegate"},
		{"KilnFlowNode_PawnObserver", "PawnChanged", "PawnObserverDelegate"},
		{"KilnFlowNode_PlayerControllerLoginMonitor", "Then", "KilnFlowOutputDelegate"},
		{"KilnFlowNode_PlayerControllerLoginMonitor", "HasLogin", "KilnFlowPlayerControllerDelegate"},
		{"KilnFlowNode_PlayerControllerLoginMonitor", "HasLogout", "KilnFlowPlayerControllerDelegate"},
		{"KilnFlowNode_PlayLevelSequence", "Then", "KilnFlowOutputDelegate"},
		{"KilnFlowNode_PlayLevelSequence", "Completed", "KilnFlowOutputDelegate"},
		{"KilnFlowNode_WaitForInstance", "Then", "KilnWaitForInstanceDelegate"},
		{"KilnFlowNode_WaitForPlayerState", "Then", "KilnWaitForPlayerStateDelegate"},
		{"KilnFlowNode_ExampleA", "OutputA", "KilnFlowOutputDelegate"},
		{"KilnFlowNode_ExampleB", "OutputA", "KilnFlowOutputDelegate"},
		{"KilnFlowNode_ExampleB", "OutputB", "KilnFlowOutputDelegate"},
		{"KilnFlowNode_ExampleC", "OutputA", "KilnFlowNodeExampleC_OutputDelegate"},
		{"KilnFlowNode_ExampleC", "OutputB", "KilnFlowNodeExampleC_OutputDelegate"},
		{"KilnFlowNode_ExampleD", "OutputA", "KilnFlowNodeExampleD_OutputDelegate"},
	};

	// Delegate signatures are reflected objects too; outputs are matched with them by identity,
	// not by comparing parameter lists.
	UDelegateFunction* SignatureOf(const char* Name)
	{
		return Types("KilnFlow").Delegate(Name);
	}

	// Expected replication layout of one class, used by the passing check and by the fatal one.
	struct FReplicationCase
	{
		const char* Class;
		const char* Property;
		// The position of the class's own record, and so also the length of its base's list: 0 for
		// the node, 2 for the replicator.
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

	// Goes through a script class, because the native node is abstract and cannot be instantiated.
	// Outer lets a test place the node under an actor.
	UKilnReplicatedFlowNode* NewReplicatedNode(UObject* Outer = nullptr)
	{
		return static_cast<UKilnReplicatedFlowNode*>(NewObject<UObject>(Outer, MakeScriptClass(ClassOf("KilnReplicatedFlowNode"))));
	}
}

using KilnFlowNodeTest = TModuleTest<"KilnFlow">;
using KilnFlowReplicationTest = KilnFlowNodeTest;

// Counts the package's types by kind, so a type added or dropped without a change to these tests
// is noticed.
TEST_F(KilnFlowNodeTest, PackageHoldsTheFrameworkTypes)
{
	// The four structures are the array, its item, the pending controller and the buffered call;
	// the eleven signatures are those listed in the signature test further down.
	ExpectGameModule("KilnFlow", {.Classes = 18, .Structures = 4, .Enumerations = 1, .DelegateSignatures = 11});
	// The numbers matter as well as the names: saved or sent enum values may be stored as numbers,
	// so inserting an entry in the middle would shift those after it.
	ExpectEnumerators(Types().Enum("EFlowNodeGateOperator"),
		{{"EqualTo", 0}, {"LessThan", 1}, {"LessThanEqualTo", 2}, {"MoreThan", 3}, {"MoreThanEqualTo", 4}, {"Not", 5}});
	EXPECT_EQ(Types().Enum("EFlowNodeGateOperator")->GetMetaData("BlueprintType"), "true");
}

// Walks the class table once for flags and parents and creates an object of each class in two
// ways, directly and through a script class.
TEST_F(KilnFlowNodeTest, NodesAreInstancedInlineAndOnlyTheBasesAreAbstract)
{
	for (const FNodeClass& Node : NodeClasses)
	{
		SCOPED_TRACE(Node.Name);
		UClass* Class = ClassOf(Node.Name);
		EXPECT_EQ(Class->GetSuperClass()->GetPathName(), Node.Super);
		// EditInlineNew and DefaultToInstanced together let a node be created inside the property
		// that holds it, with each owner getting its own copy.
		EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Native | CLASS_RequiredAPI | CLASS_EditInlineNew | CLASS_DefaultToInstanced));
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_Abstract), Node.bAbstract);
		// The config name is inherited from UObject, so Engine here means that no node class names
		// a config file of its own.
		EXPECT_EQ(Class->ClassConfigName, FName("Engine"));
		EXPECT_EQ(Class->GetMetaData("BlueprintType"), "true");
		EXPECT_EQ(Class->GetMetaData("IsBlueprintBase"), "true");
		// Creation has to agree with the flag: null for the three abstract bases and an object for
		// the others.
		EXPECT_EQ(NewObject<UObject>(nullptr, Class) != nullptr, !Node.bAbstract);
		// Content derives nodes of every class, the abstract bases included.
		ExpectValues(NewScriptNode(Node.Name), {{"bIsNodeAsync", "true"}});
	}
	// The library is no flow node, so it is checked apart from the table, including that it
	// declares no properties.
	ExpectExportedBlueprintClass(ClassOf("KilnFlowFunctionLibrary"), "/Script/Engine.BlueprintFunctionLibrary");
	EXPECT_EQ(ClassOf("KilnFlowFunctionLibrary")->ChildProperties, nullptr);
}

// First checks each output against its row, then rebuilds the list of outputs from each class to
// catch missing, extra or reordered ones.
TEST_F(KilnFlowNodeTest, OutputsAreAssignableDelegatesOfTheirSignatureAndStartUnbound)
{
	for (const FOutput& Output : Outputs)
	{
		SCOPED_TRACE(*(FString(Output.Node) + "." + Output.Name));
		UClass* Class = ClassOf(Output.Node);
		const FMulticastDelegateProperty* Property = FindProperty<FMulticastDelegateProperty>(Class, Output.Name);
		// Compares the signature object itself. A delegate with the same parameters but another
		// name would not pass.
		EXPECT_EQ(Property->SignatureFunction, SignatureOf(Output.Signature));
		// Both sides are reduced to this mask, so flags the engine adds for its own use, such as
		// those about construction or destruction, do not enter the comparison.
		constexpr EPropertyFlags Compared = CPF_BlueprintAssignable | CPF_BlueprintCallable | DeclaredPropertyFlags;
		// Compared as flag names, so a failure shows which flag differs and not two large numbers.
		EXPECT_EQ(UE::PropertyFlagNames(Property->PropertyFlags & Compared),
			UE::PropertyFlagNames((BlueprintAssignable | PublicMember) & Compared));
		EXPECT_EQ(Property->GetMetaData("Category"), Output.Node);
		// Read from the default object, whose values new instances start from; a binding here
		// would be inherited by them.
		EXPECT_EQ(Property->ContainerPtrToValuePtr<FMulticastScriptDelegate>(Class->GetDefaultObject())->NumBindings(), 0);
	}
	// The outputs come first, in the order above; the nodes that only read or report hold nothing else.
	const TArray<FString> OutputsOnly{"KilnFlowNode_GetCommandlineParamValue", "KilnFlowNode_GetEnvironmentVariable",
		"KilnFlowNode_PlayerControllerLoginMonitor", "KilnFlowNode_ExampleA", "KilnFlowNode_ExampleB", "KilnFlowNode_ExampleC",
		"KilnFlowNode_ExampleD"};
	for (const FNodeClass& Node : NodeClasses)
	{
		TArray<FString> Expected;
		// Collects this node's rows in table order. A class without outputs, such as the three
		// bases, gets an empty list.
		for (const FOutput& Output : Outputs)
		{
			if (FString(Output.Node) == Node.Name) Expected.Add(Output.Name);
		}
		TArray<FString> Declared;
		// Stops at the first property that is no delegate. For the iteration gate it collects
		// Always, OnGatePassed and OnGateFailed and ends at DesiredCompletionCount. An output
		// declared after that would be missing from the list and fail the comparison.
		for (const FProperty* Property = ClassOf(Node.Name)->ChildProperties; Property && CastField<FMulticastDelegateProperty>(Property);
			 Property = static_cast<const FProperty*>(Property->Next))
		{
			Declared.Add(Property->GetName());
		}
		EXPECT_EQ(Declared, Expected) << Node.Name;
		if (OutputsOnly.Contains(Node.Name))
		{
			int32 Count = 0;
			// Counts properties of any kind and does not stop early. Equality with the number of
			// outputs therefore proves that nothing else is declared; inherited properties are not
			// in this chain.
			for (const FProperty* Property = ClassOf(Node.Name)->ChildProperties; Property;
				 Property = static_cast<const FProperty*>(Property->Next))
				++Count;
			EXPECT_EQ(Count, Expected.Num()) << Node.Name;
		}
	}
}

// Lists the own properties of the classes that hold state besides outputs, with type, flags,
// category and order.
TEST_F(KilnFlowNodeTest, StateOfTheNodesFollowsTheirOutputs)
{
	ExpectOwnProperties(ClassOf("KilnFlowNode"), {{"bIsNodeAsync", "bool", EditAnywhereBlueprintReadWrite | PublicMember, "KilnFlowNode"}});
	ExpectOwnProperties(ClassOf("KilnTickableFlowNode"),
		{{"bIsTickingEnabled", "bool", EditAnywhereBlueprintReadWrite | ProtectedMember, "KilnTickableFlowNode"}});
	// DesiredCompletionCount is editable but not open to Blueprint, unlike the operator next to
	// it: uint32 is not a type that Blueprint variables support.
	ExpectOwnProperties(ClassOf("KilnFlowNode_IterationGate"),
		{
			{"Always", "FKilnFlowOutputDelegate", BlueprintAssignableDeclared | PublicMember, "KilnFlowNode_IterationGate"},
			{"OnGatePassed", "FKilnFlowOutputDelegate", BlueprintAssignableDeclared | PublicMember, "KilnFlowNode_IterationGate"},
			{"OnGateFailed", "FKilnFlowOutputDelegate", BlueprintAssignableDeclared | PublicMember, "KilnFlowNode_IterationGate"},
			{"DesiredCompletionCount", "uint32", EditAnywhere | PublicMember, "KilnFlowNode_IterationGate"},
			{"GateOperator", "EFlowNodeGateOperator", EditAnywhereBlueprintReadWrite | PublicMember, "KilnFlowNode_IterationGate"},
		});
	// Owner and the trigger list are transient and private, so they describe a running monitor and
	// are not saved with the node.
	ExpectOwnProperties(ClassOf("KilnFlowNode_OverlapsMonitor"),
		{
			{"Then", "FKilnFlowOutputDelegate", BlueprintAssignableDeclared | PublicMember, "KilnFlowNode_OverlapsMonitor"},
			{"BeginOverlap", "FKilnOverlapMonitorDelegate", BlueprintAssignableDeclared | PublicMember, "KilnFlowNode_OverlapsMonitor"},
			{"EndOverlap", "FKilnOverlapMonitorDelegate", BlueprintAssignableDeclared | PublicMember, "KilnFlowNode_OverlapsMonitor"},
			{"Owner", "AActor*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, "KilnFlowNode_OverlapsMonitor", true},
			{"TriggerComponents", "TArray<UShapeComponent*>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				"KilnFlowNode_OverlapsMonitor", true},
		});
	// CurrentPawn is protected and editable anywhere, while the cache, the old pawn and the
	// waiting flag are private and transient. The trailing true marks the private ones that
	// Blueprint may still reach.
	ExpectOwnProperties(ClassOf("KilnFlowNode_PawnObserver"),
		{
			{"PawnChanged", "FPawnObserverDelegate", BlueprintAssignableDeclared | PublicMember, "KilnFlowNode_PawnObserver"},
			{"CurrentPawn", "APawn*", EditAnywhereBlueprintReadWrite | ProtectedMember, "KilnFlowNode_PawnObserver"},
			{"ActorCache", "AActor*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, "KilnFlowNode_PawnObserver", true},
			{"OldPawn", "APawn*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, "KilnFlowNode_PawnObserver", true},
			{"IsWaitingForPawnReady", "bool", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, "KilnFlowNode_PawnObserver",
				true},
		});
	ExpectOwnProperties(ClassOf("KilnFlowNode_PlayLevelSequence"),
		{
			{"Then", "FKilnFlowOutputDelegate", BlueprintAssignableDeclared | PublicMember, "KilnFlowNode_PlayLevelSequence"},
			{"Completed", "FKilnFlowOutputDelegate", BlueprintAssignableDeclared | PublicMember, "KilnFlowNode_PlayLevelSequence"},
			{"LevelSequenceActor", "ALevelSequenceActor*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				"KilnFlowNode_PlayLevelSequence", true},
		});
	ExpectOwnProperties(ClassOf("KilnFlowNode_WaitForInstance"),
		{
			{"Then", "FKilnWaitForInstanceDelegate", BlueprintAssignableDeclared | PublicMember, "KilnFlowNode_WaitForInstance"},
			{"Instance", "UObject*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, "KilnFlowNode_WaitForInstance", true},
		});
	ExpectOwnProperties(ClassOf("KilnFlowNode_WaitForPlayerState"),
		{
			{"Then", "FKilnWaitForPlayerStateDelegate", BlueprintAssignableDeclared | PublicMember, "KilnFlowNode_WaitForPlayerState"},
			{"Requester", "UObject*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, "KilnFlowNode_WaitForPlayerState", true},
		});
	// Native means a whole bool member and not a bit in a shared byte, so tests may read and write
	// it as an ordinary bool.
	EXPECT_TRUE(FindProperty<FBoolProperty>(ClassOf("KilnFlowNode"), "bIsNodeAsync")->IsNativeBool());
	EXPECT_TRUE(FindProperty<FBoolProperty>(ClassOf("KilnTickableFlowNode"), "bIsTickingEnabled")->IsNativeBool());
	EXPECT_TRUE(FindProperty<FBoolProperty>(ClassOf("KilnFlowNode_PawnObserver"), "IsWaitingForPawnReady")->IsNativeBool());
	// The property table gives only the type's name; the path shows that it is the engine module's
	// class.
	EXPECT_EQ(FindProperty<FObjectProperty>(ClassOf("KilnFlowNode_PlayLevelSequence"), "LevelSequenceActor")->PropertyClass->GetPathName(),
		"/Script/LevelSequence.LevelSequenceActor");
	const FArrayProperty* Triggers = FindProperty<FArrayProperty>(ClassOf("KilnFlowNode_OverlapsMonitor"), "TriggerComponents");
	// The flag sits on the element property, because it is the components that are instanced and
	// not the array.
	EXPECT_TRUE(Triggers->Inner->HasAllPropertyFlags(CPF_InstancedReference)) << "elements are instanced";
	EXPECT_EQ(CastField<FObjectProperty>(Triggers->Inner)->PropertyClass->GetPathName(), "/Script/Engine.ShapeComponent");
}

// Values are compared in their text form, so one call can cover bools, enums, pointers and arrays.
TEST_F(KilnFlowNodeTest, NewNodesHoldTheirDeclaredDefaults)
{
	// Two of these three are abstract, hence the script classes. The same switch is checked at
	// three depths, to catch a derived constructor that changes it.
	for (const char* Tickable : {"KilnTickableFlowNode", "KilnFlowNode_PawnObserver", "KilnReplicatedFlowNode"})
	{
		ExpectValues(NewScriptNode(Tickable), {{"bIsTickingEnabled", "true"}});
	}
	// The classes below are concrete, so they are created directly without a script class between.
	const auto New = [](const char* Name) { return NewObject<UObject>(nullptr, ClassOf(Name)); };
	// The operator starts at EqualTo, the enumerator with value 0, and the count at 0 as well.
	ExpectValues(New("KilnFlowNode_IterationGate"), {{"DesiredCompletionCount", "0"}, {"GateOperator", R"("EqualTo")"}});
	ExpectValues(New("KilnFlowNode_PawnObserver"),
		{{"IsWaitingForPawnReady", "false"}, {"CurrentPawn", "null"}, {"ActorCache", "null"}, {"OldPawn", "null"}});
	ExpectValues(New("KilnFlowNode_OverlapsMonitor"), {{"Owner", "null"}, {"TriggerComponents", "[]"}});
	ExpectValues(New("KilnFlowNode_PlayLevelSequence"), {{"LevelSequenceActor", "null"}});
	ExpectValues(New("KilnFlowNode_WaitForInstance"), {{"Instance", "null"}});
	ExpectValues(New("KilnFlowNode_WaitForPlayerState"), {{"Requester", "null"}});
}

// Parameter order matters as much as type: a broadcast passes one block of memory that listeners
// read by position.
TEST_F(KilnFlowNodeTest, SignaturesBelongToThePackageWithTheirParametersInOrder)
{
	// Also holds the two signatures that belong to example nodes, which brings the list to the
	// eleven counted for the package.
	const struct
	{
		const char* Name;
		std::vector<FExpectedParam> Params;
	} Signatures[] = {
		{"KilnFlowOutputDelegate", {}},
		{"KilnFlowSuccessOutputDelegate", {{"Success", "bool", InParam}}},
		{"KilnGetCommandlineParamValueDelegate", {{"OutSucceeded", "bool", InParam}, {"OutValue", "FString", InParam}}},
		{"KilnGetEnvironmentVariableDelegate", {{"OutValue", "FString", InParam}}},
		{"KilnOverlapMonitorDelegate", {{"Actor", "AActor*", InParam}, {"SceneComponent", "USceneComponent*", InParam}}},
		{"PawnObserverDelegate", {{"OldPawn", "APawn*", InParam}, {"NewPawn", "APawn*", InParam}}},
		{"KilnFlowPlayerControllerDelegate", {{"PlayerController", "APlayerController*", InParam}}},
		{"KilnWaitForInstanceDelegate", {{"OutInstance", "UObject*", InParam}}},
		{"KilnWaitForPlayerStateDelegate", {{"OutRequester", "UObject*", InParam}, {"OutPlayerState", "APlayerState*", InParam}}},
		{"KilnFlowNodeExampleC_OutputDelegate", {{"Integer", "int32", InParam}, {"ObjectInstance", "UObject*", InParam}}},
		{"KilnFlowNodeExampleD_OutputDelegate", {{"Configure", "int32", InParam}, {"InputA", "int32", InParam}}},
	};
	for (const auto& Signature : Signatures)
	{
		UDelegateFunction* Function = SignatureOf(Signature.Name);
		// The outer is the package and not a node class, so one signature can serve outputs of
		// several nodes, as KilnFlowOutputDelegate does.
		EXPECT_EQ(Function->GetOuter(), FindPackage("/Script/KilnFlow"));
		EXPECT_EQ(
			UE::FunctionFlagNames(Function->FunctionFlags), UE::FunctionFlagNames(FUNC_Public | FUNC_Delegate | FUNC_MulticastDelegate))
			<< Signature.Name;
		// A multicast delegate can have many listeners, so there is no single result to give back.
		EXPECT_EQ(Function->GetReturnProperty(), nullptr);
		ExpectParams(Function, Signature.Params);
	}
}

// A broadcast hands its record to every live binding whose parameters match the
// signature; the nodes' own events serve as Blueprint listeners here.
TEST_F(KilnFlowNodeTest, BroadcastsReachEveryBindingOfAMatchingListener)
{
	// The listener is a replicated node because that class offers events of both shapes needed
	// here: one without parameters and one taking a controller.
	UClass* ListenerClass = MakeScriptClass(ClassOf("KilnReplicatedFlowNode"));
	int32 Constructs = 0;
	TArray<UObject*> Started;
	// Captured by reference: both instances below share the counter, so it shows the total number
	// of calls.
	ASSERT_TRUE(AddScriptFunction(ListenerClass, "OnConstruct_Internal", [&](UObject*, void*) { ++Constructs; }));
	ASSERT_TRUE(AddScriptFunction(
		ListenerClass, "OnReplicationStarted", [&](UObject*, void* Parms) { Started.Add(*static_cast<UObject**>(Parms)); }));
	UObject* First = NewObject<UObject>(nullptr, ListenerClass);
	UObject* Second = NewObject<UObject>(nullptr, ListenerClass);

	UObject* Gate = NewObject<UObject>(nullptr, ClassOf("KilnFlowNode_IterationGate"));
	FMulticastScriptDelegate& Always = OutputOf(Gate, "Always");
	const UFunction* Plain = SignatureOf("KilnFlowOutputDelegate");
	// Null is enough for the parameters, since this signature has none to read.
	Always.ProcessMulticastDelegate(nullptr, Plain);
	EXPECT_EQ(Constructs, 0) << "nothing bound, nothing runs";
	Bind(Always, First, "OnConstruct_Internal");
	Bind(Always, Second, "OnConstruct_Internal");
	Always.ProcessMulticastDelegate(nullptr, Plain);
	// One call for each bound object. The earlier broadcast with nothing bound added none.
	EXPECT_EQ(Constructs, 2);

	UObject* Monitor = NewObject<UObject>(nullptr, ClassOf("KilnFlowNode_PlayerControllerLoginMonitor"));
	UObject* Controller = NewObject<UObject>(nullptr, Types("Engine").Class("PlayerController"));
	FMulticastScriptDelegate& HasLogin = OutputOf(Monitor, "HasLogin");
	Bind(HasLogin, First, "OnReplicationStarted");
	Bind(HasLogin, Second, "OnConstruct_Internal"); // parameters differ: not called
	// The record is laid out from the signature, so filling a parameter by name puts it where the
	// listener will look for it.
	FParameterRecord Login(SignatureOf("KilnFlowPlayerControllerDelegate"));
	Login.Param<UObject*>("PlayerController") = Controller;
	HasLogin.ProcessMulticastDelegate(Login.Get(), Login.GetFunction());
	// Only First was bound with a matching event, so the controller arrives once. The count below
	// stays at 2, because Second's mismatched binding is skipped and does not stop the broadcast.
	EXPECT_EQ(Started, TArray<UObject*>{Controller});
	EXPECT_EQ(Constructs, 2);
}

// Covers commands, engine callbacks and implementable events alike; a row names the node and the
// full expected function.
TEST_F(KilnFlowNodeTest, InputsTakeTheirParametersInDeclaredOrder)
{
	const FExpectedParam Actor{"Actor", "AActor*", InParam};
	// Watch the order in the pawn observer's two callbacks: the controller one takes the old pawn
	// first, the player-state one the new pawn first. OnBeginOverlap spells out its flags because
	// it is not callable from Blueprint and has a reference parameter, which adds
	// FUNC_HasOutParms.
	const struct
	{
		const char* Node;
		FExpectedFunction Function;
	} Inputs[] = {
		{"KilnFlowNode_GetCommandlineParamValue", {"Get", BlueprintCallable | FUNC_Public, {{"ParamName", "FString", InParam}}}},
		{"KilnFlowNode_GetEnvironmentVariable",
			{"Get", BlueprintCallable | FUNC_Public, {{"EnvironmentVariableName", "FString", InParam}}}},
		{"KilnFlowNode_IterationGate", {"Increment", BlueprintCallable | FUNC_Public, {}}},
		{"KilnFlowNode_OverlapsMonitor",
			{"StartMonitoring", BlueprintCallable | FUNC_Public,
				{{"InOwner", "AActor*", InParam}, {"TriggerComponentTag", "FName", InParam},
					{"bMonitorOnlyOnAuthority", "bool", InParam}}}},
		{"KilnFlowNode_OverlapsMonitor", {"StopMonitoring", BlueprintCallable | FUNC_Public, {{"bTriggerEndOverlap", "bool", InParam}}}},
		{"KilnFlowNode_OverlapsMonitor",
			{"OnBeginOverlap", FUNC_Final | FUNC_Native | FUNC_Private | FUNC_HasOutParms,
				{{"OverlappedComp", "UPrimitiveComponent*", InParam}, {"OtherActor", "AActor*", InParam},
					{"OtherComp", "UPrimitiveComponent*", InParam}, {"OtherBodyIndex", "int32", InParam}, {"bFromSweep", "bool", InParam},
					{"SweepResult", "FHitResult", ConstRefParam}}}},
		{"KilnFlowNode_OverlapsMonitor",
			{"OnEndOverlap", BlueprintCallable | FUNC_Private,
				{{"OverlappedComponent", "UPrimitiveComponent*", InParam}, {"OtherActor", "AActor*", InParam},
					{"OtherComp", "UPrimitiveComponent*", InParam}, {"OtherBodyIndex", "int32", InParam}}}},
		{"KilnFlowNode_PawnObserver", {"Start", BlueprintCallable | FUNC_Public, {Actor}}},
		{"KilnFlowNode_PawnObserver", {"Stop", BlueprintCallable | FUNC_Public, {}}},
		{"KilnFlowNode_PawnObserver",
			{"OnPawnChanged_PlayerController", BlueprintCallable | FUNC_Private,
				{{"InOldPawn", "APawn*", InParam}, {"InNewPawn", "APawn*", InParam}}}},
		{"KilnFlowNode_PawnObserver",
			{"OnPawnChanged_PlayerState", BlueprintCallable | FUNC_Private,
				{{"InPlayerState", "APlayerState*", InParam}, {"InNewPawn", "APawn*", InParam}, {"InOldPawn", "APawn*", InParam}}}},
		{"KilnFlowNode_PawnObserver",
			{"BP_ValidatePawn", BlueprintCallableImplementableEvent | FUNC_BlueprintPure | FUNC_Const | FUNC_Protected,
				{{"ReturnValue", "bool", ReturnParam}}}},
		{"KilnFlowNode_PlayerControllerLoginMonitor", {"Enable", BlueprintCallable | FUNC_Public, {}}},
		{"KilnFlowNode_PlayLevelSequence",
			{"PlaySequence", BlueprintCallable | FUNC_Public,
				{{"InLevelSequenceActor", "ALevelSequenceActor*", InParam}, {"InPlayRate", "float", InParam}}}},
		{"KilnFlowNode_PlayLevelSequence", {"OnFinished", BlueprintCallable | FUNC_Private, {}}},
		{"KilnFlowNode_WaitForInstance",
			{"Execute", BlueprintCallable | FUNC_Public, {{"InInstance", "UObject*", InParam}, {"RetryDelay", "float", InParam}}}},
		{"KilnFlowNode_WaitForPlayerState",
			{"Execute", BlueprintCallable | FUNC_Public, {{"InRequester", "UObject*", InParam}, {"RetryDelay", "float", InParam}}}},
		{"KilnFlowNode_ExampleA", {"InputA", BlueprintCallable | FUNC_Public, {}}},
		{"KilnFlowNode_ExampleB", {"InputA", BlueprintCallable | FUNC_Public, {}}},
		{"KilnFlowNode_ExampleB", {"InputB", BlueprintCallable | FUNC_Public, {}}},
		{"KilnFlowNode_ExampleC",
			{"InputA", BlueprintCallable | FUNC_Public, {{"Integer", "int32", InParam}, {"ObjectInstance", "UObject*", InParam}}}},
		{"KilnFlowNode_ExampleC",
			{"InputB", BlueprintCallable | FUNC_Public, {{"Integer", "int32", InParam}, {"ObjectInstance", "UObject*", InParam}}}},
		{"KilnFlowNode_ExampleD", {"Configure", BlueprintCallable | FUNC_Public, {{"Integer", "int32", InParam}}}},
		{"KilnFlowNode_ExampleD", {"InputA", BlueprintCallable | FUNC_Public, {{"Integer", "int32", InParam}}}},
		{"KilnFlowNode", {"OnConstruct_Internal", BlueprintCallableImplementableEvent | FUNC_Public, {}}},
		{"KilnTickableFlowNode", {"SetTicking", BlueprintCallableAuthorityOnly | FUNC_Public, {{"bShouldTick", "bool", InParam}}}},
		{"KilnTickableFlowNode",
			{"ShouldNodeTick_Internal", BlueprintCallableImplementableEvent | FUNC_BlueprintPure | FUNC_Const | FUNC_Protected,
				{{"ReturnValue", "bool", ReturnParam}}}},
	};
	for (const auto& Each : Inputs)
	{
		SCOPED_TRACE(Each.Node);
		ExpectFunction(ClassOf(Each.Node), Each.Function);
	}
	// The row above it can only state the type's name, so the structure is pinned down by path:
	// the hit result has to be the engine's for the callback to fit the overlap delegate.
	EXPECT_EQ(CastField<FStructProperty>(
				  ClassOf("KilnFlowNode_OverlapsMonitor")->FindFunctionByName("OnBeginOverlap")->FindPropertyByName("SweepResult"))
				  ->Struct->GetPathName(),
		"/Script/Engine.HitResult");
}

// Inputs are placeholders: whatever they are given, no output fires and no state changes.
TEST_F(KilnFlowNodeTest, InputsBroadcastNothingAndLeaveTheNodeAsItWas)
{
	// Based on the plain flow node, whose event takes no parameters, so it can hear the plain
	// outputs.
	UClass* ListenerClass = MakeScriptClass(ClassOf("KilnFlowNode"));
	int32 Heard = 0;
	ASSERT_TRUE(AddScriptFunction(ListenerClass, "OnConstruct_Internal", [&](UObject*, void*) { ++Heard; }));
	UObject* Listener = NewObject<UObject>(nullptr, ListenerClass);
	// One object serves as the argument for the object parameters. A player controller is also an
	// actor, which suits the many parameters of that type.
	UObject* AnyActor = NewObject<UObject>(nullptr, Types("Engine").Class("PlayerController"));

	TArray<const char*> Nodes;
	for (const FOutput& Output : Outputs)
	{
		// Adds a node only when it differs from the last one added, which is enough because its
		// rows are adjacent. The iteration gate's three rows thus give one entry.
		if (Nodes.IsEmpty() || FString(Nodes.Last()) != Output.Node) Nodes.Add(Output.Node);
	}
	for (const char* Name : Nodes)
	{
		SCOPED_TRACE(Name);
		UClass* Class = ClassOf(Name);
		UObject* Node = NewObject<UObject>(nullptr, Class);
		// Bound to a listener without parameters: a broadcast of a plain output runs it,
		// one of any other output reports the listener's differing parameters.
		for (const FOutput& Output : Outputs)
		{
			// The outputs must be bound before any input is called, or a broadcast would have no
			// listener to reveal it.
			if (FString(Output.Node) == Name) Bind(OutputOf(Node, Output.Name), Listener, "OnConstruct_Internal");
		}
		// An untouched twin of the same class. Comparing with it spares the test a list of
		// expected values for each node.
		UObject* Before = NewObject<UObject>(nullptr, Class);
		// The capture opens after the setup and closes after the last call, so text printed by the
		// inputs is all that it should hold.
		testing::internal::CaptureStderr();
		// Children holds the class's own functions only, so inherited ones such as SetTicking are
		// not called from here.
		for (const UField* Field = Class->Children; Field; Field = Field->Next)
		{
			UFunction* Function = const_cast<UFunction*>(static_cast<const UFunction*>(Field));
			// Implementable events have no native code and nothing to show in a class without
			// script bodies.
			if (!Function->HasAnyFunctionFlags(FUNC_Native)) continue;
			// Two calls per function: one with default arguments, then one with each parameter set
			// to something else, in case a function returns early on null or zero.
			for (const bool bFilled : {false, true})
			{
				FParameterRecord Record(Function);
				// The condition tests bFilled first, so in the default round the loop ends before
				// it touches a parameter.
				for (TFieldIterator<FProperty> Param(Function); bFilled && Param; ++Param)
				{
					SetNonDefault(*Param, Param->ContainerPtrToValuePtr<void>(Record.Get()), AnyActor);
				}
				Record.Call(Node);
			}
		}
		// The listener takes no parameters, so a broadcast of an output that has some would not
		// run it but would leave a message. Empty text therefore rules out what the counter cannot
		// see.
		EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
		// This iterator also visits inherited properties, so the base's async flag and tick switch
		// are compared too.
		for (TFieldIterator<FProperty> Property(Class); Property; ++Property)
		{
			// Outputs are left out because the test itself bound them on Node and not on Before;
			// they would differ without any input having acted.
			if (CastField<FMulticastDelegateProperty>(*Property)) continue;
			EXPECT_TRUE(Property->Identical(Property->ContainerPtrToValuePtr<void>(Node), Property->ContainerPtrToValuePtr<void>(Before)))
				<< *Property->GetName() << " changed";
		}
	}
	// Counted over all the nodes together, since they share the one listener.
	EXPECT_EQ(Heard, 0);
}

// Asks each question of up to three objects: the native class, a script class without a body and
// one whose body answers true.
TEST_F(KilnFlowNodeTest, ImplementableEventsAnswerFalseUnlessTheirClassGivesABody)
{
	const struct
	{
		const char* Node;
		const char* Event;
	} Cases[] = {{"KilnFlowNode_PawnObserver", "BP_ValidatePawn"}, {"KilnTickableFlowNode", "ShouldNodeTick_Internal"}};
	for (const auto& Case : Cases)
	{
		const char* NodeName = Case.Node;
		const char* Event = Case.Event;
		SCOPED_TRACE(Event);
		UClass* Native = ClassOf(NodeName);
		// Two separate script classes, because a body is added to a class and would otherwise
		// affect both objects.
		UClass* Silent = MakeScriptClass(ClassOf(NodeName));
		UClass* Answering = MakeScriptClass(ClassOf(NodeName));
		// Captures the pointers by value, since the body is kept by the class and may outlive this
		// pass of the loop. It writes the answer at the offset of ReturnValue as the native
		// declaration lays it out.
		ASSERT_TRUE(AddScriptFunction(Answering, Event, [Native, Event](UObject*, void* Parms) {
			*FindProperty<FBoolProperty>(Native->FindFunctionByName(Event), "ReturnValue")->ContainerPtrToValuePtr<bool>(Parms) = true;
		}));
		// A new record is made for each question, so an earlier true cannot be read as the answer
		// to a later one.
		const auto Ask = [Event](UObject* Node) {
			FParameterRecord Record(Node->FindFunctionChecked(Event));
			Record.Call(Node);
			return Record.Param<bool>("ReturnValue");
		};
		// Only the pawn observer can be asked directly; the tickable base is abstract and is
		// reached through script classes alone.
		if (!Native->HasAnyClassFlags(CLASS_Abstract)) { EXPECT_FALSE(Ask(NewObject<UObject>(nullptr, Native))); }
		EXPECT_FALSE(Ask(NewObject<UObject>(nullptr, Silent)));
		EXPECT_TRUE(Ask(NewObject<UObject>(nullptr, Answering)));
	}

	UClass* Constructing = MakeScriptClass(ClassOf("KilnFlowNode_ExampleA"));
	int32 Constructs = 0;
	ASSERT_TRUE(AddScriptFunction(Constructing, "OnConstruct_Internal", [&](UObject*, void*) { ++Constructs; }));
	// This object's class has no body for the event, so the call must pass quietly. The next call
	// runs the body once, which gives the final count of 1.
	CallWithDefaults(NewObject<UObject>(nullptr, ClassOf("KilnFlowNode_ExampleA")), "OnConstruct_Internal");
	CallWithDefaults(NewObject<UObject>(nullptr, Constructing), "OnConstruct_Internal");
	EXPECT_EQ(Constructs, 1);
}

// The pawn observer is used because it inherits SetTicking from the tickable base and can be
// instantiated.
TEST_F(KilnFlowNodeTest, SetTickingLeavesTheSwitchAlone)
{
	UObject* Observer = NewObject<UObject>(nullptr, ClassOf("KilnFlowNode_PawnObserver"));
	// Begins with false, the value opposite to the default, and returns to it after true, so the
	// switch would show a change in either direction.
	for (const bool bShouldTick : {false, true, false})
	{
		FParameterRecord Record(Observer->FindFunctionChecked("SetTicking"));
		Record.Param<bool>("bShouldTick") = bShouldTick;
		Record.Call(Observer);
		ExpectValues(Observer, {{"bIsTickingEnabled", "true"}});
	}
}

// Checks the declarations first, then calls each function with null, with the class's default
// object and with an ordinary instance.
TEST_F(KilnFlowNodeTest, LibraryAnswersNullAndFalseForEveryNode)
{
	UClass* Library = ClassOf("KilnFlowFunctionLibrary");
	const FExpectedParam Node{"NodePtr", "UKilnFlowNode*", ConstParam};
	ExpectFunction(
		Library, {"GetNodeOwningActor", BlueprintPure | FUNC_Static | FUNC_Public, {Node, {"ReturnValue", "AActor*", ReturnParam}}});
	ExpectFunction(Library, {"HasAuthority", BlueprintPure | FUNC_Static | FUNC_Public, {Node, {"ReturnValue", "bool", ReturnParam}}});
	ExpectFunction(Library,
		{"IsFlowNodeCDO", BlueprintCallable | FUNC_Static | FUNC_Public,
			{{"FlowNode", "UKilnFlowNode*", ConstParam}, {"ReturnValue", "bool", ReturnParam}}});
	ExpectFunction(Library,
		{"SpawnFlowNodeFromDefault", BlueprintCallable | FUNC_Static | FUNC_Public,
			{{"Outer", "UObject*", InParam}, {"ClassType", "UClass*", InParam}, {"DefaultTemplate", "UObject*", InParam},
				{"ReturnValue", "UObject*", ReturnParam}}});
	// In reflection a const pointer parameter looks almost like a plain one; the metadata keeps
	// the const of the C++ signature visible.
	for (const auto& [Function, Param] :
		{std::pair{"GetNodeOwningActor", "NodePtr"}, std::pair{"HasAuthority", "NodePtr"}, std::pair{"IsFlowNodeCDO", "FlowNode"}})
	{
		EXPECT_TRUE(Library->FindFunctionByName(Function)->FindPropertyByName(Param)->HasMetaData("NativeConst"))
			<< Function << " takes a const node";
	}

	UClass* Gate = ClassOf("KilnFlowNode_IterationGate");
	UObject* Default = Gate->GetDefaultObject();
	UObject* Instance = NewObject<UObject>(nullptr, Gate);
	// The functions are static, but a reflected call still needs an object to run on, and the
	// default object serves for that.
	UObject* LibraryDefault = Library->GetDefaultObject();
	// The default object is included because it is the argument for which a question about being a
	// default would call for another answer than for the instance.
	for (UObject* NodeArgument : {static_cast<UObject*>(nullptr), Default, Instance})
	{
		SCOPED_TRACE(NodeArgument ? *NodeArgument->GetName() : "null");
		ExpectPlaceholderResult(
			LibraryDefault, "GetNodeOwningActor", [&](FParameterRecord& Call) { Call.Param<UObject*>("NodePtr") = NodeArgument; });
		ExpectPlaceholderResult(
			LibraryDefault, "HasAuthority", [&](FParameterRecord& Call) { Call.Param<UObject*>("NodePtr") = NodeArgument; });
		ExpectPlaceholderResult(
			LibraryDefault, "IsFlowNodeCDO", [&](FParameterRecord& Call) { Call.Param<UObject*>("FlowNode") = NodeArgument; });
		// In the null round the class and the template are both null. In the other two the gate
		// class is passed with a template of that same class.
		ExpectPlaceholderResult(LibraryDefault, "SpawnFlowNodeFromDefault", [&](FParameterRecord& Call) {
			// Naming the instance as outer gives the last check one known place to look for
			// anything created.
			Call.Param<UObject*>("Outer") = Instance;
			Call.Param<UClass*>("ClassType") = NodeArgument ? Gate : nullptr;
			Call.Param<UObject*>("DefaultTemplate") = NodeArgument;
		});
	}
	int32 Spawned = 0;
	// Covers the spawn calls of all three rounds at once, since they used the same outer.
	ForEachObjectWithOuter(Instance, [&](UObject*) { ++Spawned; });
	EXPECT_EQ(Spawned, 0) << "spawning from a template creates nothing";
}

// Checks the layout in the class records, then in the registered lifetime list, and ends with the
// engine's own comparison of the two.
TEST_F(KilnFlowReplicationTest, EachClassReplicatesOneValueAfterItsBasesWithoutConditionOrPush)
{
	for (const FReplicationCase& Case : ReplicationCases)
	{
		SCOPED_TRACE(Case.Class);
		UClass* Class = ClassOf(Case.Class);
		EXPECT_TRUE(Class->HasAnyClassFlags(CLASS_ReplicationDataIsSetUp));
		// An assertion and not an expectation, because the next lines index the list at Case.Index
		// and would read past a shorter one.
		ASSERT_EQ(Class->ClassReps.Num(), Case.Index + 1);
		EXPECT_EQ(Class->FirstOwnedClassRep, Case.Index);
		EXPECT_EQ(Class->ClassReps[Case.Index].Property->GetFName(), FName(Case.Property));
		EXPECT_EQ(Class->GetSuperClass()->ClassReps.Num(), Case.Index) << "the base's own list comes first";

		// The property and its notify function are named together; for the node a change of the
		// switch calls OnRep_IsTickingEnabledReplicated on the receiving side.
		ExpectReplicated(Class, {{Case.Property, Case.NotifyFunction}});
		const TArray<FLifetimeProperty> Lifetime = GetLifetimeReplicatedPropsOf(Class->GetDefaultObject());
		ASSERT_EQ(Lifetime.Num(), Case.Index + 1);
		// Last() is the class's own entry only while the base's are registered first, so the index
		// is compared as well: 2 for the replicator, after 0 and 1 of the component.
		EXPECT_EQ(Lifetime.Last().RepIndex, Case.Index);
		EXPECT_EQ(Lifetime.Last().CreateAndRegisterReplicationFragmentFunction, nullptr);
		// Returns quietly when the generated indices and the run-time list agree; the death test
		// feeds it a list where they do not.
		Class->GetDefaultObject()->ValidateGeneratedRepEnums(Class->ClassReps);
	}
}

using KilnFlowReplicationDeathTest = KilnFlowReplicationTest;

// A mismatch ends the process, since sending with wrong indices would write one property's data
// into another. The statement therefore runs in a child process.
TEST_F(KilnFlowReplicationDeathTest, RecordsThatDoNotMatchTheGeneratedIndicesStop)
{
	for (const FReplicationCase& Case : ReplicationCases)
	{
		UClass* Class = ClassOf(Case.Class);
		TArray<FRepRecord> Mismatched = Class->ClassReps;
		// The length stays the same and one record is swapped. For the replicator, slot 2 gets
		// bIsActive in place of ReplicatedNodeArr, so only a check of the property itself can
		// notice.
		Mismatched[Case.Index] = FRepRecord{Class->FindPropertyByName(Case.Other), 0};
		EXPECT_DEATH(Class->GetDefaultObject()->ValidateGeneratedRepEnums(Mismatched),
			std::string("UHT Generated Rep Indices do not match runtime populated Rep Indices for properties in U") + Case.Class);
	}
}

// The two sets and the owning actor lack the Replicated flag in this table; the tick switch is the
// one row that has it.
TEST_F(KilnFlowReplicationTest, ReplicatedNodeTracksControllersInTransientSets)
{
	UClass* Node = ClassOf("KilnReplicatedFlowNode");
	ExpectOwnProperties(Node,
		{
			{"OwningActor", "TWeakObjectPtr<AActor>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, "KilnReplicatedFlowNode",
				true},
			{"ReplicatedActors", "TSet<APlayerController*>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				"KilnReplicatedFlowNode", true},
			{"PendingReplicatedActors", "TSet<FPendingReplicatedActor>", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember,
				"KilnReplicatedFlowNode", true},
			{"bIsTickingEnabledReplicated", "bool", EditAnywhereBlueprintReadWrite | Replicated | PrivateMember, "KilnReplicatedFlowNode",
				true},
		});
	EXPECT_TRUE(FindProperty<FBoolProperty>(Node, "bIsTickingEnabledReplicated")->IsNativeBool());
	// The type text in the table gives only a name, so the set's element structure is compared by
	// identity here.
	EXPECT_EQ(CastField<FStructProperty>(FindProperty<FSetProperty>(Node, "PendingReplicatedActors")->ElementProp)->Struct,
		StructOf("PendingReplicatedActor"));

	UKilnReplicatedFlowNode* Fresh = NewReplicatedNode();
	// Without an id assigned, both the direct and the virtual getter report all bits set. Storing
	// 42 through the base class and reading it through the node shows that the override writes the
	// node's own member.
	EXPECT_EQ(Fresh->GetNetPushId(), ~uint64(0));
	EXPECT_EQ(Fresh->GetNetPushIdDynamic(), ~uint64(0));
	static_cast<UObject*>(Fresh)->SetNetPushIdDynamic(42);
	EXPECT_EQ(Fresh->GetNetPushId(), 42u) << "the node keeps its own push id";
	// Both switches appear side by side: the inherited one starts true and the replicated one
	// false, so a new node's two values disagree until something sets them.
	ExpectValues(Fresh,
		{
			{"bIsNodeAsync", "true"},
			{"bIsTickingEnabled", "true"},
			{"bIsTickingEnabledReplicated", "false"},
			{"OwningActor", "null"},
			{"ReplicatedActors", "[]"},
			{"PendingReplicatedActors", "[]"},
		});
}

// The table fixes who may call what: the commands and queries need authority, the server call is
// reliable, and the notify function is an ordinary private one.
TEST_F(KilnFlowReplicationTest, ReplicatedNodeDeclaresItsServerCallAndAuthorityOnlyFunctions)
{
	UClass* Node = ClassOf("KilnReplicatedFlowNode");
	const FExpectedParam Controller{"Actor", "APlayerController*", InParam};
	const FExpectedFunction Functions[] = {
		{"IsReplicationReadyOnAllPlayerController", BlueprintPure | FUNC_BlueprintAuthorityOnly | FUNC_Const | FUNC_Public,
			{{"ReturnValue", "bool", ReturnParam}}},
		{"OnRep_IsTickingEnabledReplicated", BlueprintCallable | FUNC_Private, {}},
		{"OnReplicationStarted", BlueprintCallableAuthorityOnlyImplementableEvent | FUNC_Protected, {Controller}},
		{"OnReplicationStarted_Internal", BlueprintCallableServerReliable | FUNC_Private, {Controller}},
		{"OnReplicationStartedOnAllPlayerController", BlueprintCallableAuthorityOnlyImplementableEvent | FUNC_Protected, {}},
		{"StartReplicationOnActor", BlueprintCallableAuthorityOnly | FUNC_Public, {{"RegisterActor", "APlayerController*", InParam}}},
		{"StartReplicationOnExistingPlayerControllers", BlueprintCallableAuthorityOnly | FUNC_Public, {}},
		{"StopReplicating", BlueprintCallableAuthorityOnly | FUNC_Public, {}},
		{"StopReplicatingOnActor", BlueprintCallableAuthorityOnly | FUNC_Public, {{"UnregisterActor", "APlayerController*", InParam}}},
	};
	for (const FExpectedFunction& Function : Functions) ExpectFunction(Node, Function);
	// Nine rows against the number of functions the class declares, so a new function has to be
	// added to the table.
	EXPECT_EQ(FunctionNames(Node).Num(), int32(UE_ARRAY_COUNT(Functions)));
	// Zero is the value when the declaration gives no id.
	EXPECT_EQ(Node->FindFunctionByName("OnReplicationStarted_Internal")->RPCId, 0) << "no explicit remote-call id";
}

// A node is a plain object that leaves routing to the engine's defaults: wherever
// it lives, even under a client's actor, its calls run where they are made.
TEST_F(KilnFlowReplicationTest, ANodeRunsItsServerCallAndAuthorityOnlyFunctionsItself)
{
	AActor* ClientActor = static_cast<AActor*>(NewObject<UObject>(nullptr, Types("Engine").Class("Actor")));
	// Makes the outer look like an actor on a client, simulated locally and with authority at the
	// remote end. A node that asked its outer for routing would then not answer Local.
	ClientActor->SetRoles(ROLE_SimulatedProxy, ROLE_Authority);
	UKilnReplicatedFlowNode* Node = NewReplicatedNode(ClientActor);
	for (const char* Name :
		{"OnReplicationStarted_Internal", "StartReplicationOnActor", "StopReplicating", "IsReplicationReadyOnAllPlayerController"})
	{
		UFunction* Function = Node->FindFunctionChecked(Name);
		// Checked for the server call and for authority-only functions alike, as both kinds depend
		// on the call space when they belong to an actor.
		EXPECT_EQ(Node->GetFunctionCallspace(Function, nullptr), int32(FunctionCallspace::Local)) << Name;
		FParameterRecord Record(Function);
		// The return value tells whether the call was sent; false leaves running it to the caller.
		EXPECT_FALSE(Node->CallRemoteFunction(Function, Record.Get(), nullptr)) << Name << " is never sent";
	}
	// The last failure is remembered globally, so it is cleared before the call whose outcome is
	// examined.
	RPC_ResetLastFailedReason();
	FParameterRecord Call(Node->FindFunctionChecked("OnReplicationStarted_Internal"));
	Call.Param<UObject*>("Actor") = NewObject<UObject>(nullptr, Types("Engine").Class("PlayerController"));
	Call.Call(Node);
	EXPECT_EQ(RPC_GetLastFailedReason(), nullptr) << "the call has no validation to fail";
}

// Queries and commands run against empty and then filled sets on the same node, with the sizes
// compared after each round.
TEST_F(KilnFlowReplicationTest, ReplicationQueriesAndCommandsLeaveTheControllerSetsAlone)
{
	UKilnReplicatedFlowNode* Node = NewReplicatedNode();
	UObject* Controller = NewObject<UObject>(nullptr, Types("Engine").Class("PlayerController"));
	// The sets are private, so the test reaches them through their reflected properties.
	const FSetProperty* Ready = FindProperty<FSetProperty>(Node->GetClass(), "ReplicatedActors");
	const FSetProperty* Pending = FindProperty<FSetProperty>(Node->GetClass(), "PendingReplicatedActors");
	for (const bool bFilled : {false, true})
	{
		SCOPED_TRACE(bFilled ? "filled sets" : "empty sets");
		if (bFilled)
		{
			// The helper copies the element it is pointed at. As the elements are pointers, it
			// needs the address of the variable.
			FScriptSetHelper(Ready, Ready->ContainerPtrToValuePtr<void>(Node)).AddElement(&Controller);
			FStructValue Entry(StructOf("PendingReplicatedActor"));
			// Only the controller is filled in; the entry's list of buffered calls stays empty.
			ValueOf<UObject*>(StructOf("PendingReplicatedActor"), Entry.Get(), "Actor") = Controller;
			FScriptSetHelper(Pending, Pending->ContainerPtrToValuePtr<void>(Node)).AddElement(Entry.Get());
		}
		ExpectPlaceholderResult(Node, "IsReplicationReadyOnAllPlayerController");
		for (const char* Command : {"StartReplicationOnActor", "StopReplicatingOnActor"})
		{
			// Addresses the argument as the function's first property, because RegisterActor and
			// UnregisterActor have no name in common.
			FParameterRecord Record(Node->FindFunctionChecked(Command));
			*Record.GetFunction()->ChildProperties->ContainerPtrToValuePtr<UObject*>(Record.Get()) = Controller;
			Record.Call(Node);
		}
		CallWithDefaults(Node, "StartReplicationOnExistingPlayerControllers");
		CallWithDefaults(Node, "StopReplicating");
		// Filling happens once, in the second round, so a command that added or removed a
		// controller would turn 0 or 1 into another number.
		EXPECT_EQ(ValueOf<FScriptSet>(Node, "ReplicatedActors").Num(), bFilled ? 1 : 0);
		EXPECT_EQ(ValueOf<FScriptSet>(Node, "PendingReplicatedActors").Num(), bFilled ? 1 : 0);
	}
}

// Both events are implementable, so what they do depends wholly on the script class of the object
// they are called on.
TEST_F(KilnFlowReplicationTest, ReplicationEventsRunTheirScriptBodiesOnly)
{
	UClass* Script = MakeScriptClass(ClassOf("KilnReplicatedFlowNode"));
	TArray<UObject*> Started;
	int32 AllStarted = 0;
	ASSERT_TRUE(
		AddScriptFunction(Script, "OnReplicationStarted", [&](UObject*, void* Parms) { Started.Add(*static_cast<UObject**>(Parms)); }));
	ASSERT_TRUE(AddScriptFunction(Script, "OnReplicationStartedOnAllPlayerController", [&](UObject*, void*) { ++AllStarted; }));
	UObject* Controller = NewObject<UObject>(nullptr, Types("Engine").Class("PlayerController"));
	// The first node comes from a new script class without bodies, the second from the class that
	// has them.
	for (UObject* Node : {static_cast<UObject*>(NewReplicatedNode()), NewObject<UObject>(nullptr, Script)})
	{
		FParameterRecord Record(Node->FindFunctionChecked("OnReplicationStarted"));
		Record.Param<UObject*>("Actor") = Controller;
		Record.Call(Node);
		CallWithDefaults(Node, "OnReplicationStartedOnAllPlayerController");
	}
	// One entry although two nodes raised the event: the call on the node without a body left no
	// trace.
	EXPECT_EQ(Started, TArray<UObject*>{Controller});
	EXPECT_EQ(AllStarted, 1);
}

// The component must be able to replicate its array, but whether it takes part is left to whoever
// adds it: GetIsReplicated starts false.
TEST_F(KilnFlowReplicationTest, ReplicatorIsASpawnableComponentThatDoesNotReplicateByDefault)
{
	UClass* Replicator = ClassOf("KilnFlowNodeReplicator");
	ExpectExportedBlueprintClass(Replicator, "/Script/Engine.ActorComponent");
	EXPECT_TRUE(Replicator->HasAnyClassFlags(CLASS_DefaultToInstanced));
	// Unlike the nodes, the component is not created inline in a property; it is added to an actor
	// as a spawnable component.
	EXPECT_FALSE(Replicator->HasAnyClassFlags(CLASS_EditInlineNew));
	EXPECT_TRUE(Replicator->HasMetaData("BlueprintSpawnableComponent"));
	EXPECT_EQ(Replicator->Children, nullptr) << "no functions";
	ExpectOwnProperties(Replicator,
		{{"ReplicatedNodeArr", "FReplicatedNodeArray", EditInstanceOnlyBlueprintReadWriteTransient | Replicated | PrivateMember,
			"KilnFlowNodeReplicator", true}});

	// The engine's default component supplies the expected active state, so the test does not hold
	// its own idea of that default.
	const UActorComponent* Base = static_cast<const UActorComponent*>(Types("Engine").Class("ActorComponent")->GetDefaultObject());
	UActorComponent* Component = static_cast<UActorComponent*>(NewObject<UObject>(nullptr, Replicator));
	EXPECT_FALSE(Component->GetIsReplicated());
	EXPECT_EQ(Component->IsActive(), Base->IsActive());

	// The text form nests, so a single line covers the empty node list and the null owner.
	ExpectValues(Component, {{"ReplicatedNodeArr", R"({"ReplicatedNodes":[],"OwningComp":null})"}});
	const void* Value = FindProperty(Replicator, "ReplicatedNodeArr")->ContainerPtrToValuePtr<void>(Component);
	// The text above shows only the two members of the array structure, so the base's state is
	// read through a cast. INDEX_NONE is -1, which zeroed memory would not give.
	EXPECT_EQ(static_cast<const FFastArraySerializer*>(Value)->CachedNumItems, INDEX_NONE) << "the fast array's own state is set up";
}

// For each structure the base comes first, then members and flags, then defaults.
TEST_F(KilnFlowReplicationTest, StructuresDeclareTheNodeArrayItsItemsAndTheBufferedCalls)
{
	ExpectBlueprintStruct(StructOf("ReplicatedNodeItem"), Types("NetCore").Struct("FastArraySerializerItem"));
	ExpectBlueprintStruct(StructOf("ReplicatedNodeArray"), Types("NetCore").Struct("FastArraySerializer"));
	ExpectBlueprintStruct(StructOf("BufferedRPCCall"));
	ExpectBlueprintStruct(StructOf("PendingReplicatedActor"));

	ExpectOwnProperties(StructOf("ReplicatedNodeItem"),
		{
			{"ReplicatedNode", "UKilnReplicatedFlowNode*", EditAnywhereBlueprintReadWrite | PublicMember, "ReplicatedNodeItem"},
			{"bReplicationSetup", "bool", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember, "ReplicatedNodeItem"},
		});
	EXPECT_TRUE(FindProperty(StructOf("ReplicatedNodeItem"), "ReplicatedNode")->HasAllPropertyFlags(CPF_InstancedReference));
	// This is the mark that NotReplicated sets, and the client test below relies on it: the flag
	// stays out of what is sent.
	EXPECT_TRUE(FindProperty(StructOf("ReplicatedNodeItem"), "bReplicationSetup")->HasAllPropertyFlags(CPF_RepSkip));
	ExpectOwnProperties(StructOf("ReplicatedNodeArray"),
		{
			{"ReplicatedNodes", "TArray<FReplicatedNodeItem>", EditAnywhereBlueprintReadWrite | PrivateMember, "ReplicatedNodeArray", true},
			{"OwningComp", "UActorComponent*", EditInstanceOnlyBlueprintReadWriteTransient | PrivateMember, "ReplicatedNodeArray", true},
		});
	EXPECT_TRUE(FindProperty(StructOf("ReplicatedNodeArray"), "OwningComp")->HasAllPropertyFlags(CPF_InstancedReference));
	ExpectOwnProperties(StructOf("BufferedRPCCall"),
		{{"FunctionName", "FName", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember, "BufferedRPCCall"}});
	ExpectOwnProperties(StructOf("PendingReplicatedActor"),
		{
			{"Actor", "APlayerController*", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember, "PendingReplicatedActor"},
			{"BufferedCalls", "TArray<FBufferedRPCCall>", EditInstanceOnlyBlueprintReadWriteTransient | PublicMember,
				"PendingReplicatedActor"},
		});

	// The unset name reads as None and not as an empty text, because it is an FName.
	ExpectDefaults(StructOf("BufferedRPCCall"), {{"FunctionName", R"("None")"}});
	ExpectDefaults(StructOf("PendingReplicatedActor"), {{"Actor", "null"}, {"BufferedCalls", "[]"}});
}

// Assignment has two cases in the fast-array base, another item or the same one, and the test
// takes both after looking at a new item.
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
	// Values 3, 4 and 5 differ from each other and from INDEX_NONE, so each reset below can be
	// seen on its own.
	Placed.ReplicationID = 3;
	Placed.ReplicationKey = 4;
	Placed.MostRecentArrayReplicationKey = 5;

	FStructValue Target(ItemStruct);
	// Copies through the reflected structure, as the engine does with property values; the result
	// has to follow the C++ assignment with its reset.
	ItemStruct->CopyScriptStruct(Target.Get(), Source.Get());
	const FReplicatedNodeItem& Copy = *Target.As<FReplicatedNodeItem>();
	EXPECT_EQ(Copy.ReplicatedNode, Node);
	// Assignment keeps the flag, although replication leaves it out.
	EXPECT_TRUE(Copy.bReplicationSetup);
	// A copy is a new element to the array. Keeping id 3 would give two items the same identity.
	EXPECT_EQ(Copy.ReplicationID, INDEX_NONE);
	EXPECT_EQ(Copy.ReplicationKey, INDEX_NONE);
	EXPECT_EQ(Copy.MostRecentArrayReplicationKey, INDEX_NONE);

	// Source and target are the same memory, and the base then leaves its ids alone: id 3
	// survives.
	ItemStruct->CopyScriptStruct(Source.Get(), Source.Get());
	EXPECT_EQ(Placed.ReplicationID, 3) << "an item assigned to itself keeps its place";
	EXPECT_EQ(Placed.ReplicatedNode, Node);
}

// A replicator sends its items without what each side keeps for itself: the setup
// flag and the fast-array bookkeeping stay as the client has them.
TEST_F(KilnFlowReplicationTest, ItemsReachClientsWithoutTheirLocalBookkeeping)
{
	// Holds a server world and one client, so the items really pass from one side to the other.
	FNetDriverStandIn Net;
	FNetConnectionStandIn& Client = Net.AddClient();
	AActor* Actor = Net.GetServerWorld()->SpawnActor<AActor>();
	Actor->SetReplicates(true);
	UClass* ReplicatorClass = ClassOf("KilnFlowNodeReplicator");
	UActorComponent* Replicator = static_cast<UActorComponent*>(NewObject<UObject>(Actor, ReplicatorClass, "Replicator"));
	// Set on the component as well as on the actor: the actor carries its components over the
	// network, but only those that are replicated themselves.
	Replicator->SetIsReplicated(true);
	FArrayProperty* Nodes = FindProperty<FArrayProperty>(StructOf("ReplicatedNodeArray"), "ReplicatedNodes");
	// Goes from the component to the array structure and from there to the node list. It is called
	// anew for each access, so a pointer is not kept across a change in the array's size.
	const auto Items = [ReplicatorClass, Nodes](UObject* Component) {
		return FScriptArrayHelper(Nodes,
			Nodes->ContainerPtrToValuePtr<void>(
				FindProperty(ReplicatorClass, "ReplicatedNodeArr")->ContainerPtrToValuePtr<void>(Component)));
	};
	const auto Item = [&Items](UObject* Component, int32 Index) {
		return reinterpret_cast<FReplicatedNodeItem*>(Items(Component).GetRawPtr(Index));
	};
	Items(Replicator).AddValue();
	Item(Replicator, 0)->bReplicationSetup = true;
	// Server values the client must not receive: a set flag and id 0, which differs from the
	// INDEX_NONE a new item starts with.
	Item(Replicator, 0)->ReplicationID = 0;
	Net.Tick();
	UObject* ClientReplicator = Client.GetClientObject(Replicator);
	ASSERT_TRUE(ClientReplicator);
	ASSERT_EQ(Items(ClientReplicator).Num(), 1);
	EXPECT_FALSE(Item(ClientReplicator, 0)->bReplicationSetup);
	// The client made its own item, so it has the constructor's value and not the server's 0.
	EXPECT_EQ(Item(ClientReplicator, 0)->ReplicationID, INDEX_NONE);

	Item(ClientReplicator, 0)->bReplicationSetup = true;
	// The client now gets values of its own, true and 7, while the server's flag for the same item
	// is turned off. Any overwriting in the second round would show.
	Item(ClientReplicator, 0)->ReplicationID = 7;
	Item(Replicator, 0)->bReplicationSetup = false;
	// AddValue runs first, as an argument, and returns index 1; only then does Item look up the
	// address, in the array that has already grown. The new item also gives the second tick
	// something to send.
	Item(Replicator, Items(Replicator).AddValue())->bReplicationSetup = true;
	Net.Tick();
	ASSERT_EQ(Items(ClientReplicator).Num(), 2);
	// Growing the client's array from one item to two keeps the first in place with its local
	// values, here the flag and the id 7.
	EXPECT_TRUE(Item(ClientReplicator, 0)->bReplicationSetup) << "the client's own";
	EXPECT_EQ(Item(ClientReplicator, 0)->ReplicationID, 7);
	// The second item is new on the client, so it starts with the flag off even though the
	// server's is on.
	EXPECT_FALSE(Item(ClientReplicator, 1)->bReplicationSetup);
}

// Checks what the built module offers to others: constructors, the StaticStruct functions, the
// fast-array hook and the body of the server call.
TEST_F(KilnFlowReplicationTest, ExportsTheStructureConstructionAndTheFastArrayHook)
{
	ExpectExports("KilnFlow",
		{
			"FReplicatedNodeItem::FReplicatedNodeItem()",
			"FReplicatedNodeItem::StaticStruct()",
			"FReplicatedNodeArray::FReplicatedNodeArray()",
			"FReplicatedNodeArray::StaticStruct()",
			"FReplicatedNodeArray::GetFastArrayCreateReplicationFragmentFunction()",
			"FBufferedRPCCall::FBufferedRPCCall()",
			"FBufferedRPCCall::StaticStruct()",
			"FPendingReplicatedActor::FPendingReplicatedActor()",
			"FPendingReplicatedActor::StaticStruct()",
			"UKilnFlowNode::UKilnFlowNode()",
			"UKilnFlowNode::UKilnFlowNode(FVTableHelper&)",
			"UKilnFlowNode::GetPrivateStaticClass()",
			"UKilnReplicatedFlowNode::OnReplicationStarted_Internal_Implementation(APlayerController*)",
		});

	// The array replicates member by member, so its hook makes no fragment.
	using FHook = UE::Net::CreateAndRegisterReplicationFragmentFunction (*)();
	// The exported name carries no type, so the address is cast to the hook's signature; it takes
	// no arguments and returns a function pointer.
	const FHook Hook =
		reinterpret_cast<FHook>(ExportedSymbol("KilnFlow", "FReplicatedNodeArray::GetFastArrayCreateReplicationFragmentFunction()"));
	// Has to stop the test on failure, as the next line calls through the pointer.
	ASSERT_TRUE(Hook);
	EXPECT_EQ(Hook(), nullptr);
}
