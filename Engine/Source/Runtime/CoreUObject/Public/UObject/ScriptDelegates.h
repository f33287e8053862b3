#pragma once

#include "UObject/WeakObjectPtr.h"

// A dynamic single-cast delegate: an object and the name of its function to call.
struct COREUOBJECT_API FScriptDelegate
{
	void BindUFunction(UObject* InObject, FName InFunctionName)
	{
		Object = InObject;
		FunctionName = InFunctionName;
	}
	void Unbind()
	{
		Object.Reset();
		FunctionName = FName();
	}
	bool IsBound() const { return !FunctionName.IsNone() && Object.Get() != nullptr; }
	UObject* GetUObject() const { return Object.Get(); }
	FName GetFunctionName() const { return FunctionName; }
	// Calls the bound function with the parameter record Parms; false when
	// unbound. Given the delegate's Signature, a bound function whose parameters
	// differ from it is reported and not called: its record would not fit.
	bool ProcessDelegate(void* Parms, const UFunction* Signature = nullptr) const;
	bool operator==(const FScriptDelegate& Other) const { return Object == Other.Object && FunctionName == Other.FunctionName; }

private:
	FWeakObjectPtr Object;
	FName FunctionName;
};

// A dynamic multicast delegate: the list of bound delegates, called in order.
struct COREUOBJECT_API FMulticastScriptDelegate
{
	// Adds Delegate unless it is bound already.
	void Add(const FScriptDelegate& Delegate) { InvocationList.AddUnique(Delegate); }
	void AddUnique(const FScriptDelegate& Delegate) { Add(Delegate); }
	void Remove(const FScriptDelegate& Delegate) { InvocationList.Remove(Delegate); }
	void Clear() { InvocationList.Empty(); }
	bool IsBound() const;
	bool Contains(const FScriptDelegate& Delegate) const { return InvocationList.Contains(Delegate); }
	// Calls every binding whose object is alive, skipping the others.
	void ProcessMulticastDelegate(void* Parms, const UFunction* Signature = nullptr) const;
	int32 NumBindings() const { return InvocationList.Num(); }
	bool operator==(const FMulticastScriptDelegate& Other) const { return InvocationList == Other.InvocationList; }

	TArray<FScriptDelegate> InvocationList;
};
