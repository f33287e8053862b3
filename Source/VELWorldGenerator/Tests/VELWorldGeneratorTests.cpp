/*
 * Checks the module from outside, through reflection: what it registers, how a new node behaves
 * when its functions are called, and which symbols its library exports. The node class is
 * abstract, so the fixture derives a script class from it and the behaviour test runs on an
 * instance of that. Functions are called by name through parameter records, and outputs are
 * reached as multicast delegates by property name. The node's base class and delegate signature
 * are looked up in the KilnFlow module, which ties the two modules' reflection data together.
 */
#include "ModuleTest.h"
#include "UObject/ScriptClass.h"
#include "UObject/ScriptDelegates.h"

using namespace ReflectionTest;

class VELWorldGeneratorTest : public TModuleTest<"VELWorldGenerator">
{
protected:
	static UClass* Node() { return Types().Class("VELWorldGeneratorFlowNode"); }

	// A node of a script class, as content derives one from the abstract class.
	static UObject* NewNode() { return NewObject<UObject>(nullptr, MakeScriptClass(Node())); }

	// Returns a reference into the object, so a binding added or a broadcast made through it acts
	// on the node's own delegate, not on a copy.
	static FMulticastScriptDelegate& OutputOf(UObject* Object, const char* Name) { return ValueOf<FMulticastScriptDelegate>(Object, Name); }
};

TEST_F(VELWorldGeneratorTest, RegistersOneAbstractNodeOnTheFlowFrameworksOwnTypes)
{
	ExpectGameModule("VELWorldGenerator", {.Classes = 1});
	UClass* Class = Node();
	EXPECT_EQ(Class->GetSuperClass(), Types("KilnFlow").Class("KilnFlowNode")) << "the flow module's very class object";
	EXPECT_TRUE(
		Class->HasAllClassFlags(CLASS_Abstract | CLASS_Native | CLASS_RequiredAPI | CLASS_EditInlineNew | CLASS_DefaultToInstanced));
	EXPECT_EQ(Class->ClassConfigName, FName("Engine"));
	EXPECT_EQ(Class->GetMetaData("BlueprintType"), "true");
	EXPECT_EQ(Class->GetMetaData("IsBlueprintBase"), "true");
	EXPECT_EQ(NewObject<UObject>(nullptr, Class), nullptr) << "abstract";

	ExpectOwnProperties(Class,
		{
			{"Then", "FKilnFlowOutputDelegate", BlueprintAssignableDeclared | PublicMember, "VELWorldGeneratorFlowNode"},
			{"Done", "FKilnFlowOutputDelegate", BlueprintAssignableDeclared | PublicMember, "VELWorldGeneratorFlowNode"},
		});
	// The signature is compared by pointer as well: both outputs must share the one delegate
	// declared in KilnFlow, and a lookalike with the same parameters would fail.
	const UFunction* Signature = Types("KilnFlow").Delegate("KilnFlowOutputDelegate");
	for (const char* Output : {"Then", "Done"})
	{
		const FMulticastDelegateProperty* Property = FindProperty<FMulticastDelegateProperty>(Class, Output);
		EXPECT_EQ(Property->SignatureFunction, Signature) << Output;
		EXPECT_TRUE(Property->HasAllPropertyFlags(CPF_BlueprintAssignable)) << Output;
	}
}

TEST_F(VELWorldGeneratorTest, FunctionsAreCallableInputsWithTheirLowerCaseParameter)
{
	const FExpectedParam Controller{"inPlayerController", "APlayerController*", InParam};
	ExpectFunction(Node(), {"GenerateWorld", BlueprintCallable | FUNC_Public, {}});
	ExpectFunction(Node(), {"IsGenerationCompleted", BlueprintCallable | FUNC_Public, {{"ReturnValue", "bool", ReturnParam}}});
	ExpectFunction(Node(), {"RegisterPlayerController", BlueprintCallable | FUNC_Public, {Controller}});
	ExpectFunction(Node(), {"UnregisterPlayerController", BlueprintCallable | FUNC_Public, {Controller}});
	// The count closes the list. A fifth reflected function would pass the four checks above and
	// fail only here.
	EXPECT_EQ(FunctionNames(Node()).Num(), 4);
}

TEST_F(VELWorldGeneratorTest, ANewNodeIsAsyncUnboundAndNeverCompletes)
{
	UObject* Generator = NewNode();
	ExpectValues(Generator, {{"bIsNodeAsync", "true"}, {"Then", "[]"}, {"Done", "[]"}});
	EXPECT_EQ(OutputOf(Generator, "Then").NumBindings(), 0);
	EXPECT_EQ(OutputOf(Generator, "Done").NumBindings(), 0);

	// The node's inherited event stands in for a Blueprint listening to both outputs.
	UClass* ListenerClass = MakeScriptClass(Types("KilnFlow").Class("KilnFlowNode_ExampleA"));
	// Counts calls from either output. The lambda below captures it by reference, so it must stay
	// in scope for as long as the listener can be called.
	int32 Heard = 0;
	// An assertion rather than an expectation: without this function the bindings would have no
	// target, and a count of zero would prove nothing.
	ASSERT_TRUE(AddScriptFunction(ListenerClass, "OnConstruct_Internal", [&](UObject*, void*) { ++Heard; }));
	UObject* Listener = NewObject<UObject>(nullptr, ListenerClass);
	for (const char* Output : {"Then", "Done"})
	{
		FScriptDelegate Binding;
		Binding.BindUFunction(Listener, "OnConstruct_Internal");
		OutputOf(Generator, Output).AddUnique(Binding);
	}

	FParameterRecord(Generator->FindFunctionChecked("GenerateWorld")).Call(Generator);
	// Asked here and again after the controllers are passed in, so neither generating nor
	// registering may change the answer.
	ExpectPlaceholderResult(Generator, "IsGenerationCompleted");
	UObject* Controller = NewObject<UObject>(nullptr, Types("Engine").Class("PlayerController"));
	// Two arguments times two functions gives four calls, with null covered as well as a real
	// controller. The cast gives both list entries the same type, which the braced list needs.
	for (UObject* Argument : {static_cast<UObject*>(nullptr), Controller})
	{
		for (const char* Name : {"RegisterPlayerController", "UnregisterPlayerController"})
		{
			FParameterRecord Record(Generator->FindFunctionChecked(Name));
			Record.Param<UObject*>("inPlayerController") = Argument;
			Record.Call(Generator);
		}
	}
	ExpectPlaceholderResult(Generator, "IsGenerationCompleted");
	EXPECT_EQ(Heard, 0) << "neither output fired";

	// The outputs do reach the listener once broadcast.
	OutputOf(Generator, "Done")
		.ProcessMulticastDelegate(nullptr, FindProperty<FMulticastDelegateProperty>(Node(), "Done")->SignatureFunction);
	// One binding on Done gives exactly one call. That shows the zero above came from silent
	// outputs and not from a broken binding.
	EXPECT_EQ(Heard, 1);
}

TEST_F(VELWorldGeneratorTest, ExportsTheNodeAndImportsTheFlowNodeBase)
{
	ExpectExports("VELWorldGenerator",
		{
			"UVELWorldGeneratorFlowNode::UVELWorldGeneratorFlowNode()",
			"UVELWorldGeneratorFlowNode::GetPrivateStaticClass()",
			"UVELWorldGeneratorFlowNode::IsGenerationCompleted()",
		});
	// The base's construction comes from the flow library, not a copy of its own.
	ExpectNotExported("VELWorldGenerator", {"UKilnFlowNode::UKilnFlowNode()"});
	// Completes the check above: the constructor must be absent from one library and present in
	// the other.
	ExpectExports("KilnFlow", {"UKilnFlowNode::UKilnFlowNode()"});
}
