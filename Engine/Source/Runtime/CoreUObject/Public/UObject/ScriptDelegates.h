#pragma once

#include "UObject/WeakObjectPtr.h"

// A dynamic single-cast delegate: an object and the name of its function to call.
struct COREUOBJECT_API FScriptDelegate
{
	void BindUFunction(UObject* InObject, FName InFunctionName) { Object = InObject; FunctionName = InFunctionName; }
	void Unbind() { Object.Reset(); FunctionName = FName(); }
	bool IsBound() const { return !FunctionName.IsNone() && Object.Get() != nullptr; }
	UObject* GetUObject() const { return Object.Get(); }
	FName GetFunctionName() const { return FunctionName; }
	// Calls the bound function with the parameter record Parms; false when unbound.
	bool ProcessDelegate(void* Parms) const;
	bool operator==(const FScriptDelegate& Other) const { return Object == Other.Object && FunctionName == Other.FunctionName; }

private:
	FWeakObjectPtr Object;
	FName FunctionName;
};

// A dynamic multicast delegate: the list of bound delegates, called in order.
struct COREUOBJECT_API FMulticastScriptDelegate
{
	void Add(const FScriptDelegate& Delegate) { InvocationList.AddUnique(Delegate); }
	void Remove(const FScriptDelegate& Delegate) { InvocationList.Remove(Delegate); }
	void Clear() { InvocationList.Empty(); }
	bool IsBound() const;
	// Calls every binding whose object is alive, skipping the others.
	void ProcessMulticastDelegate(void* Parms) const;
	int32 NumBindings() const { return InvocationList.Num(); }
	bool operator==(const FMulticastScriptDelegate& Other) const { return InvocationList == Other.InvocationList; }

	TArray<FScriptDelegate> InvocationList;
};
