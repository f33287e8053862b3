/*
 * Supports tests that call reflected functions and check how they are registered. A parameter
 * record owns one block of memory laid out as the function's parameters, which a test fills, calls
 * with and reads the result from. ExpectDefaultResult presets the result to another value, so that
 * a function that writes nothing is told from one that answers the default. The registration
 * checks compare names and their order first, then the details of the members that were found.
 */
#include "FunctionTestSupport.h"
#include "ModuleTest.h"

namespace ReflectionTest
{
	namespace
	{
		// Hands Add a default value of Property, built and destroyed around the call.
		template <typename AddType>
		bool AddDefaultEntry(const FProperty* Property, AddType&& Add)
		{
			void* Value = FMemory::MallocZeroed(SIZE_T(Property->ElementSize));
			Property->InitializeValue(Value);
			// The value lives only until Add returns, so Add must not keep the pointer.
			Add(Value);
			Property->DestroyValue(Value);
			FMemory::Free(Value);
			return true;
		}
	}

	FParameterRecord::FParameterRecord(UFunction* InFunction) : Function(InFunction)
	{
		// The extra byte keeps the request above zero for a function without parameters, whose
		// ParmsSize is 0.
		Memory = static_cast<uint8*>(FMemory::MallocZeroed(SIZE_T(Function->ParmsSize) + 1));
		for (TFieldIterator<FProperty> It(Function); It; ++It) It->InitializeValue(It->ContainerPtrToValuePtr<void>(Memory));
	}

	// Undoes the constructor in reverse: the values are destroyed while their memory still exists,
	// so that strings and arrays release what they own, and then the block is freed.
	FParameterRecord::~FParameterRecord()
	{
		for (TFieldIterator<FProperty> It(Function); It; ++It) It->DestroyValue(It->ContainerPtrToValuePtr<void>(Memory));
		FMemory::Free(Memory);
	}

	void* FParameterRecord::ParamAddress(const char* Name, int32 Size) const
	{
		const FProperty* Property = Function->FindPropertyByName(Name);
		// The size is compared too, so asking for a 4-byte value where the parameter takes 8 fails
		// here instead of reading half of it. The return below relies on LookupFailed not coming
		// back, since Property may be null.
		if (!Property || Property->ElementSize != Size)
		{
			LookupFailed(
				std::string(Function->GetPathName().View()) + " has no parameter " + Name + " of " + std::to_string(Size) + " bytes");
		}
		return Property->ContainerPtrToValuePtr<void>(Memory);
	}

	// Writes a value other than the default to Address, chosen by the kind of property, and tells
	// whether it could. The address must hold an initialized value, as strings and containers are
	// assigned or extended in place. Object references receive AnyObject, which must not be null
	// if they are to differ from their default. Arrays, sets and maps gain one default entry,
	// which is enough to make an empty one differ.
	bool SetNonDefault(const FProperty* Property, void* Address, UObject* AnyObject)
	{
		// An enum is stored as its underlying integer, so the numeric branch writes 7 whether or
		// not an enumerator has that number.
		if (const FEnumProperty* Enum = CastField<FEnumProperty>(Property)) Property = Enum->GetUnderlyingProperty();
		// Float and double are numeric properties as well, so they must be tested before the
		// general numeric branch, which writes integers.
		if (CastField<FFloatProperty>(Property)) *static_cast<float*>(Address) = 7.5f;
		else if (CastField<FDoubleProperty>(Property)) *static_cast<double*>(Address) = 7.5;
		else if (const FNumericProperty* Numeric = CastField<FNumericProperty>(Property)) Numeric->SetIntPropertyValue(Address, 7);
		else if (const FBoolProperty* Bool = CastField<FBoolProperty>(Property)) Bool->SetPropertyValue(Address, true);
		else if (CastField<FStrProperty>(Property)) *static_cast<FString*>(Address) = TEXT("not written");
		else if (CastField<FTextProperty>(Property)) *static_cast<FText*>(Address) = FText::FromString(TEXT("not written"));
		else if (CastField<FNameProperty>(Property)) *static_cast<FName*>(Address) = FName("NotWritten");
		else if (const FArrayProperty* Array = CastField<FArrayProperty>(Property)) FScriptArrayHelper(Array, Address).AddValue();
		else if (const FObjectPropertyBase* Object = CastField<FObjectPropertyBase>(Property))
			Object->SetObjectPropertyValue(Address, AnyObject);
		else if (const FStructProperty* Struct = CastField<FStructProperty>(Property))
		{
			// The first member that can hold such a value.
			for (TFieldIterator<FProperty> It(Struct->Struct); It; ++It)
			{
				// One changed member makes the whole struct differ, so the search stops at the
				// first success. A struct with no members, or none of a supported kind, answers
				// false.
				if (SetNonDefault(*It, It->ContainerPtrToValuePtr<void>(Address), AnyObject)) return true;
			}
			return false;
		}
		else if (const FSetProperty* Set = CastField<FSetProperty>(Property))
			return AddDefaultEntry(Set->ElementProp, [&](const void* Element) { FScriptSetHelper(Set, Address).AddElement(Element); });
		else if (const FMapProperty* Map = CastField<FMapProperty>(Property))
			return AddDefaultEntry(Map->KeyProp, [&](const void* Key) { FScriptMapHelper(Map, Address).FindOrAdd(Key); });
		else return false;
		return true;
	}

	void SetNonDefaultValues(UObject* Object)
	{
		// PropertyLink also chains the inherited properties, so the values of base classes are
		// changed too.
		for (FProperty* Property = Object->GetClass()->PropertyLink; Property; Property = Property->PropertyLinkNext)
		{
			// A fixed-size array is one property with several elements: for int32 X[3], ArrayDim
			// is 3 and each element is written. The object itself serves as the value for
			// references, and kinds that SetNonDefault does not support keep what they had.
			for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
				SetNonDefault(Property, Property->ContainerPtrToValuePtr<void>(Object, Index), Object);
		}
	}

	void ExpectDefaultResult(UObject* Object, FParameterRecord& Record, std::source_location Caller)
	{
		const FFailuresAtCaller AtCaller(Caller);
		UFunction* Function = Record.GetFunction();
		const FProperty* Result = Function->GetReturnProperty();
		ASSERT_TRUE(Result) << Function->GetPathName().View() << " has no result";
		void* ResultAddress = Result->ContainerPtrToValuePtr<void>(Record.Get());
		// A result left alone shows only when it held something else before the call.
		const bool bPreset = SetNonDefault(Result, ResultAddress, Function);
		Record.Call(Object);

		// A second record that is never called with supplies an untouched default to compare
		// against.
		FParameterRecord Defaults(Function);
		const void* Default = Result->ContainerPtrToValuePtr<void>(Defaults.Get());
		EXPECT_TRUE(Result->Identical(ResultAddress, Default))
			<< Function->GetPathName().View() << " answers " << ValueText(Function, Record.Get(), "ReturnValue") << ", not the default "
			<< ValueText(Function, Defaults.Get(), "ReturnValue") << (bPreset ? "" : " (and the result could not be preset)");
		// For a text, equal content is not enough: the result has to be identical to the empty
		// text, not merely another text that reads as empty.
		if (CastField<FTextProperty>(Result))
		{
			EXPECT_TRUE(static_cast<FText*>(ResultAddress)->IdenticalTo(FText::GetEmpty()))
				<< Function->GetPathName().View() << ": not the shared empty text";
		}
	}

	int32 CallspaceOf(UObject* Object, const char* Name)
	{
		// The checked lookup requires that the function exists, so a misspelled name does not come
		// back as an ordinary callspace.
		return Object->GetFunctionCallspace(Object->FindFunctionChecked(FName(Name)), nullptr);
	}

	void ExpectFunction(const UClass* Class, const FExpectedFunction& Expected, std::source_location Caller)
	{
		const FFailuresAtCaller AtCaller(Caller);
		const std::string Member = MemberPath(Class, Expected.Name);
		// The false leaves out superclasses, so a function that is only inherited counts as
		// missing.
		const UFunction* Function = Class->FindFunctionByName(Expected.Name, false);
		ASSERT_TRUE(Function) << "missing function " << Member;
		// The flags are compared as joined names, so that a failure lists them in words and not as
		// two numbers.
		EXPECT_EQ(JoinedNames(UE::FunctionFlagNames(Function->FunctionFlags)), JoinedNames(UE::FunctionFlagNames(Expected.Flags)))
			<< Member << ": function flags";
		EXPECT_FALSE(Function->HasMetaData("Category")) << Member << ": has a category";
		if (Function->HasAnyFunctionFlags(FUNC_Native))
		{
			// The pointer is tested for null first, because a function without one would equal a
			// failed lookup in the native table.
			EXPECT_TRUE(Function->Func && Function->Func == Class->FindNativeFunction(Function->GetFName()))
				<< Member << ": not in the class's native function table";
		}
		ExpectParams(Function, Expected.Params);
	}

	void ExpectParams(const UFunction* Function, const std::vector<FExpectedParam>& Params, std::source_location Caller)
	{
		const FFailuresAtCaller AtCaller(Caller);
		const std::vector<std::string> Registered = OwnPropertyNames(Function);
		// The return value is registered as a property of the function too, so it is counted here
		// and needs a row in Params.
		EXPECT_EQ(size_t(Function->NumParms), Registered.size()) << Function->GetPathName().View() << ": NumParms";
		ExpectMemberNames(Function->GetPathName().View(), "parameter", Registered, RowNames(Params, &FExpectedParam::Name));
		for (const FExpectedParam& Expected : Params)
		{
			const FProperty* Param = FindOwnProperty(Function, Expected.Name);
			// The name check above has already reported a missing parameter, so there is nothing
			// more to say about it.
			if (!Param) continue;
			const std::string Member = MemberPath(Function, Expected.Name);
			EXPECT_EQ(Param->GetCPPType().View(), std::string_view(Expected.CppType)) << Member << ": C++ type";
			// Only the registered flags are masked, which drops those outside DeclaredParamFlags.
			// A flag outside that set in an expected row would therefore never match.
			EXPECT_EQ(JoinedNames(UE::PropertyFlagNames(Param->PropertyFlags & DeclaredParamFlags)),
				JoinedNames(UE::PropertyFlagNames(Expected.Flags)))
				<< Member << ": parameter flags";
		}
	}

	TArray<FString> FunctionNames(const UClass* Class)
	{
		TArray<FString> Names;
		for (const UField* Field = Class->Children; Field; Field = Field->Next) Names.Add(Field->GetName());
		return Names;
	}

	void ExpectFunctions(const UClass* Class, const std::vector<FExpectedFunction>& Functions, std::source_location Caller)
	{
		const FFailuresAtCaller AtCaller(Caller);
		std::vector<std::string> Registered;
		for (const FString& Name : FunctionNames(Class)) Registered.emplace_back(Name.View());
		ExpectMemberNames(Class->GetPathName().View(), "function", Registered, RowNames(Functions, &FExpectedFunction::Name));
		for (const FExpectedFunction& Function : Functions)
		{
			// A function missing from the class was already reported by the name check; calling
			// ExpectFunction for it would report it twice.
			if (Class->FindFunctionByName(Function.Name, false)) ExpectFunction(Class, Function);
		}
	}
}
