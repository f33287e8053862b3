#pragma once

// Calls through reflected functions as Blueprints make them: a parameter record
// laid out by the function's parameters, handed to ProcessEvent. The record
// needs no C++ declaration of the function, so tests never link the module.
#include "ReflectionTestSupport.h"
#include "UObject/Class.h"
#include <vector>

namespace ReflectionTest
{
	// One call's parameters and result, each built and destroyed through its property.
	class FParameterRecord
	{
	public:
		explicit FParameterRecord(UFunction* InFunction);
		~FParameterRecord();
		FParameterRecord(const FParameterRecord&) = delete;
		FParameterRecord& operator=(const FParameterRecord&) = delete;

		// The parameter Name, or the result as "ReturnValue", as its C++ type;
		// throws unless the function has such a parameter of T's size.
		template <typename T>
		T& Param(const char* Name) const
		{
			return *static_cast<T*>(ParamAddress(Name, int32(sizeof(T))));
		}

		// Calls the function on Object the way a Blueprint does; static functions run on the class default object.
		void Call(UObject* Object) { Object->ProcessEvent(Function, Memory); }
		void CallOnDefaultObject() { Call(Function->GetOwnerClass()->GetDefaultObject()); }

		UFunction* GetFunction() const { return Function; }
		void* Get() const { return Memory; }

	private:
		void* ParamAddress(const char* Name, int32 Size) const;

		UFunction* Function;
		uint8* Memory;
	};

	// Sets Address, a value of Property, to something that no default value equals, so that a
	// call that leaves it alone shows. Returns false for kinds it has no such value for.
	bool SetNonDefault(const FProperty* Property, void* Address, UObject* AnyObject);

	// Sets every property of Object, its bases' included, as SetNonDefault does (object
	// references to Object itself): a function that answers a field's value then shows it.
	void SetNonDefaultValues(UObject* Object);

	// Where the reflected function Name of Object runs when called there: local, remote or both.
	int32 CallspaceOf(UObject* Object, const char* Name);

	// Calls Record's function on Object and checks that the result is the default of
	// its type (zero, false, null, empty, or for texts a copy of the shared empty
	// text), also when the record held another value before the call.
	void ExpectDefaultResult(UObject* Object, FParameterRecord& Record, std::source_location Caller = std::source_location::current());

	// Calls the static or member function Name of Object's class with the inputs Fill
	// sets, and checks that the result is the default of its type.
	template <typename FillType>
	void ExpectPlaceholderResult(UObject* Object, const char* Name, FillType&& Fill, std::source_location Caller = std::source_location::current())
	{
		const FFailuresAtCaller AtCaller(Caller);
		SCOPED_TRACE(Name);
		FParameterRecord Record(FunctionOf(Object->GetClass(), Name));
		Fill(Record);
		ExpectDefaultResult(Object, Record, Caller);
	}

	inline void ExpectPlaceholderResult(UObject* Object, const char* Name, std::source_location Caller = std::source_location::current())
	{
		ExpectPlaceholderResult(Object, Name, [](FParameterRecord&) {}, Caller);
	}

	// Parameter flags that the declaration decides: passing, constness, result.
	constexpr EPropertyFlags DeclaredParamFlags = CPF_Parm | CPF_OutParm | CPF_ReturnParm | CPF_ConstParm | CPF_ReferenceParm;

	struct FExpectedParam
	{
		const char* Name;
		const char* CppType;
		EPropertyFlags Flags; // among DeclaredParamFlags
	};

	constexpr EPropertyFlags InParam = CPF_Parm;
	// A const value or a pointer to const; a string, name or text taken by const reference is a plain InParam.
	constexpr EPropertyFlags ConstParam = CPF_Parm | CPF_ConstParm;
	// A structure or container taken by const reference: passed by reference, read-only.
	// Its function has out parameters.
	constexpr EPropertyFlags ConstRefParam = CPF_Parm | CPF_ConstParm | CPF_OutParm | CPF_ReferenceParm;
	// A delegate taken by const reference: passed by reference, read-only, never an output.
	constexpr EPropertyFlags ConstRefDelegateParam = CPF_Parm | CPF_ConstParm | CPF_ReferenceParm;
	constexpr EPropertyFlags OutParam = CPF_Parm | CPF_OutParm;
	constexpr EPropertyFlags ReturnParam = CPF_Parm | CPF_OutParm | CPF_ReturnParm;

	struct FExpectedFunction
	{
		const char* Name;
		EFunctionFlags Flags;
		// In declaration order, the result last as "ReturnValue".
		std::vector<FExpectedParam> Params;
	};

	// Checks the function's flags exactly and its parameters in order, that it
	// carries no category, and that a native one has its entry in the class's table.
	void ExpectFunction(const UClass* Class, const FExpectedFunction& Expected, std::source_location Caller = std::source_location::current());

	// The parameters of a function or delegate signature, exactly these in order.
	void ExpectParams(const UFunction* Function, const std::vector<FExpectedParam>& Params, std::source_location Caller = std::source_location::current());

	// The class's own functions in registration order.
	TArray<FString> FunctionNames(const UClass* Class);

	// The class's own functions: exactly these, in registration order, each checked as ExpectFunction does.
	void ExpectFunctions(const UClass* Class, const std::vector<FExpectedFunction>& Functions, std::source_location Caller = std::source_location::current());
}
