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
		explicit FParameterRecord(UFunction* InFunction) : Function(InFunction)
		{
			Memory = static_cast<uint8*>(FMemory::MallocZeroed(SIZE_T(Function->ParmsSize) + 1));
			for (TFieldIterator<FProperty> It(Function); It; ++It) It->InitializeValue(It->ContainerPtrToValuePtr<void>(Memory));
		}
		~FParameterRecord()
		{
			for (TFieldIterator<FProperty> It(Function); It; ++It) It->DestroyValue(It->ContainerPtrToValuePtr<void>(Memory));
			FMemory::Free(Memory);
		}
		FParameterRecord(const FParameterRecord&) = delete;
		FParameterRecord& operator=(const FParameterRecord&) = delete;

		// The parameter Name, or the result as "ReturnValue", as its C++ type.
		template <typename T>
		T& Param(const char* Name) const
		{
			FProperty* Property = Function->FindPropertyByName(Name);
			checkf(Property && Property->ElementSize == int32(sizeof(T)), "%s has no parameter %s of %d bytes", *Function->GetName(), Name, int(sizeof(T)));
			return *Property->ContainerPtrToValuePtr<T>(Memory);
		}

		// Calls the function on Object the way a Blueprint does; static functions run on the class default object.
		void Call(UObject* Object) { Object->ProcessEvent(Function, Memory); }
		void CallOnDefaultObject() { Call(Function->GetOwnerClass()->GetDefaultObject()); }

		UFunction* GetFunction() const { return Function; }
		void* Get() const { return Memory; }

	private:
		UFunction* Function;
		uint8* Memory;
	};

	// Hands Add a default value of Property, built and destroyed around the call.
	template <typename AddType>
	bool AddDefaultEntry(const FProperty* Property, AddType&& Add)
	{
		void* Value = FMemory::MallocZeroed(SIZE_T(Property->ElementSize));
		Property->InitializeValue(Value);
		Add(Value);
		Property->DestroyValue(Value);
		FMemory::Free(Value);
		return true;
	}

	// Sets Address, a value of Property, to something that no default value equals, so that a
	// call that leaves it alone shows. Returns false for kinds it has no such value for.
	inline bool SetNonDefault(const FProperty* Property, void* Address, UObject* AnyObject)
	{
		if (const FEnumProperty* Enum = CastField<FEnumProperty>(Property)) Property = Enum->GetUnderlyingProperty();
		if (CastField<FFloatProperty>(Property)) *static_cast<float*>(Address) = 7.5f;
		else if (CastField<FDoubleProperty>(Property)) *static_cast<double*>(Address) = 7.5;
		else if (const FNumericProperty* Numeric = CastField<FNumericProperty>(Property)) Numeric->SetIntPropertyValue(Address, 7);
		else if (const FBoolProperty* Bool = CastField<FBoolProperty>(Property)) Bool->SetPropertyValue(Address, true);
		else if (CastField<FStrProperty>(Property)) *static_cast<FString*>(Address) = TEXT("not written");
		else if (CastField<FTextProperty>(Property)) *static_cast<FText*>(Address) = FText::FromString(TEXT("not written"));
		else if (CastField<FNameProperty>(Property)) *static_cast<FName*>(Address) = FName("NotWritten");
		else if (const FArrayProperty* Array = CastField<FArrayProperty>(Property)) FScriptArrayHelper(Array, Address).AddValue();
		else if (const FObjectPropertyBase* Object = CastField<FObjectPropertyBase>(Property)) Object->SetObjectPropertyValue(Address, AnyObject);
		else if (const FStructProperty* Struct = CastField<FStructProperty>(Property))
		{
			// The first member that can hold such a value.
			for (TFieldIterator<FProperty> It(Struct->Struct); It; ++It)
			{
				if (SetNonDefault(*It, It->ContainerPtrToValuePtr<void>(Address), AnyObject)) return true;
			}
			return false;
		}
		else if (const FSetProperty* Set = CastField<FSetProperty>(Property)) return AddDefaultEntry(Set->ElementProp, [&](const void* Element) { FScriptSetHelper(Set, Address).AddElement(Element); });
		else if (const FMapProperty* Map = CastField<FMapProperty>(Property)) return AddDefaultEntry(Map->KeyProp, [&](const void* Key) { FScriptMapHelper(Map, Address).FindOrAdd(Key); });
		else return false;
		return true;
	}

	// Calls Record's function on Object and checks that the result is the default of
	// its type (zero, false, null, empty, or for texts a copy of the shared empty
	// text), also when the record held another value before the call.
	void ExpectDefaultResult(UObject* Object, FParameterRecord& Record);

	// Calls the static or member function Name of Object's class with the inputs Fill
	// sets, and checks that the result is the default of its type.
	template <typename FillType>
	void ExpectPlaceholderResult(UObject* Object, const char* Name, FillType&& Fill)
	{
		SCOPED_TRACE(Name);
		FParameterRecord Record(FunctionOf(Object->GetClass(), Name));
		Fill(Record);
		ExpectDefaultResult(Object, Record);
	}

	inline void ExpectPlaceholderResult(UObject* Object, const char* Name)
	{
		ExpectPlaceholderResult(Object, Name, [](FParameterRecord&) {});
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
	constexpr EPropertyFlags ConstParam = CPF_Parm | CPF_ConstParm;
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
	inline void ExpectFunction(const UClass* Class, const FExpectedFunction& Expected)
	{
		SCOPED_TRACE(Expected.Name);
		const UFunction* Function = Class->FindFunctionByName(Expected.Name, false);
		ASSERT_TRUE(Function) << "no function " << Expected.Name << " in " << *Class->GetName();
		EXPECT_EQ(UE::FunctionFlagNames(Function->FunctionFlags), UE::FunctionFlagNames(Expected.Flags));
		EXPECT_FALSE(Function->HasMetaData("Category"));
		if (Function->HasAnyFunctionFlags(FUNC_Native))
		{
			EXPECT_TRUE(Function->Func && Function->Func == Class->FindNativeFunction(Function->GetFName())) << "not in the class's native function table";
		}
		EXPECT_EQ(int32(Function->NumParms), int32(Expected.Params.size()));
		const FProperty* Param = Function->ChildProperties;
		for (const FExpectedParam& ExpectedParam : Expected.Params)
		{
			ASSERT_TRUE(Param) << "missing parameter " << ExpectedParam.Name;
			EXPECT_EQ(Param->GetFName().View(), ExpectedParam.Name);
			EXPECT_EQ(Param->GetCPPType().View(), ExpectedParam.CppType) << ExpectedParam.Name;
			EXPECT_EQ(UE::PropertyFlagNames(Param->PropertyFlags & DeclaredParamFlags), UE::PropertyFlagNames(ExpectedParam.Flags)) << ExpectedParam.Name;
			Param = static_cast<const FProperty*>(Param->Next);
		}
	}

	// The class's own functions in registration order.
	inline TArray<FString> FunctionNames(const UClass* Class)
	{
		TArray<FString> Names;
		for (const UField* Field = Class->Children; Field; Field = Field->Next) Names.Add(Field->GetName());
		return Names;
	}
}
