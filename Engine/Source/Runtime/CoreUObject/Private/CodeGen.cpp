#include "UObject/CodeGen.h"
#include "UObject/UObjectGlobals.h"
#include "UObjectRegistry.h"
#include "PropertyConstruction.h"
#include "RegistrationMemory.h"
#include "ScriptPackage.h"
#include "Misc/FirstUseLock.h"
#include "Modules/ModuleManager.h"
#include <algorithm>
#include <atomic>
#include <dlfcn.h>

DEFINE_LOG_CATEGORY_STATIC(LogRegistration, Log, All)

namespace
{
	const EObjectFlags TypeObjectFlags = RF_Public | RF_Standalone | RF_Transient | RF_MarkAsRootSet;

	// The file name of the library that holds Address: the module library of a
	// registration record, or the program.
	FString LibraryHolding(const void* Address)
	{
		Dl_info Info;
		if (!dladdr(Address, &Info) || !Info.dli_fname || !*Info.dli_fname) return "an unknown library";
		const std::string_view Path(Info.dli_fname);
		return FString(Path.substr(Path.rfind('/') + 1));
	}

	// Why the registry refused what the batch that this thread registers made,
	// for the load to fail with; only while it registers one.
	thread_local TArray<FString>* RefusalsOfBatch = nullptr;

	// Tells the batch under way that the registry refused a type of its library
	// (one registration record of it at Address), with the registry's reason.
	void RefuseType(const void* Address, const UClass* Kind, std::string_view Name, const UObject* Outer)
	{
		if (!RefusalsOfBatch) return;
		const char* Reason = FUObjectRegistry::LastRefusal();
		RefusalsOfBatch->Add(FString::Printf("%s: the registry refuses %s '%s' %s %s: %s", *LibraryHolding(Address), *Kind->GetName(),
			std::string(Name).c_str(), Outer ? "inside" : "without an outer,", Outer ? *Outer->GetPathName() : "its outer is refused",
			Reason ? Reason : "its outer is refused"));
	}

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

	struct FPendingRegistrations
	{
		TArray<const FPackageRegisterCompiledInInfo*> Packages;
		TArray<const FClassRegisterCompiledInInfo*> Classes;
		TArray<const FStructRegisterCompiledInInfo*> Structs;
		TArray<const FEnumRegisterCompiledInInfo*> Enums;
	};

	// "/Script/A (libA.so), /Script/B (libB.so)": what a batch registers, for messages.
	FString PackageNames(const TArray<const FPackageRegisterCompiledInInfo*>& Packages)
	{
		FString Names;
		for (const FPackageRegisterCompiledInInfo* Info : Packages)
			Names += (Names.IsEmpty() ? "" : ", ") + Info->OuterRegister()->GetPathName() + " (" + LibraryHolding(Info) + ")";
		return Names.IsEmpty() ? FString("no package") : Names;
	}

	// The packages of the batch that this thread registers: the classes of a
	// batch live in one of them, which is then found without a lookup by path.
	thread_local const TArray<UPackage*>* PackagesOfBatch = nullptr;

	UPackage* PackageOfClass(const TCHAR* Path)
	{
		if (PackagesOfBatch)
		{
			for (UPackage* Package : *PackagesOfBatch)
			{
				if (Package->GetFName().View() == Path) return Package;
			}
		}
		return CreateScriptPackage(Path);
	}

	FPendingRegistrations& Pending()
	{
		static FPendingRegistrations Queue;
		return Queue;
	}

	// Libraries queue their types from their static initialisers, which run on
	// the loader's lock: the queue has a lock of its own, never the first-use lock.
	std::mutex& PendingLock()
	{
		static std::mutex Lock;
		return Lock;
	}

	// Loading a library registers what it declares, before its module starts.
	const bool bHookedIntoModuleManager = [] {
		FModuleManager::Get().ProcessLoadedObjectsCallback = &ProcessNewlyLoadedUObjects;
		return true;
	}();
}

UEnum* GetStaticEnum(UEnum* (*Register)(), UPackage* (*Package)(), const TCHAR* Name)
{
	if (UEnum* Found = Cast<UEnum>(StaticFindObjectFast(UEnum::StaticClass(), Package(), FName(Name)))) return Found;
	return Register();
}

void GetPrivateStaticClassBody(UClass*& ReturnClass, const FClassShellParams& Params)
{
	std::atomic_ref<UClass*> Published(ReturnClass);
	UClass* Made = Published.load(std::memory_order_acquire);
	if (Made && std::atomic_ref(Made->bShellWhole).load(std::memory_order_acquire)) return;
	std::lock_guard Guard(FirstUseLock());
	if (Published.load(std::memory_order_relaxed)) return;
	// A name the registry refused stays refused: the class is not asked for again.
	static TArray<const UClass* const*> Refused;
	if (Refused.Contains(&ReturnClass)) return;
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
			Refused.Add(&ReturnClass);
			RefuseType(&Params, UClass::StaticClass(), Params.Name, Package);
			return;
		}
		new (Memory) UClass(Initializer);
	}
	// Set as soon as it exists, for this thread: a class asked for while this one
	// is made (the class of packages or of classes, this one as its functions
	// register) finds it. Other threads wait for it to be whole.
	Published.store(Class, std::memory_order_release);
	FUObjectRegistry::Get().Built(Class, bHeapMemory);
	FUObjectRegistry::SetClass(Class, UClass::StaticClass());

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
	std::atomic_ref(Class->bShellWhole).store(true, std::memory_order_release);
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
		OutPackage->PackageFlags |= Params.PackageFlags | PKG_CompiledIn;
		OutPackage->BodyHash = Params.BodyCRC;
		OutPackage->DeclarationsHash = Params.DeclarationsCRC;
		for (int32 Index = 0; Index < Params.NumSingletons; ++Index) Params.SingletonFuncs[Index]();
	}

	void ConstructUEnum(UEnum*& OutEnum, const FEnumParams& Params)
	{
		if (OutEnum) return;
		UPackage* Package = Params.OuterFunc();
		UEnum* Enum =
			NewTypeObject<UEnum>(&Params, UEnum::StaticClass(), Package, MakeName(Params.Strings + Params.Name, Params.NameHash));
		if (!Enum) return;
		OutEnum = Enum;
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
	}

	void ConstructUScriptStruct(UScriptStruct*& OutStruct, const FStructParams& Params)
	{
		if (OutStruct) return;
		UPackage* Package = Params.OuterFunc();
		UScriptStruct* SuperStruct = Params.SuperFunc ? Params.SuperFunc() : nullptr;
		UScriptStruct* Struct = NewTypeObject<UScriptStruct>(
			&Params, UScriptStruct::StaticClass(), Package, MakeName(Params.Strings + Params.Name, Params.NameHash));
		if (!Struct) return;
		OutStruct = Struct;
		Struct->SetSuperStruct(SuperStruct);
		Struct->StructFlags = Params.StructFlags | STRUCT_Native;
		if (SuperStruct) Struct->StructFlags |= SuperStruct->StructFlags & STRUCT_HasInstancedReference;
		Struct->CppStructOps = Params.StructOpsFunc ? Params.StructOpsFunc() : nullptr;
		Struct->PropertiesSize = Params.SizeOf;
		Struct->MinAlignment = Params.AlignOf;
		Struct->MetaData = MetaDataOf(Params.Strings, Params.MetaData, Params.NumMetaData);
		ConstructFProperties(Struct, {Params.Properties, Params.NumProperties, Params.Types, Params.NumTypes, Params.Strings});
		Struct->Link();
	}

	void ConstructUFunction(UFunction*& OutFunction, const FFunctionParams& Params)
	{
		if (OutFunction) return;
		UObject* Outer =
			Params.OuterClassFunc ? static_cast<UObject*>(Params.OuterClassFunc()) : static_cast<UObject*>(Params.OuterPackageFunc());
		UClass* FunctionClass = Params.bIsDelegateSignature ? UDelegateFunction::StaticClass() : UFunction::StaticClass();
		UFunction* Function =
			NewTypeObject<UFunction>(&Params, FunctionClass, Outer, MakeName(Params.Strings + Params.Name, Params.NameHash));
		if (!Function) return;
		OutFunction = Function;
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
	}

	void ConstructUClass(UClass*& OutClass, const FClassParams& Params)
	{
		if (OutClass && OutClass->HasAnyClassFlags(CLASS_Constructed)) return;
		UClass* Class = Params.ClassNoRegisterFunc();
		// Refused by the registry (the reason is the batch's).
		if (!Class) return;
		OutClass = Class;
		if (Class->HasAnyClassFlags(CLASS_Constructed)) return;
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
	}
}

void RegisterCompiledInInfo(const TCHAR* PackageName, const FClassRegisterCompiledInInfo* ClassInfo, SIZE_T NumClassInfo,
	const FStructRegisterCompiledInInfo* StructInfo, SIZE_T NumStructInfo, const FEnumRegisterCompiledInInfo* EnumInfo, SIZE_T NumEnumInfo)
{
	std::lock_guard Guard(PendingLock());
	FPendingRegistrations& Queue = Pending();
	for (SIZE_T Index = 0; Index < NumClassInfo; ++Index) Queue.Classes.Add(&ClassInfo[Index]);
	for (SIZE_T Index = 0; Index < NumStructInfo; ++Index) Queue.Structs.Add(&StructInfo[Index]);
	for (SIZE_T Index = 0; Index < NumEnumInfo; ++Index) Queue.Enums.Add(&EnumInfo[Index]);
}

void RegisterCompiledInInfo(const TCHAR* PackageName, const FPackageRegisterCompiledInInfo& PackageInfo)
{
	std::lock_guard Guard(PendingLock());
	Pending().Packages.Add(&PackageInfo);
}

void RegisterIntrinsicClasses();

FString ProcessNewlyLoadedUObjects()
{
	// One batch at a time, and none while another thread makes a class or a
	// default object, or bootstraps the object system.
	std::lock_guard Guard(FirstUseLock());
	RegisterIntrinsicClasses();
	FString Refusals;
	const auto Refuse = [&Refusals](const FString& Refusal) {
		UE_LOG(LogRegistration, Error, "%s", *Refusal);
		Refusals += (Refusals.IsEmpty() ? "" : "; ") + Refusal;
	};
	// Registering may load nothing new, but it may queue more (a library's
	// registration never does today); take the queue whole each round.
	for (;;)
	{
		FPendingRegistrations Batch;
		{
			std::lock_guard QueueGuard(PendingLock());
			std::swap(Batch, Pending());
		}
		if (Batch.Packages.IsEmpty() && Batch.Classes.IsEmpty() && Batch.Structs.IsEmpty() && Batch.Enums.IsEmpty()) return Refusals;

		// Room up front, from HeaderTool's counts: the packages, types, functions
		// and class default objects in the registry, and the property records,
		// the type objects and the class default objects in one block.
		int64 NumObjects = Batch.Packages.Num() + Batch.Structs.Num() + Batch.Enums.Num() + 2 * Batch.Classes.Num();
		SIZE_T RecordBytes = 0;
		SIZE_T ObjectBytes = Batch.Structs.Num() * FRegistrationMemory::ObjectBytes(sizeof(UScriptStruct)) +
			Batch.Enums.Num() * FRegistrationMemory::ObjectBytes(sizeof(UEnum));
		for (const FClassRegisterCompiledInInfo* Info : Batch.Classes)
		{
			ObjectBytes += FRegistrationMemory::ObjectBytes(sizeof(UClass)) + FRegistrationMemory::ObjectBytes(Info->Size);
		}
		static_assert(sizeof(UDelegateFunction) == sizeof(UFunction), "Functions and delegate signatures take the same room");
		const int64 Room = FUObjectRegistry::Get().Room();
		// The records of packages whose counts are refused, made beyond the reservation.
		SIZE_T UnreservedRecordBytes = 0;
		// What is refused of each package, told once its package is made: making
		// one makes records (of its delegate signatures), which belong to the batch.
		TArray<FString> CountRefusals;
		CountRefusals.SetNum(Batch.Packages.Num());
		for (int32 Index = 0; Index < Batch.Packages.Num(); ++Index)
		{
			const FPackageRegisterCompiledInInfo* Info = Batch.Packages[Index];
			// Only a damaged library asks for more than the registry can hold, or
			// counts other properties than its tables hold: its types are still
			// registered from their tables, without the room.
			const FPropertyCountCheck Records = CheckPropertyCounts(*Info);
			if (!Records.Refusal.IsEmpty())
			{
				CountRefusals[Index] = Records.Refusal + "; its counts are damaged";
				UnreservedRecordBytes += Records.Bytes;
				continue;
			}
			RecordBytes += Records.Bytes;
			if (NumObjects + Info->Counts.NumFunctions > Room)
			{
				CountRefusals[Index] = FString::Printf(
					"asks room for %u functions, more than the registry can hold; its count is damaged", Info->Counts.NumFunctions);
				continue;
			}
			NumObjects += Info->Counts.NumFunctions;
			ObjectBytes += Info->Counts.NumFunctions * FRegistrationMemory::ObjectBytes(sizeof(UFunction));
		}
		// Refused only when other threads have made objects since.
		FUObjectRegistry::Get().Reserve(NumObjects);
		const FRegistrationMemory Memory(RecordBytes, ObjectBytes);
		ReservePropertyRecords(Memory.Records(), RecordBytes);

		TArray<UPackage*> Packages;
		Packages.Reserve(Batch.Packages.Num());
		for (const FPackageRegisterCompiledInInfo* Info : Batch.Packages) Packages.Add(Info->OuterRegister());
		for (int32 Index = 0; Index < Packages.Num(); ++Index)
		{
			if (CountRefusals[Index].IsEmpty()) continue;
			Refuse(FString::Printf("%s: the registration of %s %s", *LibraryHolding(Batch.Packages[Index]), *Packages[Index]->GetPathName(),
				*CountRefusals[Index]));
		}
		const TArray<UPackage*>* const EnclosingBatch = PackagesOfBatch;
		PackagesOfBatch = &Packages;
		TArray<FString>* const EnclosingRefusals = RefusalsOfBatch;
		TArray<FString> TypeRefusals;
		RefusalsOfBatch = &TypeRefusals;
		for (const FClassRegisterCompiledInInfo* Info : Batch.Classes) Info->InnerRegister();
		for (const FEnumRegisterCompiledInInfo* Info : Batch.Enums) Info->OuterRegister();
		for (const FStructRegisterCompiledInInfo* Info : Batch.Structs) Info->OuterRegister();
		TArray<UClass*> NewClasses;
		NewClasses.Reserve(Batch.Classes.Num());
		for (const FClassRegisterCompiledInInfo* Info : Batch.Classes) NewClasses.Add(Info->OuterRegister());
		// The tables that the libraries list must be those their types are built
		// from: one comparison per batch, which every build makes.
		const FPropertyRecordUse Use = PropertyRecordUseSinceReservation();
		const SIZE_T ListedBytes = RecordBytes + UnreservedRecordBytes;
		if (RecordBytes - Use.Unused + Use.Beyond != ListedBytes)
		{
			Refuse(FString::Printf("The tables of %s list %zu bytes of property records; registration made %zu; a library is damaged",
				*PackageNames(Batch.Packages), ListedBytes, RecordBytes - Use.Unused + Use.Beyond));
		}
		for (UClass* Class : NewClasses)
		{
			if (Class) Class->GetDefaultObject(true);
		}
		PackagesOfBatch = EnclosingBatch;
		RefusalsOfBatch = EnclosingRefusals;
		for (const FString& Refusal : TypeRefusals) Refuse(Refusal);
	}
}
