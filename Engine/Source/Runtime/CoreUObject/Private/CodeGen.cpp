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

	// A library's code and data: where a type's static lies tells its library.
	struct FLibraryRange
	{
		UPTRINT Begin = 0;
		UPTRINT End = 0;
		bool Holds(const void* Address) const { return UPTRINT(Address) >= Begin && UPTRINT(Address) < End; }
	};

	bool IsListed(const TArray<FLibraryRange>& Libraries, const FLibraryRange& Library)
	{
		return Libraries.FindByPredicate([&Library](const FLibraryRange& Each) { return Each.Begin == Library.Begin; }) != nullptr;
	}

	// The type objects a batch made, by the generated static that holds each
	// once the batch is whole: asked for on every use of a type while the batch
	// runs, so open-addressed by the static's address, with room for the batch's
	// counts from the start.
	class FMadeTypes
	{
	public:
		void Reserve(int32 Count)
		{
			if (Count * 2 > Slots.Num()) Rehash(Count * 2);
		}
		void* Find(const void* Static) const
		{
			if (Slots.IsEmpty()) return nullptr;
			for (uint32 Index = SlotOf(Static);; ++Index)
			{
				const TPair<const void*, void*>& Slot = Slots[int32(Index & Mask)];
				if (Slot.Key == Static || !Slot.Key) return Slot.Value;
			}
		}
		void Add(const void* Static, void* Made)
		{
			if ((Num + 1) * 2 > Slots.Num()) Rehash((Num + 1) * 2);
			uint32 Index = SlotOf(Static);
			while (Slots[int32(Index & Mask)].Key) ++Index;
			Slots[int32(Index & Mask)] = TPair<const void*, void*>{Static, Made};
			++Num;
		}
		// Sets every static to what was made for it, for every thread at once.
		void Publish() const
		{
			for (const TPair<const void*, void*>& Slot : Slots)
			{
				if (Slot.Key) std::atomic_ref<void*>(*static_cast<void**>(const_cast<void*>(Slot.Key))).store(Slot.Value, std::memory_order_release);
			}
		}

	private:
		static uint32 SlotOf(const void* Static) { return uint32((UPTRINT(Static) >> 3) * 0x9E3779B97F4A7C15ull >> 32); }
		void Rehash(int32 AtLeast)
		{
			int32 Size = 16;
			while (Size < AtLeast) Size *= 2;
			TArray<TPair<const void*, void*>> Old = std::move(Slots);
			Slots.AddZeroed(Size);
			Mask = uint32(Size - 1);
			Num = 0;
			for (const TPair<const void*, void*>& Slot : Old)
			{
				if (Slot.Key) Add(Slot.Key, Slot.Value);
			}
		}

		TArray<TPair<const void*, void*>> Slots;
		uint32 Mask = 0;
		int32 Num = 0;
	};

	// What the batch of modules that this thread registers keeps track of.
	struct FRegistrationBatch
	{
		// Its packages: the classes of a batch live in one of them, which is then found without a lookup by path.
		TArray<UPackage*> Packages;
		// What the registry refused, by the library whose record it was.
		TArray<FLibraryRefusal> Refusals;
		// The type objects it made, by the generated static that holds each once
		// the batch is whole; until then this thread alone finds them, here.
		FMadeTypes Made;
		// The libraries whose types it registers: no other thread makes one of
		// them meanwhile (it waits for the batch), so making one claims nothing.
		TArray<FLibraryRange> Libraries;
		// What it claimed of other libraries' types, ended with the batch.
		TArray<FFirstUseKey> Claims;
		// The packages' statics that registration set, emptied when the batch is undone.
		TArray<void**> Slots;
		// The batch this one is registered inside (a default object's constructor may load a module).
		FRegistrationBatch* Enclosing = nullptr;

		void* FindMade(const void* Slot) const
		{
			for (const FRegistrationBatch* Batch = this; Batch; Batch = Batch->Enclosing)
			{
				if (void* Found = Batch->Made.Find(Slot)) return Found;
			}
			return nullptr;
		}
		bool HoldsLibraryOf(const void* Slot) const
		{
			for (const FLibraryRange& Library : Libraries)
			{
				if (Library.Holds(Slot)) return true;
			}
			return false;
		}
	};
	UE_REGISTRATION_THREAD_LOCAL FRegistrationBatch* RegisteringHere = nullptr;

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

	// What making a type object outside its library's batch claims (Misc/FirstUse.h): the static that will hold it.
	constexpr char TypeDomain = 0;
	FFirstUseKey TypeKey(const void* Slot)
	{
		return FFirstUseKey{&TypeDomain, UPTRINT(Slot)};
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
		TArray<FLibraryRange> Libraries;
	};

	// What a library claims from its static initialisers until its batch is
	// registered, when a module library opens: a type of it asked for on another
	// thread meanwhile (its code is callable once the library is open) waits for
	// the batch to make it whole. The libraries awaited are few: their address
	// ranges are listed, so that asking for a type costs no search of every
	// library loaded.
	constexpr char LibraryDomain = 0;
	struct FAwaitedLibraries
	{
		std::mutex Lock;
		TArray<FLibraryRange> Ranges;
		std::atomic<int32> Num = 0;
	};
	FAwaitedLibraries& AwaitedLibraries()
	{
		static FAwaitedLibraries& Awaited = *new FAwaitedLibraries();
		return Awaited;
	}

	FFirstUseKey LibraryKey(const FLibraryRange& Library)
	{
		return FFirstUseKey{&LibraryDomain, Library.Begin};
	}

	// The library that holds Address: the loader's own index of what it mapped,
	// which needs no search of symbols.
	FLibraryRange LibraryOf(const void* Address)
	{
		dl_find_object Found;
		if (_dl_find_object(const_cast<void*>(Address), &Found) != 0) return FLibraryRange();
		return FLibraryRange{UPTRINT(Found.dlfo_map_start), UPTRINT(Found.dlfo_map_end)};
	}

	// Claims the library that holds Address until its batch is registered (EndAwaitingLibrary).
	FLibraryRange AwaitLibraryOf(const void* Address)
	{
		const FLibraryRange Library = LibraryOf(Address);
		if (!Library.Begin) return Library;
		FFirstUseClaim Claim(LibraryKey(Library));
		Claim.HandOn();
		FAwaitedLibraries& Awaited = AwaitedLibraries();
		std::lock_guard Guard(Awaited.Lock);
		Awaited.Ranges.Add(Library);
		Awaited.Num.store(Awaited.Ranges.Num(), std::memory_order_release);
		return Library;
	}

	void EndAwaitingLibrary(const FLibraryRange& Library)
	{
		{
			FAwaitedLibraries& Awaited = AwaitedLibraries();
			std::lock_guard Guard(Awaited.Lock);
			for (int32 Index = Awaited.Ranges.Num() - 1; Index >= 0; --Index)
			{
				if (Awaited.Ranges[Index].Begin == Library.Begin) Awaited.Ranges.RemoveAt(Index);
			}
			Awaited.Num.store(Awaited.Ranges.Num(), std::memory_order_release);
		}
		FFirstUseClaim::End(LibraryKey(Library));
	}

	// Waits while the library that holds Address awaits its registration on another thread.
	void WaitForLibraryOf(const void* Address)
	{
		FAwaitedLibraries& Awaited = AwaitedLibraries();
		if (Awaited.Num.load(std::memory_order_acquire) == 0) return;
		FFirstUseKey Key;
		{
			std::lock_guard Guard(Awaited.Lock);
			for (const FLibraryRange& Range : Awaited.Ranges)
			{
				if (Range.Holds(Address)) Key = LibraryKey(Range);
			}
		}
		if (Key.Domain) FFirstUseClaim::WaitUntilEnded(Key);
	}

	bool RegisterSharedQueueHolding(const void* Slot);
	// Where the types of the library that holds Slot are: put back by an
	// undone registration for a later load, claimed by a registration under
	// way, or neither.
	enum class ELibraryTypes
	{
		Undone,
		Awaited,
		Other
	};
	ELibraryTypes LibraryTypesOf(const void* Slot);

	// How a type object (a class's shell, a class, a structure, an enumeration,
	// a function) is made on first use into Slot, the static that its generated
	// getter reads. Inside the batch that registers its library, this thread
	// alone finds it until the batch is whole and sets every slot at once (see
	// FBatchScope); other threads wait for the batch. Otherwise its maker claims
	// the slot (Misc/FirstUse.h); outside a batch it sets the slot, and shows
	// what the registry holds of it, once the object is whole (Finish).
	class FTypeMaking
	{
	public:
		// bShell: a class's shell, which its library's batch fills in later
		// unless the class is whole from the start (the object system's own).
		explicit FTypeMaking(void* InSlot, bool bShell = false) : Slot(InSlot), Batch(RegisteringHere)
		{
			if ((ExistingType = Published())) return;
			if (Batch)
			{
				if ((ExistingType = Batch->FindMade(Slot))) return;
				if (Batch->HoldsLibraryOf(Slot))
				{
					bMake = true;
					return;
				}
			}
			// Its library's types are queued, or registered on another thread: made whole there.
			if (bShell && !RegisterSharedQueueHolding(Slot)) return;
			for (;;)
			{
				WaitForLibraryOf(Slot);
				if ((ExistingType = Published())) return;
				if (!bShell) break;
				// A registration of it undone meanwhile put its types back for a later load: not made until then.
				const ELibraryTypes Types = LibraryTypesOf(Slot);
				if (Types == ELibraryTypes::Undone) return;
				if (Types != ELibraryTypes::Awaited) break;
			}
			Claim.emplace(TypeKey(Slot));
			// Asked for again while this thread makes it.
			if (Claim->IsMadeHere())
			{
				ExistingType = Claim->MadeSoFar();
				return;
			}
			if ((ExistingType = Published())) return;
			bMake = true;
			// Outside a batch too, other threads find it (and what is made for it) by path only once it is whole.
			if (!Batch) MadeHere.emplace();
		}

		// Whether this thread makes it now; else Existing() is the answer.
		bool ShouldMake() const { return bMake; }
		void* Existing() const { return ExistingType; }

		// This thread's later askers find Made from now on: its own making may ask for it.
		void Begin(void* Made)
		{
			if (Claim) Claim->SetMadeSoFar(Made);
			if (!Batch) return;
			Batch->Made.Add(Slot, Made);
			if (!Claim) return;
			// Ended with the batch, which sets the slot.
			Claim->HandOn();
			Batch->Claims.Add(TypeKey(Slot));
		}
		// Made whole outside a batch: shown to every thread.
		void Finish(void* Made)
		{
			if (!MadeHere) return;
			MadeHere->Publish();
			std::atomic_ref<void*>(*static_cast<void**>(Slot)).store(Made, std::memory_order_release);
		}

	private:
		void* Published() const { return std::atomic_ref<void*>(*static_cast<void**>(Slot)).load(std::memory_order_acquire); }

		void* Slot;
		// The batch this thread registers, if any.
		FRegistrationBatch* Batch;
		void* ExistingType = nullptr;
		bool bMake = false;
		std::optional<FFirstUseClaim> Claim;
		// After the claim: undone before the claim ends.
		std::optional<FUObjectRegistry::FBatchObjects> MadeHere;
	};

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

	// What any thread's next load, or first use of a class of it, registers:
	// the types of the libraries that the program starts with (queued before
	// any module library opened), of batches that were undone, and what a
	// thread that ended left queued.
	struct FSharedPending
	{
		std::mutex Lock;
		FPendingRegistrations Queue;
		// Whether a library's static initialisers are queueing its types: its
		// package comes last, so until then its types are queued in part.
		bool bLibraryOpen = false;
		// What a registration outside a load refused, for the next load to charge.
		TArray<FLibraryRefusal> Unreported;
		// The libraries of the queue's types that an undone registration put back:
		// registered only by a load, which fails with the reason if they fail again.
		TArray<FLibraryRange> Undone;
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

	// Where a library's static initialiser queues its types (bPackage: its
	// package, queued last), under the lock when shared.
	template <typename QueueType>
	void QueueTypes(bool bPackage, QueueType&& Queue)
	{
		FSharedPending& Shared = SharedPending();
		if (FModuleManager::Get().HasBegunLoading()) return Queue(PendingHere);
		std::lock_guard Guard(Shared.Lock);
		Queue(Shared.Queue);
		Shared.bLibraryOpen = !bPackage;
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

UClass* GetPrivateStaticClassBody(UClass*& ReturnClass, const FClassShellParams& Params)
{
	FTypeMaking Making(&ReturnClass, !(Params.ClassFlags & CLASS_Constructed));
	if (!Making.ShouldMake()) return static_cast<UClass*>(Making.Existing());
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
		new (Memory) UClass(Initializer);
	}
	// The class of packages or of classes, this one as its functions register, its batch's others.
	Making.Begin(Class);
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
		NoteSlot(&OutPackage);
		OutPackage->PackageFlags |= Params.PackageFlags | PKG_CompiledIn;
		OutPackage->BodyHash = Params.BodyCRC;
		OutPackage->DeclarationsHash = Params.DeclarationsCRC;
		for (int32 Index = 0; Index < Params.NumSingletons; ++Index) Params.SingletonFuncs[Index]();
	}

	UEnum* ConstructUEnum(UEnum*& OutEnum, const FEnumParams& Params)
	{
		FTypeMaking Making(&OutEnum);
		if (!Making.ShouldMake()) return static_cast<UEnum*>(Making.Existing());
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
		if (!Making.ShouldMake()) return static_cast<UScriptStruct*>(Making.Existing());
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
		if (!Making.ShouldMake()) return static_cast<UFunction*>(Making.Existing());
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
		if (!Making.ShouldMake()) return static_cast<UClass*>(Making.Existing());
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

void RegisterCompiledInInfo(const TCHAR* PackageName, const FClassRegisterCompiledInInfo* ClassInfo, SIZE_T NumClassInfo,
	const FStructRegisterCompiledInInfo* StructInfo, SIZE_T NumStructInfo, const FEnumRegisterCompiledInInfo* EnumInfo, SIZE_T NumEnumInfo)
{
	QueueTypes(false, [&](FPendingRegistrations& Queue) {
		for (SIZE_T Index = 0; Index < NumClassInfo; ++Index) Queue.Classes.Add(&ClassInfo[Index]);
		for (SIZE_T Index = 0; Index < NumStructInfo; ++Index) Queue.Structs.Add(&StructInfo[Index]);
		for (SIZE_T Index = 0; Index < NumEnumInfo; ++Index) Queue.Enums.Add(&EnumInfo[Index]);
	});
}

void RegisterCompiledInInfo(const TCHAR* PackageName, const FPackageRegisterCompiledInInfo& PackageInfo)
{
	QueueTypes(true, [&](FPendingRegistrations& Queue) {
		Queue.Packages.Add(&PackageInfo);
		// Only once modules load: the program's own libraries may be used before any registration.
		if (!FModuleManager::Get().HasBegunLoading()) return;
		if (const FLibraryRange Library = AwaitLibraryOf(&PackageInfo); Library.Begin) Queue.Libraries.Add(Library);
	});
}

void RegisterIntrinsicClasses();

namespace
{
	// Puts an undone batch's types back in the shared queue for a later load,
	// which claims their libraries again as it takes them.
	void Requeue(const FPendingRegistrations& Undone)
	{
		FPendingRegistrations Types = Undone;
		Types.Libraries.Empty();
		FSharedPending& Shared = SharedPending();
		std::lock_guard Guard(Shared.Lock);
		Append(Shared.Queue, Types);
		for (const FPackageRegisterCompiledInInfo* Info : Types.Packages)
		{
			const FLibraryRange Library = LibraryOf(Info);
			if (Library.Begin && !IsListed(Shared.Undone, Library)) Shared.Undone.Add(Library);
		}
	}

	// Ends a batch however its registration ends: whole, it shows what it made
	// to every thread at once (the registry's objects, then the types'
	// statics, then the waiting askers); undone, the packages' statics are
	// emptied, its types are put back in the shared queue for a later load
	// (before its askers wake, so that they find them there) and what it
	// claimed is free to be made again.
	class FBatchScope
	{
	public:
		explicit FBatchScope(const FPendingRegistrations& InPending) : Pending(InPending), Libraries(InPending.Libraries)
		{
			// Other threads await these libraries: their types claim nothing.
			Batch.Libraries = Libraries;
			Batch.Enclosing = RegisteringHere;
			RegisteringHere = &Batch;
		}
		~FBatchScope()
		{
			RegisteringHere = Batch.Enclosing;
			if (bWhole) Batch.Made.Publish();
			else
			{
				for (void** Slot : Batch.Slots) *Slot = nullptr;
				Requeue(Pending);
			}
			for (const FFirstUseKey& Claim : Batch.Claims) FFirstUseClaim::End(Claim);
			for (const FLibraryRange& Library : Libraries) EndAwaitingLibrary(Library);
		}
		FBatchScope(const FBatchScope&) = delete;
		FBatchScope& operator=(const FBatchScope&) = delete;

		void Publish() { bWhole = true; }

		FRegistrationBatch Batch;

	private:
		const FPendingRegistrations& Pending;
		// The libraries whose claims end with the batch, whole or undone.
		const TArray<FLibraryRange>& Libraries;
		bool bWhole = false;
	};

	void RegisterBatch(const FPendingRegistrations& Batch, TArray<FLibraryRefusal>& Refusals)
	{
		const auto Refuse = [&Refusals](const FString& Library, const FString& Refusal) {
			UE_LOG(LogRegistration, Error, "%s", *Refusal);
			Refusals.Add(FLibraryRefusal{Library, Refusal});
		};
		FBatchScope Scope(Batch);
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
		int64 NumFunctions = 0;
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
			NumFunctions += Info->Counts.NumFunctions;
			ObjectBytes += Info->Counts.NumFunctions * FRegistrationMemory::ObjectBytes(sizeof(UFunction));
		}
		// Refused only when other threads have made objects since.
		FUObjectRegistry::Get().Reserve(NumObjects);
		Objects.Reserve(int32(NumObjects));
		// Its types' statics and its functions'.
		Scope.Batch.Made.Reserve(int32(Batch.Structs.Num() + Batch.Enums.Num() + 2 * Batch.Classes.Num() + NumFunctions));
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

namespace
{
	bool IsEmpty(const FPendingRegistrations& Batch)
	{
		return Batch.Packages.IsEmpty() && Batch.Classes.IsEmpty() && Batch.Structs.IsEmpty() && Batch.Enums.IsEmpty();
	}

	// Registers what the shared queue holds, in batches of its own. Its
	// libraries that no thread awaits yet (the program's own, an undone batch's)
	// are claimed as the queue is taken, so that a type of them asked for on
	// another thread meanwhile waits for the batch that makes it whole.
	void RegisterSharedQueue(TArray<FLibraryRefusal>& Refusals)
	{
		FSharedPending& Shared = SharedPending();
		for (;;)
		{
			FPendingRegistrations Batch;
			{
				std::lock_guard Guard(Shared.Lock);
				std::swap(Batch, Shared.Queue);
				Shared.Undone.Empty();
				for (const FPackageRegisterCompiledInInfo* Info : Batch.Packages)
				{
					const auto Holds = [Info](const FLibraryRange& Library) { return Library.Holds(Info); };
					if (Batch.Libraries.FindByPredicate(Holds)) continue;
					if (const FLibraryRange Library = AwaitLibraryOf(Info); Library.Begin) Batch.Libraries.Add(Library);
				}
			}
			if (IsEmpty(Batch)) return;
			RegisterBatch(Batch, Refusals);
		}
	}

	bool IsQueuedLocked(const FSharedPending& Shared, const FLibraryRange& Library)
	{
		const auto Holds = [&Library](const FPackageRegisterCompiledInInfo* Info) { return Library.Holds(Info); };
		return Library.Begin && Shared.Queue.Packages.FindByPredicate(Holds);
	}

	ELibraryTypes LibraryTypesOf(const void* Slot)
	{
		const FLibraryRange Library = LibraryOf(Slot);
		FSharedPending& Shared = SharedPending();
		// The queue is taken and its libraries claimed under this lock.
		std::lock_guard Guard(Shared.Lock);
		if (IsListed(Shared.Undone, Library)) return ELibraryTypes::Undone;
		FAwaitedLibraries& Awaited = AwaitedLibraries();
		std::lock_guard AwaitedGuard(Awaited.Lock);
		return IsListed(Awaited.Ranges, Library) ? ELibraryTypes::Awaited : ELibraryTypes::Other;
	}

	// A class asked for before its library's types are registered: when they
	// wait in the shared queue (a library the program starts with, before the
	// first load), the queue is registered now, so that the type is made whole
	// by its batch rather than shown as a bare shell that the batch fills in.
	// Not while a library's static initialisers queue its types (they would be
	// registered in part). False when that registration failed: the type is
	// not made, as a bare shell of it would be shown half made and would keep
	// its library's next load from registering.
	bool RegisterSharedQueueHolding(const void* Slot)
	{
		FSharedPending& Shared = SharedPending();
		const FLibraryRange Library = LibraryOf(Slot);
		{
			std::lock_guard Guard(Shared.Lock);
			if (IsListed(Shared.Undone, Library)) return false;
			if (Shared.bLibraryOpen || !IsQueuedLocked(Shared, Library)) return true;
		}
		RegisterIntrinsicClasses();
		TArray<FLibraryRefusal> Refusals;
		try
		{
			RegisterSharedQueue(Refusals);
		}
		catch (...)
		{
			// Put back for the next load, which fails with the reason.
		}
		// Charged by the next load.
		std::lock_guard Guard(Shared.Lock);
		Shared.Unreported.Append(Refusals);
		return !IsListed(Shared.Undone, Library);
	}
}

TArray<FLibraryRefusal> ProcessNewlyLoadedUObjectsByLibrary()
{
	RegisterIntrinsicClasses();
	TArray<FLibraryRefusal> Refusals;
	{
		FSharedPending& Shared = SharedPending();
		std::lock_guard Guard(Shared.Lock);
		std::swap(Refusals, Shared.Unreported);
	}
	// Registering may load nothing new, but it may queue more (a library's
	// registration never does today); take the queue whole each round.
	for (;;)
	{
		// The shared queue first: what this thread's libraries need of it is
		// then whole, or awaited, before their own code runs.
		RegisterSharedQueue(Refusals);
		FPendingRegistrations Batch;
		std::swap(Batch, static_cast<FPendingRegistrations&>(PendingHere));
		if (IsEmpty(Batch)) return Refusals;
		RegisterBatch(Batch, Refusals);
	}
}

FString ProcessNewlyLoadedUObjects()
{
	FString Joined;
	for (const FLibraryRefusal& Refusal : ProcessNewlyLoadedUObjectsByLibrary()) Joined += (Joined.IsEmpty() ? "" : "; ") + Refusal.Reason;
	return Joined;
}
