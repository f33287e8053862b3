// Type objects made from their generated tables, on first use.
#include "UObject/CodeGen.h"
#include "UObject/UObjectGlobals.h"
#include "PropertyConstruction.h"
#include "RegistrationMemory.h"
#include "RegistrationQueue.h"
#include "ScriptPackage.h"
#include <mutex>

namespace
{
	const EObjectFlags TypeObjectFlags = RF_Public | RF_Standalone | RF_Transient | RF_MarkAsRootSet;

	// Makes a type object (class, structure, enumeration, function) inside
	// Outer, kept by the registry for good; null when it refuses it.
	template <typename T>
	T* NewTypeObject(const void* Params, UClass* Class, UObject* Outer, FName Name)
	{
		if (!Outer)
		{
			// Made without an outer, it would land in the transient package.
			RefuseType(Params, Class, Name.View(), nullptr);
			return nullptr;
		}
		const FUObjectRegistry::FKeepNext Kept(FUObjectRegistry::EKept::Type);
		T* Made = static_cast<T*>(StaticConstructObject_Internal(Class, Outer, Name, TypeObjectFlags));
		if (!Made) RefuseType(Params, Class, Name.View(), Outer);
		return Made;
	}

	FMetaDataView MetaDataOf(const char* Strings, UECodeGen_Private::FStringOffset Pairs, int32 Num)
	{
		return Num ? FMetaDataView(Strings + Pairs, Num) : FMetaDataView();
	}

	// What a getter gives when this thread does not make its type: the type, or
	// nothing, with why logged (Named names it).
	template <typename T, typename NamedType>
	T* ExistingType(const FTypeMaking& Making, NamedType&& Named)
	{
		if (!Making.Existing() && Making.WhyNot()) Making.LogWhyNot(Named());
		return static_cast<T*>(Making.Existing());
	}
}

UClass* GetPrivateStaticClassBody(UClass*& ReturnClass, const FClassShellParams& Params)
{
	FTypeMaking Making(&ReturnClass, !(Params.ClassFlags & CLASS_Constructed));
	if (!Making.ShouldMake())
		return ExistingType<UClass>(Making, [&Params] { return FString::Printf("the class %s.%s", Params.PackageName, Params.Name); });
	// A name the registry refused stays refused: the class is not asked for again.
	static std::mutex RefusedLock;
	static TArray<const UClass* const*> Refused;
	{
		std::lock_guard Guard(RefusedLock);
		if (Refused.Contains(&ReturnClass)) return nullptr;
	}
	void* Memory = FRegistrationMemory::AllocateObject(sizeof(UClass), alignof(UClass));
	const bool bHeapMemory = !Memory;
	if (bHeapMemory) Memory = FMemory::MallocZeroed(sizeof(UClass), alignof(UClass));
	UClass* Class = static_cast<UClass*>(Memory);
	UPackage* Package = PackageOfClass(Params.PackageName);
	{
		const FUObjectRegistry::FKeepNext Kept(FUObjectRegistry::EKept::Type);
		FObjectInitializer Initializer(Class, nullptr, Package, MakeName(Params.Name, Params.NameHash), TypeObjectFlags);
		if (!Initializer.IsRegistered())
		{
			if (bHeapMemory) FMemory::Free(Memory);
			std::lock_guard Guard(RefusedLock);
			Refused.Add(&ReturnClass);
			RefuseType(&Params, UClass::StaticClass(), Params.Name, Package);
			return nullptr;
		}
		// Found as made so far by what its making asks for: the class of
		// classes is its own class, and its package's class may ask for it.
		Making.Begin(Class);
		Initializer.SetClassMadeAfter(UClass::StaticClass());
		new (Memory) UClass(Initializer);
	}
	FUObjectRegistry::Get().Built(Class, bHeapMemory);

	Class->ClassFlags = Params.ClassFlags | CLASS_Native;
	Class->PropertiesSize = int32(Params.Size);
	Class->MinAlignment = int32(Params.Alignment);
	Class->ClassConstructor = Params.Constructor;
	Class->ClassVTableHelperCtorCaller = Params.VTableHelperCtorCaller;
	if (Params.ConfigName) Class->ClassConfigName = FName(Params.ConfigName);
	// Only the pointer: the super may itself be half made while the object
	// system bootstraps. What a class inherits is taken when it is constructed.
	if (Params.SuperClassFn) Class->SetSuperStruct(Params.SuperClassFn());
	Class->ClassWithin = Params.WithinClassFn ? Params.WithinClassFn() : nullptr;
	if (Params.RegisterNativeFunc) Params.RegisterNativeFunc();
	// In a batch, whole once the batch has built it from its tables: the batch shows it.
	Making.Finish(Class);
	return Class;
}

void FNativeFunctionRegistrar::RegisterFunctions(UClass* Class, const FNameNativePtrPair* Functions, int32 Count)
{
	Class->NativeFunctionLookupTable.Reserve(Class->NativeFunctionLookupTable.Num() + Count);
	for (int32 Index = 0; Index < Count; ++Index)
	{
		Class->AddNativeFunction(MakeName(Functions[Index].NameUTF8, Functions[Index].NameHash), Functions[Index].Pointer);
	}
}

namespace UECodeGen_Private
{
	void ConstructUPackage(UPackage*& OutPackage, const FPackageParams& Params)
	{
		if (OutPackage) return;
		OutPackage = CreateScriptPackage(Params.NameUTF8);
		// Refused, the reason logged: its types are refused without an outer.
		if (!OutPackage) return;
		NoteSlot(&OutPackage);
		OutPackage->PackageFlags |= Params.PackageFlags | PKG_CompiledIn;
		OutPackage->BodyHash = Params.BodyCRC;
		OutPackage->DeclarationsHash = Params.DeclarationsCRC;
		for (int32 Index = 0; Index < Params.NumSingletons; ++Index) Params.SingletonFuncs[Index]();
	}

	UEnum* ConstructUEnum(UEnum*& OutEnum, const FEnumParams& Params)
	{
		FTypeMaking Making(&OutEnum);
		if (!Making.ShouldMake())
			return ExistingType<UEnum>(Making, [&Params] { return FString::Printf("the enumeration %s", Params.Strings + Params.Name); });
		UPackage* Package = Params.OuterFunc();
		UEnum* Enum =
			NewTypeObject<UEnum>(&Params, UEnum::StaticClass(), Package, MakeName(Params.Strings + Params.Name, Params.NameHash));
		if (!Enum) return nullptr;
		Making.Begin(Enum);
		TArray<TPair<FName, int64>> Names;
		Names.Reserve(Params.NumEnumerators);
		bool bEntryMetaData = false;
		for (int32 Index = 0; Index < Params.NumEnumerators; ++Index)
		{
			const FEnumeratorParam& Enumerator = Params.Enumerators[Index];
			Names.Add(TPair<FName, int64>{MakeName(Params.Strings + Enumerator.Name, Enumerator.NameHash), Enumerator.Value});
			bEntryMetaData = bEntryMetaData || Enumerator.NumMetaData;
		}
		Enum->SetEnums(std::move(Names), Params.CppForm);
		Enum->EnumFlags = Params.EnumFlags;
		Enum->CppType = Params.Strings + Params.CppType;
		Enum->MetaData = MetaDataOf(Params.Strings, Params.MetaData, Params.NumMetaData);
		// Views per enumerator only when one has metadata: most have none.
		if (bEntryMetaData)
		{
			Enum->EntryMetaData.Reserve(Params.NumEnumerators);
			for (int32 Index = 0; Index < Params.NumEnumerators; ++Index)
			{
				const FEnumeratorParam& Enumerator = Params.Enumerators[Index];
				Enum->EntryMetaData.Add(MetaDataOf(Params.Strings, Enumerator.MetaData, Enumerator.NumMetaData));
			}
		}
		Making.Finish(Enum);
		return Enum;
	}

	UScriptStruct* ConstructUScriptStruct(UScriptStruct*& OutStruct, const FStructParams& Params)
	{
		FTypeMaking Making(&OutStruct);
		if (!Making.ShouldMake())
			return ExistingType<UScriptStruct>(Making, [&Params] { return FString::Printf("the structure %s", Params.Strings + Params.Name); });
		UPackage* Package = Params.OuterFunc();
		UScriptStruct* SuperStruct = Params.SuperFunc ? Params.SuperFunc() : nullptr;
		UScriptStruct* Struct = NewTypeObject<UScriptStruct>(
			&Params, UScriptStruct::StaticClass(), Package, MakeName(Params.Strings + Params.Name, Params.NameHash));
		if (!Struct) return nullptr;
		Making.Begin(Struct);
		Struct->SetSuperStruct(SuperStruct);
		Struct->StructFlags = Params.StructFlags | STRUCT_Native;
		if (SuperStruct) Struct->StructFlags |= SuperStruct->StructFlags & STRUCT_HasInstancedReference;
		Struct->CppStructOps = Params.StructOpsFunc ? Params.StructOpsFunc() : nullptr;
		Struct->PropertiesSize = Params.SizeOf;
		Struct->MinAlignment = Params.AlignOf;
		Struct->MetaData = MetaDataOf(Params.Strings, Params.MetaData, Params.NumMetaData);
		ConstructFProperties(Struct, {Params.Properties, Params.NumProperties, Params.Types, Params.NumTypes, Params.Strings});
		Struct->Link();
		Making.Finish(Struct);
		return Struct;
	}

	UFunction* ConstructUFunction(UFunction*& OutFunction, const FFunctionParams& Params)
	{
		FTypeMaking Making(&OutFunction);
		if (!Making.ShouldMake())
			return ExistingType<UFunction>(Making, [&Params] { return FString::Printf("the function %s", Params.Strings + Params.Name); });
		UObject* Outer =
			Params.OuterClassFunc ? static_cast<UObject*>(Params.OuterClassFunc()) : static_cast<UObject*>(Params.OuterPackageFunc());
		UClass* FunctionClass = Params.bIsDelegateSignature ? UDelegateFunction::StaticClass() : UFunction::StaticClass();
		UFunction* Function =
			NewTypeObject<UFunction>(&Params, FunctionClass, Outer, MakeName(Params.Strings + Params.Name, Params.NameHash));
		if (!Function) return nullptr;
		Making.Begin(Function);
		Function->FunctionFlags = Params.FunctionFlags;
		Function->ParmsSize = uint16(Params.ParmsSize);
		Function->PropertiesSize = Params.ParmsSize;
		Function->RPCId = Params.RPCId;
		Function->RPCResponseId = Params.RPCResponseId;
		Function->MetaData = MetaDataOf(Params.Strings, Params.MetaData, Params.NumMetaData);
		ConstructFProperties(Function, {Params.Properties, Params.NumProperties, Params.Types, Params.NumTypes, Params.Strings});
		Function->Link();

		if (UClass* OwnerClass = Cast<UClass>(Outer))
		{
			if (!Params.bIsDelegateSignature)
			{
				if (Function->HasAnyFunctionFlags(FUNC_Native)) Function->Func = OwnerClass->FindNativeFunction(Function->GetFName());
				// Functions hang off the class in registration order.
				UField** Tail = &OwnerClass->Children;
				while (*Tail) Tail = &(*Tail)->Next;
				*Tail = Function;
			}
			OwnerClass->AddFunctionToFunctionMap(Function, Function->GetFName());
		}
		Making.Finish(Function);
		return Function;
	}

	UClass* ConstructUClass(UClass*& OutClass, const FClassParams& Params)
	{
		FTypeMaking Making(&OutClass);
		if (!Making.ShouldMake()) return ExistingType<UClass>(Making, [&Params] { return "a class of " + LibraryHolding(&Params); });
		UClass* Class = Params.ClassNoRegisterFunc();
		// Refused by the registry (the reason is the batch's).
		if (!Class) return nullptr;
		Making.Begin(Class);
		if (Class->HasAnyClassFlags(CLASS_Constructed))
		{
			Making.Finish(Class);
			return Class;
		}
		// Supers are whole before their subclasses.
		if (Params.SuperFunc) Params.SuperFunc();
		Class->ClassFlags |= Params.ClassFlags | CLASS_Constructed;
		if (UClass* SuperClass = Class->GetSuperClass())
		{
			Class->ClassFlags |= SuperClass->ClassFlags & CLASS_Inherit;
			Class->ClassConfigName = SuperClass->ClassConfigName;
			// A class lives within what its super lives within unless it names its own outer class.
			if (!Class->ClassWithin) Class->ClassWithin = SuperClass->ClassWithin;
		}
		if (Params.ClassConfigName) Class->ClassConfigName = FName(Params.Strings + Params.ClassConfigName);
		// Objects of a class that names no within class may live inside any object.
		if (!Class->ClassWithin) Class->ClassWithin = UObject::StaticClass();
		Class->MetaData = MetaDataOf(Params.Strings, Params.MetaData, Params.NumMetaData);

		Class->ReserveFunctions(Params.NumFunctions);
		for (int32 Index = 0; Index < Params.NumFunctions; ++Index) Params.Functions[Index].CreateFuncPtr();
		ConstructFProperties(Class, {Params.Properties, Params.NumProperties, Params.Types, Params.NumTypes, Params.Strings});
		Class->Interfaces.Reserve(Params.NumInterfaces);
		for (int32 Index = 0; Index < Params.NumInterfaces; ++Index)
		{
			const FImplementedInterfaceParams& Interface = Params.Interfaces[Index];
			Class->Interfaces.Add(FImplementedInterface{Interface.ClassFunc(), Interface.Offset, Interface.bImplementedByK2});
		}
		Class->Link();
		Making.Finish(Class);
		return Class;
	}
}

