#include "UObject/Script.h"
#include "UObject/UObjectGlobals.h"

FFrame::FFrame(UObject* InObject, UFunction* InNode, void* InLocals)
	: Node(InNode), Object(InObject), Locals(static_cast<uint8*>(InLocals)), PropertyChainForCompiledIn(InNode->ChildProperties)
{
}

void FFrame::StepCompiledIn(void* Result)
{
	FProperty* Property = PropertyChainForCompiledIn;
	checkf(Property, "A thunk of %s read more parameters than the function declares", *Node->GetPathName());
	PropertyChainForCompiledIn = static_cast<FProperty*>(Property->Next);
	MostRecentProperty = Property;
	MostRecentPropertyAddress = Locals ? Property->ContainerPtrToValuePtr<uint8>(Locals) : nullptr;
	if (Result && MostRecentPropertyAddress) Property->CopyCompleteValue(Result, MostRecentPropertyAddress);
}

bool FScriptDelegate::ProcessDelegate(void* Parms) const
{
	UObject* Target = Object.Get();
	if (!Target || FunctionName.IsNone()) return false;
	UFunction* Function = Target->FindFunctionChecked(FunctionName);
	Target->ProcessEvent(Function, Parms);
	return true;
}

bool FMulticastScriptDelegate::IsBound() const
{
	for (const FScriptDelegate& Delegate : InvocationList)
	{
		if (Delegate.IsBound()) return true;
	}
	return false;
}

void FMulticastScriptDelegate::ProcessMulticastDelegate(void* Parms) const
{
	// A call may change the bindings; call those bound when the broadcast began.
	const TArray<FScriptDelegate> Bindings = InvocationList;
	for (const FScriptDelegate& Delegate : Bindings) Delegate.ProcessDelegate(Parms);
}
