/*
 * Hands a thunk its parameters one at a time from the record in Locals. Each step advances the
 * chain, so a thunk must read them in the order declared.
 */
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
	// Without a record the chain still advances, but Result is left untouched.
	MostRecentPropertyAddress = Locals ? Property->ContainerPtrToValuePtr<uint8>(Locals) : nullptr;
	if (Result && MostRecentPropertyAddress) Property->CopyCompleteValue(Result, MostRecentPropertyAddress);
}
