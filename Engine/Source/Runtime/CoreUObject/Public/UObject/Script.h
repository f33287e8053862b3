#pragma once

#include "UObject/UnrealType.h"

// The frame of one call through the reflected function: the function, the
// object it runs on and the parameter record. A thunk reads the parameters in
// declaration order; inputs are copied out, references and out parameters are
// reached in place.
struct COREUOBJECT_API FFrame
{
	FFrame(UObject* InObject, UFunction* InNode, void* InLocals);

	UFunction* Node;
	UObject* Object;
	uint8* Locals;
	// The next parameter to read.
	FProperty* PropertyChainForCompiledIn;
	// Where the last parameter read lives in the record.
	uint8* MostRecentPropertyAddress = nullptr;
	FProperty* MostRecentProperty = nullptr;

	// Copies the next parameter into Result, or only points at it when Result is null.
	void StepCompiledIn(void* Result);
	// Points at the next parameter; for references and out parameters.
	template <typename T>
	T& StepCompiledInRef(void* TemporaryBuffer)
	{
		StepCompiledIn(nullptr);
		return MostRecentPropertyAddress ? *reinterpret_cast<T*>(MostRecentPropertyAddress) : *static_cast<T*>(TemporaryBuffer);
	}
	// Called by a thunk once it has read every parameter.
	void Finish()
	{
		checkf(PropertyChainForCompiledIn == nullptr || !PropertyChainForCompiledIn->HasAnyPropertyFlags(CPF_Parm) ||
				PropertyChainForCompiledIn->HasAnyPropertyFlags(CPF_ReturnParm),
			"A thunk read fewer parameters than its function declares");
	}
};

#define P_THIS_OBJECT (Context)
#define P_THIS_CAST(ClassType) static_cast<ClassType*>(P_THIS_OBJECT)
#define P_THIS P_THIS_CAST(ThisClass)
#define P_FINISH Stack.Finish();
#define P_NATIVE_BEGIN
#define P_NATIVE_END
// Reads the next parameter by value into a default-constructed local.
#define P_GET_VALUE(Type, ParamName) \
	Type ParamName{}; \
	Stack.StepCompiledIn(&ParamName);
// Reaches the next parameter in place (references and out parameters).
#define P_GET_REF(Type, ParamName) \
	Type ParamName##Temp{}; \
	Type& ParamName = Stack.StepCompiledInRef<Type>(&ParamName##Temp);
// A map's type holds a comma, which one macro argument cannot; these take key and value apart.
#define P_GET_TMAP(KeyType, ValueType, ParamName) \
	TMap<KeyType, ValueType> ParamName{}; \
	Stack.StepCompiledIn(&ParamName);
#define P_GET_TMAP_REF(KeyType, ValueType, ParamName) \
	TMap<KeyType, ValueType> ParamName##Temp{}; \
	TMap<KeyType, ValueType>& ParamName = Stack.StepCompiledInRef<TMap<KeyType, ValueType>>(&ParamName##Temp);
