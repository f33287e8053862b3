#pragma once

// What the module's tests share: the module loaded as the editor loads it, its
// types by name, and script classes whose bodies count what reaches them.
#include "FunctionTestSupport.h"
#include "TypeTestSupport.h"
#include "UObject/ScriptClass.h"
#include "UObject/ScriptDelegates.h"

namespace KilnFlowTest
{
	using namespace ReflectionTest;

	inline FString PathOf(const char* Name) { return FString("/Script/KilnFlow.") + Name; }
	inline UClass* ClassOf(const char* Name) { return Find<UClass>(PathOf(Name).View()); }
	inline UScriptStruct* StructOf(const char* Name) { return Find<UScriptStruct>(PathOf(Name).View()); }

	// A script class of the native class Name under a fresh name, as content derives one.
	inline UClass* MakeScriptClass(const char* Name)
	{
		static int32 Made = 0;
		const FString ScriptName = FString::Printf("BP_%s%d_C", Name, ++Made);
		return CreateScriptClass(ClassOf(Name), "/Game/KilnFlowTests/Nodes", ScriptName.View());
	}

	inline UObject* NewScriptNode(const char* Name) { return NewObject<UObject>(nullptr, MakeScriptClass(Name)); }

	inline FMulticastScriptDelegate& OutputOf(UObject* Node, const char* Name)
	{
		return *FindProperty<FMulticastDelegateProperty>(Node->GetClass(), Name)->ContainerPtrToValuePtr<FMulticastScriptDelegate>(Node);
	}

	inline void Bind(FMulticastScriptDelegate& Output, UObject* Object, const char* Function)
	{
		FScriptDelegate Binding;
		Binding.BindUFunction(Object, Function);
		Output.AddUnique(Binding);
	}

	template <typename T>
	T& ValueOf(UObject* Object, const char* Name)
	{
		const FProperty* Property = FindProperty(Object->GetClass(), Name);
		checkf(Property && Property->ElementSize == int32(sizeof(T)), "no property %s of %d bytes", Name, int(sizeof(T)));
		return *Property->ContainerPtrToValuePtr<T>(Object);
	}

	// Calls Name on Object through its reflected function with default inputs.
	inline void CallWithDefaults(UObject* Object, const char* Name)
	{
		FParameterRecord Record(Object->FindFunctionChecked(Name));
		Record.Call(Object);
	}
}
