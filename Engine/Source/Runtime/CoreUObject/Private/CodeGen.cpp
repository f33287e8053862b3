#include "UObject/CodeGen.h"
#include "UObject/UObjectGlobals.h"
#include "UObjectRegistry.h"
#include "PropertyConstruction.h"
#include "RegistrationMemory.h"
#include "ScriptPackage.h"
#include "Misc/FirstUse.h"
#include "Modules/ModuleManager.h"
#include <algorithm>
#include <atomic>
#include <dlfcn.h>
#include <link.h>
#include <optional>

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

	// What the batch of modules that this thread registers keeps track of.
	struct FRegistrationBatch
	{
		// Its packages: the classes of a batch live in one of them, which is then found without a lookup by path.
		TArray<UPackage*> Packages;
		// What the registry refused, by the library whose record it was.
		TArray<FLibraryRefusal> Refusals;
		// The classes whose shells it made, with the statics that hold them once
		// the batch is whole; the batch holds their claims until then.
		TArray<TPair<UClass**, UClass*>> Shells;
		// The statics that registration set, emptied when the batch is undone.
		TArray<void**> Slots;
	};
	thread_local FRegistrationBatch* RegisteringHere = nullptr;

	void NoteSlot(void* Slot)
	{
		if (RegisteringHere) RegisteringHere->Slots.Add(static_cast<void**>(Slot));
	}

	// Tells the batch under way that the registry refused a type of its library
	// (one registration record of it at Address), with the registry's reason.
	void RefuseType(const void* Address, const UClass* Kind, std::string_view Name, const UObject* Outer)
	{
		if (!RegisteringHere) return;
		const char* Reason = FUObjectRegistry::LastRefusal();
		const FString Library = LibraryHolding(Address);
		RegisteringHere->Refusals.Add(FLibraryRefusal{Library,
			FString::Printf("%s: the registry refuses %s '%s' %s %s: %s", *Library, *Kind->GetName(), std::string(Name).c_str(),
				Outer ? "inside" : "without an outer,", Outer ? *Outer->GetPathName() : "its outer is refused",
				Reason ? Reason : "its outer is refused")});
	}

	// What a class's shell claims (Misc/FirstUse.h): the static that will hold it.
	constexpr char ClassShellDomain = 0;
	FFirstUseKey ClassShellKey(UClass* const* Slot)
	{
		return FFirstUseKey{&ClassShellDomain, UPTRINT(Slot)};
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
		// The libraries whose types these are, claimed until registered (see LibraryKey).
		TArray<FFirstUseKey> Libraries;
	};

	// What a library claims from its static initialisers until its batch is
	// registered, when a module library opens: a class of it asked for on another
	// thread meanwhile (its code is callable once the library is open) waits for
	// the batch to make it whole. The libraries awaited are few: their address
	// ranges are listed, so that asking for a class costs no search of every
	// library loaded.
	constexpr char LibraryDomain = 0;
	struct FAwaitedLibraries
	{
		struct FRange
		{
			UPTRINT Begin = 0;
			UPTRINT End = 0;
		};
		std::mutex Lock;
		TArray<FRange> Ranges;
		std::atomic<int32> Num = 0;
	};
	FAwaitedLibraries& AwaitedLibraries()
	{
		static FAwaitedLibraries& Awaited = *new FAwaitedLibraries();
		return Awaited;
	}

	FFirstUseKey LibraryKey(UPTRINT Begin)
	{
		return FFirstUseKey{&LibraryDomain, Begin};
	}

	// Claims the library that holds Address until its batch is registered (EndAwaitingLibrary).
	FFirstUseKey AwaitLibraryOf(const void* Address)
	{
		Dl_info Info;
		if (!dladdr(Address, &Info)) return FFirstUseKey();
		FAwaitedLibraries::FRange Range{UPTRINT(Info.dli_fbase), UPTRINT(Info.dli_fbase)};
		dl_iterate_phdr(
			[](dl_phdr_info* Library, size_t, void* Found) {
				auto& Each = *static_cast<FAwaitedLibraries::FRange*>(Found);
				if (Library->dlpi_addr != Each.Begin) return 0;
				for (int Index = 0; Index < Library->dlpi_phnum; ++Index)
				{
					const ElfW(Phdr)& Segment = Library->dlpi_phdr[Index];
					if (Segment.p_type == PT_LOAD) Each.End = std::max<UPTRINT>(Each.End, Each.Begin + Segment.p_vaddr + Segment.p_memsz);
				}
				return 1;
			},
			&Range);
		FFirstUseClaim Claim(LibraryKey(Range.Begin));
		Claim.HandOn();
		FAwaitedLibraries& Awaited = AwaitedLibraries();
		std::lock_guard Guard(Awaited.Lock);
		Awaited.Ranges.Add(Range);
		Awaited.Num.store(Awaited.Ranges.Num(), std::memory_order_release);
		return LibraryKey(Range.Begin);
	}

	void EndAwaitingLibrary(FFirstUseKey Key)
	{
		{
			FAwaitedLibraries& Awaited = AwaitedLibraries();
			std::lock_guard Guard(Awaited.Lock);
			for (int32 Index = Awaited.Ranges.Num() - 1; Index >= 0; --Index)
			{
				if (Awaited.Ranges[Index].Begin == Key.Id) Awaited.Ranges.RemoveAt(Index);
			}
			Awaited.Num.store(Awaited.Ranges.Num(), std::memory_order_release);
		}
		FFirstUseClaim::End(Key);
	}

	// Waits while the library that holds Address awaits its registration on another thread.
	void WaitForLibraryOf(const void* Address)
	{
		FAwaitedLibraries& Awaited = AwaitedLibraries();
		if (Awaited.Num.load(std::memory_order_acquire) == 0) return;
		FFirstUseKey Key;
		{
			std::lock_guard Guard(Awaited.Lock);
			for (const FAwaitedLibraries::FRange& Range : Awaited.Ranges)
			{
				if (UPTRINT(Address) >= Range.Begin && UPTRINT(Address) < Range.End) Key = LibraryKey(Range.Begin);
			}
		}
		if (Key.Domain) FFirstUseClaim::WaitUntilEnded(Key);
	}

	// "/Script/A (libA.so), /Script/B (libB.so)": what a batch registers, for messages.
	FString PackageNames(const TArray<const FPackageRegisterCompiledInInfo*>& Packages)
	{
		FString Names;
		for (const FPackageRegisterCompiledInInfo* Info : Packages)
			Names += (Names.IsEmpty() ? "" : ", ") + Info->OuterRegister()->GetPathName() + " (" + LibraryHolding(Info) + ")";
		return Names.IsEmpty() ? FString("no package") : Names;
	}

	UPackage* PackageOfClass(const TCHAR* Path)
	{
		if (RegisteringHere)
		{
			for (UPackage* Package : RegisteringHere->Packages)
			{
				if (Package->GetFName().View() == Path) return Package;
			}
		}
		return CreateScriptPackage(Path);
	}

	void Append(FPendingRegistrations& To, const FPendingRegistrations& From);

	// What any thread's next load registers: the types of the libraries that
	// the program starts with (queued before any module library opened), of
	// batches that were undone, and what a thread that ended left queued.
	struct FSharedPending
	{
		std::mutex Lock;
		FPendingRegistrations Queue;
	};
	FSharedPending& SharedPending()
	{
		static FSharedPending& Queue = *new FSharedPending();
		return Queue;
	}

	// Libraries queue their types from their static initialisers, which run on
	// the thread that opens them: each thread registers what its loads queued,
	// and a load on another thread meanwhile registers its own.
	struct FThreadPending : FPendingRegistrations
	{
		~FThreadPending()
		{
			FSharedPending& Shared = SharedPending();
			std::lock_guard Guard(Shared.Lock);
			Append(Shared.Queue, *this);
		}
	};
	thread_local FThreadPending PendingHere;

	// Where a library's static initialiser queues its types, under the lock when shared.
	template <typename QueueType>
	void QueueTypes(QueueType&& Queue)
	{
		FSharedPending& Shared = SharedPending();
		if (FModuleManager::Get().HasBegunLoading()) return Queue(PendingHere);
		std::lock_guard Guard(Shared.Lock);
		Queue(Shared.Queue);
	}

	void Append(FPendingRegistrations& To, const FPendingRegistrations& From)
	{
		To.Packages.Append(From.Packages);
		To.Classes.Append(From.Classes);
		To.Structs.Append(From.Structs);
		To.Enums.Append(From.Enums);
		To.Libraries.Append(From.Libraries);
	}

	// Loading a library registers what it declares, before its module starts.
	const bool bHookedIntoModuleManager = [] {
		FModuleManager::Get().ProcessLoadedObjectsCallback = &ProcessNewlyLoadedUObjectsByLibrary;
		return true;
	}();
}

UEnum* GetStaticEnum(UEnum* (*Register)(), UPackage* (*Package)(), const TCHAR* Name)
{
	if (UEnum* Found = Cast<UEnum>(StaticFindObjectFast(UEnum::StaticClass(), Package(), FName(Name)))) return Found;
	return Register();
}

UClass* GetPrivateStaticClassBody(UClass*& ReturnClass, const FClassShellParams& Params)
{
	std::atomic_ref<UClass*> Published(ReturnClass);
	if (UClass* Made = Published.load(std::memory_order_acquire)) return Made;
	// Its library opened on another thread, whose registration makes it: made whole there.
	WaitForLibraryOf(&ReturnClass);
	if (UClass* Made = Published.load(std::memory_order_acquire)) return Made;
	FFirstUseClaim Claim(ClassShellKey(&ReturnClass));
	// Asked for again while this thread makes it (the class of packages or of
	// classes, this one as its functions register, its batch's others).
	if (Claim.IsMadeHere()) return static_cast<UClass*>(Claim.MadeSoFar());
	if (UClass* Made = Published.load(std::memory_order_acquire)) return Made;
	// A name the registry refused stays refused: the class is not asked for again.
	static std::mutex RefusedLock;
	static TArray<const UClass* const*> Refused;
	{
		std::lock_guard Guard(RefusedLock);
		if (Refused.Contains(&ReturnClass)) return nullptr;
	}
	// Outside a batch too, other threads find the class (and a package made for
	// it) by path only once it is whole.
	std::optional<FUObjectRegistry::FBatchObjects> MadeHere;
	if (!RegisteringHere) MadeHere.emplace();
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
		new (Memory) UClass(Initializer);
	}
	Claim.SetMadeSoFar(Class);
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
	if (RegisteringHere)
	{
		// Whole once its batch has built it from its tables: the batch publishes it.
		Claim.HandOn();
		RegisteringHere->Shells.Add(TPair<UClass**, UClass*>(&ReturnClass, Class));
		return Class;
	}
	MadeHere->Publish();
	Published.store(Class, std::memory_order_release);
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
		NoteSlot(&OutPackage);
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
		NoteSlot(&OutEnum);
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
		NoteSlot(&OutStruct);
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
		NoteSlot(&OutFunction);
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
		NoteSlot(&OutClass);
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
	QueueTypes([&](FPendingRegistrations& Queue) {
		for (SIZE_T Index = 0; Index < NumClassInfo; ++Index) Queue.Classes.Add(&ClassInfo[Index]);
		for (SIZE_T Index = 0; Index < NumStructInfo; ++Index) Queue.Structs.Add(&StructInfo[Index]);
		for (SIZE_T Index = 0; Index < NumEnumInfo; ++Index) Queue.Enums.Add(&EnumInfo[Index]);
	});
}

void RegisterCompiledInInfo(const TCHAR* PackageName, const FPackageRegisterCompiledInInfo& PackageInfo)
{
	QueueTypes([&](FPendingRegistrations& Queue) {
		Queue.Packages.Add(&PackageInfo);
		// Only once modules load: the program's own libraries may be used before any registration.
		if (!FModuleManager::Get().HasBegunLoading()) return;
		if (const FFirstUseKey Library = AwaitLibraryOf(&PackageInfo); Library.Domain) Queue.Libraries.Add(Library);
	});
}

void RegisterIntrinsicClasses();

namespace
{
	// Ends a batch however its registration ends: whole, it shows what it made
	// to every thread at once (the registry's objects, then the classes'
	// statics, then the waiting askers); undone, its statics are emptied and
	// the classes it claimed are free to be made again.
	class FBatchScope
	{
	public:
		explicit FBatchScope(const TArray<FFirstUseKey>& InLibraries) : Enclosing(RegisteringHere), Libraries(InLibraries)
		{
			RegisteringHere = &Batch;
		}
		~FBatchScope()
		{
			RegisteringHere = Enclosing;
			if (!bWhole)
			{
				for (void** Slot : Batch.Slots) *Slot = nullptr;
			}
			for (const TPair<UClass**, UClass*>& Shell : Batch.Shells)
			{
				if (bWhole) std::atomic_ref<UClass*>(*Shell.Key).store(Shell.Value, std::memory_order_release);
				FFirstUseClaim::End(ClassShellKey(Shell.Key));
			}
			for (const FFirstUseKey& Library : Libraries) EndAwaitingLibrary(Library);
		}
		FBatchScope(const FBatchScope&) = delete;
		FBatchScope& operator=(const FBatchScope&) = delete;

		void Publish() { bWhole = true; }

		FRegistrationBatch Batch;

	private:
		FRegistrationBatch* Enclosing;
		// The libraries whose claims end with the batch, whole or undone.
		const TArray<FFirstUseKey>& Libraries;
		bool bWhole = false;
	};

	void RegisterBatch(const FPendingRegistrations& Batch, TArray<FLibraryRefusal>& Refusals)
	{
		const auto Refuse = [&Refusals](const FString& Library, const FString& Refusal) {
			UE_LOG(LogRegistration, Error, "%s", *Refusal);
			Refusals.Add(FLibraryRefusal{Library, Refusal});
		};
		FBatchScope Scope(Batch.Libraries);
		// After the scope: undone before the scope lets the classes it claimed be made again.
		FUObjectRegistry::FBatchObjects Objects;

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
			const FString Library = LibraryHolding(Batch.Packages[Index]);
			Refuse(Library,
				FString::Printf("%s: the registration of %s %s", *Library, *Packages[Index]->GetPathName(), *CountRefusals[Index]));
		}
		Scope.Batch.Packages = Packages;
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
			const FString Refusal =
				FString::Printf("The tables of %s list %zu bytes of property records; registration made %zu; a library is damaged",
					*PackageNames(Batch.Packages), ListedBytes, RecordBytes - Use.Unused + Use.Beyond);
			// Which library's tables are wrong is not known: each is charged.
			for (const FPackageRegisterCompiledInInfo* Info : Batch.Packages) Refuse(LibraryHolding(Info), Refusal);
		}
		for (UClass* Class : NewClasses)
		{
			if (Class) Class->GetDefaultObject(true);
		}
		Objects.Publish();
		Scope.Publish();
		for (const FLibraryRefusal& Refusal : Scope.Batch.Refusals) Refuse(Refusal.Library, Refusal.Reason);
	}
}

TArray<FLibraryRefusal> ProcessNewlyLoadedUObjectsByLibrary()
{
	RegisterIntrinsicClasses();
	TArray<FLibraryRefusal> Refusals;
	// Registering may load nothing new, but it may queue more (a library's
	// registration never does today); take the queue whole each round.
	for (;;)
	{
		// The shared queue first, in a batch of its own: what this thread's
		// libraries need of it is then whole before their own code runs.
		FPendingRegistrations Batch;
		{
			FSharedPending& Shared = SharedPending();
			std::lock_guard Guard(Shared.Lock);
			std::swap(Batch, Shared.Queue);
		}
		if (Batch.Packages.IsEmpty() && Batch.Classes.IsEmpty() && Batch.Structs.IsEmpty() && Batch.Enums.IsEmpty())
			std::swap(Batch, static_cast<FPendingRegistrations&>(PendingHere));
		if (Batch.Packages.IsEmpty() && Batch.Classes.IsEmpty() && Batch.Structs.IsEmpty() && Batch.Enums.IsEmpty()) return Refusals;
		try
		{
			RegisterBatch(Batch, Refusals);
		}
		catch (...)
		{
			// Undone as if it had not begun: a later load registers it again.
			FSharedPending& Shared = SharedPending();
			std::lock_guard Guard(Shared.Lock);
			Append(Shared.Queue, Batch);
			throw;
		}
	}
}

FString ProcessNewlyLoadedUObjects()
{
	FString Joined;
	for (const FLibraryRefusal& Refusal : ProcessNewlyLoadedUObjectsByLibrary()) Joined += (Joined.IsEmpty() ? "" : "; ") + Refusal.Reason;
	return Joined;
}
