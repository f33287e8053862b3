#include "RegistrationQueue.h"
#include "Misc/ThrownMessage.h"
#include "UObject/UObjectGlobals.h"
#include "IntrinsicClasses.h"
#include "PropertyConstruction.h"
#include "RegistrationMemory.h"
#include "ScriptPackage.h"
#include "Modules/ModuleManager.h"
#include <dlfcn.h>
#include <link.h>

DEFINE_LOG_CATEGORY_STATIC(LogRegistration, Log, All)

FLibraryRange LibraryOf(const void* Address)
{
	dl_find_object Found;
	if (_dl_find_object(const_cast<void*>(Address), &Found) != 0) return FLibraryRange();
	return FLibraryRange{UPTRINT(Found.dlfo_map_start), UPTRINT(Found.dlfo_map_end)};
}

FString LibraryHolding(const void* Address)
{
	Dl_info Info;
	if (!dladdr(Address, &Info) || !Info.dli_fname || !*Info.dli_fname) return "an unknown library";
	const std::string_view Path(Info.dli_fname);
	return FString(Path.substr(Path.rfind('/') + 1));
}

namespace
{
	bool IsListed(const TArray<FLibraryRange>& Libraries, const FLibraryRange& Library)
	{
		return Libraries.FindByPredicate([&Library](const FLibraryRange& Each) { return Each.Begin == Library.Begin; }) != nullptr;
	}

	UE_REGISTRATION_THREAD_LOCAL FRegistrationBatch* RegisteringHere = nullptr;

	constexpr FFirstUseDomain TypeDomain{[](const FFirstUseKey& Key, void* MadeSoFar) {
		return MadeSoFar ? "the type " + static_cast<const UObject*>(MadeSoFar)->GetPathName()
						 : "a type of " + LibraryHolding(reinterpret_cast<const void*>(Key.Id));
	}};
}

FFirstUseKey TypeKey(const void* Slot)
{
	return FFirstUseKey{&TypeDomain, UPTRINT(Slot)};
}

void NoteSlot(void* Slot)
{
	if (RegisteringHere) RegisteringHere->Slots.Add(static_cast<void**>(Slot));
}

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

namespace
{
	struct FPendingRegistrations
	{
		TArray<const FPackageRegisterCompiledInInfo*> Packages;
		TArray<const FClassRegisterCompiledInInfo*> Classes;
		TArray<const FStructRegisterCompiledInInfo*> Structs;
		TArray<const FEnumRegisterCompiledInInfo*> Enums;
		// The libraries whose types these are, claimed until registered (see LibraryKey).
		TArray<FLibraryRange> Libraries;

		bool IsEmpty() const { return Packages.IsEmpty() && Classes.IsEmpty() && Structs.IsEmpty() && Enums.IsEmpty(); }
		void Append(const FPendingRegistrations& From)
		{
			Packages.Append(From.Packages);
			Classes.Append(From.Classes);
			Structs.Append(From.Structs);
			Enums.Append(From.Enums);
			Libraries.Append(From.Libraries);
		}
		// A record, the first package's when there is one: a library queues its package once whole.
		const void* AnyRecord() const
		{
			if (!Packages.IsEmpty()) return Packages[0];
			if (!Classes.IsEmpty()) return Classes[0];
			if (!Structs.IsEmpty()) return Structs[0];
			return Enums.IsEmpty() ? nullptr : Enums[0];
		}
		// Every library of the records, each once.
		TArray<FLibraryRange> RecordLibraries() const
		{
			TArray<FLibraryRange> Found;
			const auto Add = [&Found](const void* Record) {
				if (Found.FindByPredicate([Record](const FLibraryRange& Each) { return Each.Holds(Record); })) return;
				if (const FLibraryRange Library = LibraryOf(Record); Library.Begin) Found.Add(Library);
			};
			for (const void* Record : Packages) Add(Record);
			for (const void* Record : Classes) Add(Record);
			for (const void* Record : Structs) Add(Record);
			for (const void* Record : Enums) Add(Record);
			return Found;
		}
		bool HoldsRecordOf(const FLibraryRange& Library) const
		{
			const auto Holds = [&Library](const void* Record) { return Library.Holds(Record); };
			return Library.Begin && (Packages.FindByPredicate(Holds) || Classes.FindByPredicate(Holds) || Structs.FindByPredicate(Holds) ||
										Enums.FindByPredicate(Holds));
		}
		// Moves the records of Library, or those of no library mapped when it is empty, into To, in order.
		void MoveLibrary(const FLibraryRange& Library, FPendingRegistrations& To)
		{
			const auto Move = [&Library](auto& From, auto& Into) {
				for (int32 Index = 0; Index < From.Num();)
				{
					if (Library.Begin ? !Library.Holds(From[Index]) : LibraryOf(From[Index]).Begin != 0) ++Index;
					else
					{
						Into.Add(From[Index]);
						From.RemoveAt(Index);
					}
				}
			};
			Move(Packages, To.Packages);
			Move(Classes, To.Classes);
			Move(Structs, To.Structs);
			Move(Enums, To.Enums);
		}
	};

	// What a library is claimed by from its static initialisers until its
	// batch is registered, when a module load opens it, or from when a batch
	// takes its types: a type of it asked for on another thread meanwhile (its
	// code is callable once the library is open) waits for the batch to make it
	// whole. The libraries awaited are few: their address ranges are listed,
	// so that asking for a type costs no search of every library loaded.
	constexpr FFirstUseDomain LibraryDomain{
		[](const FFirstUseKey& Key, void*) { return "the types of " + LibraryHolding(reinterpret_cast<const void*>(Key.Id)); }};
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

	// Waits while the library that holds Address awaits its registration on
	// another thread. False, with why in OutWhyNot, when that is not waited for:
	// this thread registers it later, or waiting would close a circle.
	bool WaitForLibraryOf(const void* Address, std::optional<FString>& OutWhyNot)
	{
		FAwaitedLibraries& Awaited = AwaitedLibraries();
		if (Awaited.Num.load(std::memory_order_acquire) == 0) return true;
		FFirstUseKey Key;
		{
			std::lock_guard Guard(Awaited.Lock);
			for (const FLibraryRange& Range : Awaited.Ranges)
			{
				if (Range.Holds(Address)) Key = LibraryKey(Range);
			}
		}
		FString Circle;
		if (!Key.Domain || FFirstUseClaim::WaitUntilEnded(Key, &Circle)) return true;
		OutWhyNot = Circle.IsEmpty() ? FString("its library's types are registered on this thread after what it registers now") : Circle;
		return false;
	}

	// A batch that threw, kept apart from what any load registers: its types,
	// the libraries they are of, and why it was undone.
	struct FUndoneBatch
	{
		FPendingRegistrations Types;
		TArray<FLibraryRange> Libraries;
		FString Reason;
	};

	// What any thread's next load, or first use of a class of it, registers:
	// the types of the libraries that the program starts with, of those opened
	// by hand, and what a thread that ended left queued; and the batches that
	// threw, which only a load of one of their libraries' modules registers.
	struct FSharedPending
	{
		std::mutex Lock;
		FPendingRegistrations Queue;
		// What a registration outside a load refused, for the next load to charge.
		TArray<FLibraryRefusal> Unreported;
		TArray<FUndoneBatch> Undone;
	};
	FSharedPending& SharedPending()
	{
		static FSharedPending& Queue = *new FSharedPending();
		return Queue;
	}

	// What a thread queued and has not registered: at its end, any thread's.
	struct FThreadPending : FPendingRegistrations
	{
		~FThreadPending()
		{
			FSharedPending& Shared = SharedPending();
			std::lock_guard Guard(Shared.Lock);
			Shared.Queue.Append(*this);
		}
	};
	// What the libraries that this thread's module loads opened queued: each
	// load registers its own, and a load on another thread meanwhile its own.
	thread_local FThreadPending PendingHere;
	// What a library opened on this thread otherwise (by the program, by hand)
	// queued, until its package comes, last: then it is any thread's to register.
	thread_local FThreadPending StagedHere;

	void ShareStagedHere()
	{
		if (StagedHere.IsEmpty()) return;
		FSharedPending& Shared = SharedPending();
		std::lock_guard Guard(Shared.Lock);
		Shared.Queue.Append(StagedHere);
		static_cast<FPendingRegistrations&>(StagedHere) = FPendingRegistrations();
	}

	// Keeps the library that holds Record mapped for the rest of the process,
	// as one the loader is told never to delete: the registry reads its
	// records, then its types' code and data, for good, whoever closes it. Once
	// per library: its records are queued one after another.
	UE_REGISTRATION_THREAD_LOCAL UPTRINT KeptMappedLast = 0;
	void KeepMapped(const void* Record)
	{
		dl_find_object Found;
		if (!Record || _dl_find_object(const_cast<void*>(Record), &Found) != 0 || UPTRINT(Found.dlfo_map_start) == KeptMappedLast) return;
		KeptMappedLast = UPTRINT(Found.dlfo_map_start);
		// The program itself, nameless here, is never unmapped. Opened again
		// by the name the loader knows it by: it is found among those loaded.
		const char* Path = Found.dlfo_link_map ? Found.dlfo_link_map->l_name : nullptr;
		if (!Path || !*Path) return;
		if (void* Handle = dlopen(Path, RTLD_NOW | RTLD_NOLOAD | RTLD_NODELETE)) dlclose(Handle);
		else UE_LOG(LogRegistration, Error, "Cannot keep %s mapped: %s", Path, dlerror());
	}

	// Where a library's static initialiser queues its types (bPackage: its package).
	template <typename QueueType>
	void QueueTypes(bool bPackage, QueueType&& Queue)
	{
		if (FModuleManager::IsOpeningLibraryHere()) return Queue(PendingHere);
		Queue(StagedHere);
		if (bPackage) ShareStagedHere();
	}

	// Where the types of the library that holds Slot are: kept apart by an
	// undone registration for a later load, claimed by a registration under
	// way, or neither.
	enum class ELibraryTypes
	{
		Undone,
		Awaited,
		Other
	};
	// With why it was undone, when it was.
	ELibraryTypes LibraryTypesOf(const void* Slot, std::optional<FString>& OutUndone)
	{
		const FLibraryRange Library = LibraryOf(Slot);
		FSharedPending& Shared = SharedPending();
		// The queue is taken and its libraries claimed under this lock.
		std::lock_guard Guard(Shared.Lock);
		for (const FUndoneBatch& Undone : Shared.Undone)
		{
			if (!IsListed(Undone.Libraries, Library)) continue;
			OutUndone = Undone.Reason;
			return ELibraryTypes::Undone;
		}
		FAwaitedLibraries& Awaited = AwaitedLibraries();
		std::lock_guard AwaitedGuard(Awaited.Lock);
		return IsListed(Awaited.Ranges, Library) ? ELibraryTypes::Awaited : ELibraryTypes::Other;
	}

	// Ends a batch however its registration ends: whole, it shows what it made
	// to every thread at once (the registry's objects, then the types'
	// statics, then the waiting askers); undone, the packages' statics are
	// emptied, its types are kept apart, charged to the library whose code
	// threw (before its askers wake, so that they find them there), and what
	// it claimed is free to be made again.
	class FBatchScope
	{
	public:
		explicit FBatchScope(const FPendingRegistrations& InPending) : Pending(InPending)
		{
			// Other threads await these libraries: their types claim nothing.
			Batch.Libraries = Pending.Libraries;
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
				KeepApart();
			}
			for (const FFirstUseKey& Claim : Batch.Claims) FFirstUseClaim::End(Claim);
			for (const FLibraryRange& Library : Pending.Libraries) EndAwaitingLibrary(Library);
		}
		FBatchScope(const FBatchScope&) = delete;
		FBatchScope& operator=(const FBatchScope&) = delete;

		void Publish() { bWhole = true; }
		// What was thrown, as the batch ends by it: charged to the library
		// whose code ran (Batch.Running), or to its first library.
		void Threw(const FString& Message)
		{
			const void* Record = Batch.Running ? Batch.Running : Pending.AnyRecord();
			Reason = LibraryHolding(Record) + " " + Message;
		}

		FRegistrationBatch Batch;

	private:
		void KeepApart()
		{
			FUndoneBatch Undone{Pending, Pending.RecordLibraries(), Reason.IsEmpty() ? FString("its registration was undone") : Reason};
			Undone.Types.Libraries.Empty();
			FSharedPending& Shared = SharedPending();
			std::lock_guard Guard(Shared.Lock);
			Shared.Undone.Add(std::move(Undone));
		}

		const FPendingRegistrations& Pending;
		FString Reason;
		bool bWhole = false;
	};

	// "/Script/A (libA.so), /Script/B (libB.so)": what a batch registers, for messages.
	FString PackageNames(const TArray<const FPackageRegisterCompiledInInfo*>& Packages)
	{
		FString Names;
		for (const FPackageRegisterCompiledInInfo* Info : Packages)
			Names += (Names.IsEmpty() ? "" : ", ") + Info->OuterRegister()->GetPathName() + " (" + LibraryHolding(Info) + ")";
		return Names.IsEmpty() ? FString("no package") : Names;
	}

	void LogRefusal(TArray<FLibraryRefusal>& Refusals, const FString& Library, const FString& Refusal)
	{
		UE_LOG(LogRegistration, Error, "%s", *Refusal);
		Refusals.Add(FLibraryRefusal{Library, Refusal});
	}

	void RegisterTypes(FBatchScope& Scope, const FPendingRegistrations& Batch, TArray<FLibraryRefusal>& Refusals)
	{
		// After the scope: undone before the scope lets the classes it claimed be made again.
		FUObjectRegistry::FBatchObjects Objects;
		FRegistrationBatch& Registering = Scope.Batch;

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
		Registering.Made.Reserve(int32(Batch.Structs.Num() + Batch.Enums.Num() + 2 * Batch.Classes.Num() + NumFunctions));
		const FRegistrationMemory Memory(RecordBytes, ObjectBytes);
		ReservePropertyRecords(Memory.Records(), RecordBytes);

		TArray<UPackage*> Packages;
		Packages.Reserve(Batch.Packages.Num());
		for (const FPackageRegisterCompiledInInfo* Info : Batch.Packages)
		{
			Registering.Running = Info;
			Packages.Add(Info->OuterRegister());
		}
		for (int32 Index = 0; Index < Packages.Num(); ++Index)
		{
			if (CountRefusals[Index].IsEmpty()) continue;
			const FString Library = LibraryHolding(Batch.Packages[Index]);
			LogRefusal(Refusals, Library,
				FString::Printf("%s: the registration of %s %s", *Library, *Packages[Index]->GetPathName(), *CountRefusals[Index]));
		}
		Registering.Packages = Packages;
		for (const FClassRegisterCompiledInInfo* Info : Batch.Classes)
		{
			Registering.Running = Info;
			const int32 RefusedBefore = Registering.Refusals.Num();
			// A StaticClass written by hand that returns its static, which the batch sets only once it is whole.
			if (!Info->InnerRegister() && Registering.Refusals.Num() == RefusedBefore)
			{
				const FString Library = LibraryHolding(Info);
				Registering.Refusals.Add(FLibraryRefusal{Library,
					FString::Printf("%s: the StaticClass of %s gives no class while its library registers: it must return what "
									"GetPrivateStaticClassBody returns",
						*Library, Info->Name)});
			}
		}
		for (const FEnumRegisterCompiledInInfo* Info : Batch.Enums)
		{
			Registering.Running = Info;
			Info->OuterRegister();
		}
		for (const FStructRegisterCompiledInInfo* Info : Batch.Structs)
		{
			Registering.Running = Info;
			Info->OuterRegister();
		}
		TArray<UClass*> NewClasses;
		NewClasses.Reserve(Batch.Classes.Num());
		for (const FClassRegisterCompiledInInfo* Info : Batch.Classes)
		{
			Registering.Running = Info;
			NewClasses.Add(Info->OuterRegister());
		}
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
			for (const FPackageRegisterCompiledInInfo* Info : Batch.Packages) LogRefusal(Refusals, LibraryHolding(Info), Refusal);
		}
		for (int32 Index = 0; Index < NewClasses.Num(); ++Index)
		{
			Registering.Running = Batch.Classes[Index];
			if (NewClasses[Index]) NewClasses[Index]->GetDefaultObject(true);
		}
		Registering.Running = nullptr;
		Objects.Publish();
		Scope.Publish();
		for (const FLibraryRefusal& Refusal : Registering.Refusals) LogRefusal(Refusals, Refusal.Library, Refusal.Reason);
	}

	void RegisterBatch(const FPendingRegistrations& Batch, TArray<FLibraryRefusal>& Refusals)
	{
		FBatchScope Scope(Batch);
		try
		{
			RegisterTypes(Scope, Batch, Refusals);
		}
		catch (...)
		{
			Scope.Threw(ThrownMessage());
			throw;
		}
	}

	// Takes the types of one library from the shared queue (the first one
	// queued), claimed for the batch that registers them: a type of it asked
	// for on another thread meanwhile waits for that batch. Empty when the
	// queue is.
	FPendingRegistrations TakeSharedLibrary()
	{
		FPendingRegistrations Taken;
		FSharedPending& Shared = SharedPending();
		std::lock_guard Guard(Shared.Lock);
		const void* First = Shared.Queue.AnyRecord();
		if (!First) return Taken;
		FLibraryRange Library = LibraryOf(First);
		if (!Library.Begin)
		{
			// Kept mapped from their queueing (KeepMapped), records never lie
			// outside a library; should they, they are not read.
			FPendingRegistrations Unmapped;
			Shared.Queue.MoveLibrary(Library, Unmapped);
			UE_LOG(LogRegistration, Error, "Dropped %d queued types whose library is no longer mapped",
				Unmapped.Packages.Num() + Unmapped.Classes.Num() + Unmapped.Structs.Num() + Unmapped.Enums.Num());
			if (!(First = Shared.Queue.AnyRecord())) return Taken;
			Library = LibraryOf(First);
		}
		Shared.Queue.MoveLibrary(Library, Taken);
		// Claimed already by a thread that ended before registering it.
		TArray<FLibraryRange>& Claimed = Shared.Queue.Libraries;
		for (int32 Index = 0; Index < Claimed.Num(); ++Index)
		{
			if (Claimed[Index].Begin != Library.Begin) continue;
			Taken.Libraries.Add(Claimed[Index]);
			Claimed.RemoveAt(Index);
			return Taken;
		}
		if (Library.Begin) Taken.Libraries.Add(AwaitLibraryOf(First));
		return Taken;
	}

	// Registers what the shared queue holds, a library per batch. A library
	// whose registration throws is kept apart, charged with what it threw:
	// the others go on.
	void RegisterSharedQueue(TArray<FLibraryRefusal>& Refusals)
	{
		for (;;)
		{
			const FPendingRegistrations Batch = TakeSharedLibrary();
			if (Batch.IsEmpty()) return;
			try
			{
				RegisterBatch(Batch, Refusals);
			}
			catch (...)
			{
				// Undone: its getters say why, and a load of its module tries again.
			}
		}
	}

	// Registers again the undone batches of the library that holds Address,
	// for a load of its module: a throw fails that load.
	void RegisterUndoneOf(const void* Address, TArray<FLibraryRefusal>& Refusals)
	{
		const FLibraryRange Library = LibraryOf(Address);
		for (;;)
		{
			FPendingRegistrations Batch;
			{
				FSharedPending& Shared = SharedPending();
				std::lock_guard Guard(Shared.Lock);
				int32 Found = 0;
				while (Found < Shared.Undone.Num() && !(Library.Begin && IsListed(Shared.Undone[Found].Libraries, Library))) ++Found;
				if (Found == Shared.Undone.Num()) return;
				Batch = std::move(Shared.Undone[Found].Types);
				// Claimed before it leaves the list, so that an asker finds it one or the other.
				for (const FLibraryRange& Each : Shared.Undone[Found].Libraries)
					Batch.Libraries.Add(AwaitLibraryOf(reinterpret_cast<const void*>(Each.Begin)));
				Shared.Undone.RemoveAt(Found);
			}
			RegisterBatch(Batch, Refusals);
		}
	}

	// A class asked for before its library's types are registered: when they
	// wait in the shared queue (a library the program starts with, or one opened
	// by hand), the queue is registered now, so that the type is made whole by
	// its batch rather than shown as a bare shell that the batch fills in.
	// False, with why, when its library's registration threw: the type is not
	// made, as a bare shell of it would be shown half made and would keep its
	// library's next load from registering.
	bool RegisterSharedQueueHolding(const void* Slot, std::optional<FString>& OutWhyNot)
	{
		ShareStagedHere();
		if (LibraryTypesOf(Slot, OutWhyNot) == ELibraryTypes::Undone) return false;
		FSharedPending& Shared = SharedPending();
		{
			std::lock_guard Guard(Shared.Lock);
			if (!Shared.Queue.HoldsRecordOf(LibraryOf(Slot))) return true;
		}
		// Registering runs constructors, which may wait for threads that need the loader's lock this thread holds.
		if (FModuleManager::IsOpeningLibraryHere())
		{
			OutWhyNot = "the types of " + LibraryHolding(Slot) +
				" are not registered yet, and a static initialiser only queues types: this thread is opening a library";
			return false;
		}
		RegisterIntrinsicClasses();
		TArray<FLibraryRefusal> Refusals;
		RegisterSharedQueue(Refusals);
		{
			// Charged by the next load.
			std::lock_guard Guard(Shared.Lock);
			Shared.Unreported.Append(Refusals);
		}
		return LibraryTypesOf(Slot, OutWhyNot) != ELibraryTypes::Undone;
	}
}

FTypeMaking::FTypeMaking(void* InSlot, bool bShell) : Slot(InSlot), Batch(RegisteringHere)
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
	if (bShell && !RegisterSharedQueueHolding(Slot, Why)) return;
	for (;;)
	{
		if (!WaitForLibraryOf(Slot, Why)) return;
		if ((ExistingType = Published())) return;
		if (!bShell) break;
		// A registration of it undone meanwhile keeps its types for a later load: not made until then.
		const ELibraryTypes Types = LibraryTypesOf(Slot, Why);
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
	if (Claim->IsInCircle())
	{
		Why = Claim->GetCircle();
		return;
	}
	if ((ExistingType = Published())) return;
	bMake = true;
	// Outside a batch too, other threads find it (and what is made for it) by path only once it is whole.
	if (!Batch) MadeHere.emplace();
}

void FTypeMaking::LogWhyNot(const FString& Named) const
{
	UE_LOG(LogRegistration, Error, "Cannot make %s: %s", *Named, **Why);
}

void FTypeMaking::Finish(void* Made)
{
	if (!MadeHere) return;
	MadeHere->Publish();
	std::atomic_ref<void*>(*static_cast<void**>(Slot)).store(Made, std::memory_order_release);
}

void RegisterCompiledInInfo(const TCHAR* PackageName, const FClassRegisterCompiledInInfo* ClassInfo, SIZE_T NumClassInfo,
	const FStructRegisterCompiledInInfo* StructInfo, SIZE_T NumStructInfo, const FEnumRegisterCompiledInInfo* EnumInfo, SIZE_T NumEnumInfo)
{
	KeepMapped(NumClassInfo ? static_cast<const void*>(ClassInfo) : NumStructInfo ? static_cast<const void*>(StructInfo) : NumEnumInfo ? EnumInfo : nullptr);
	QueueTypes(false, [&](FPendingRegistrations& Queue) {
		for (SIZE_T Index = 0; Index < NumClassInfo; ++Index) Queue.Classes.Add(&ClassInfo[Index]);
		for (SIZE_T Index = 0; Index < NumStructInfo; ++Index) Queue.Structs.Add(&StructInfo[Index]);
		for (SIZE_T Index = 0; Index < NumEnumInfo; ++Index) Queue.Enums.Add(&EnumInfo[Index]);
	});
}

void RegisterCompiledInInfo(const TCHAR* PackageName, const FPackageRegisterCompiledInInfo& PackageInfo)
{
	KeepMapped(&PackageInfo);
	QueueTypes(true, [&](FPendingRegistrations& Queue) {
		Queue.Packages.Add(&PackageInfo);
		// A module load's library is claimed from here until the load registers it.
		if (!FModuleManager::IsOpeningLibraryHere()) return;
		if (const FLibraryRange Library = AwaitLibraryOf(&PackageInfo); Library.Begin) Queue.Libraries.Add(Library);
	});
}

TArray<FLibraryRefusal> ProcessNewlyLoadedUObjectsByLibrary(const void* Library)
{
	RegisterIntrinsicClasses();
	// What this thread queued by hand, and its package with it.
	ShareStagedHere();
	TArray<FLibraryRefusal> Refusals;
	{
		FSharedPending& Shared = SharedPending();
		std::lock_guard Guard(Shared.Lock);
		std::swap(Refusals, Shared.Unreported);
	}
	// The shared queue first: what this thread's libraries need of it is then
	// whole, or awaited, before their own code runs.
	RegisterSharedQueue(Refusals);
	if (Library) RegisterUndoneOf(Library, Refusals);
	// Registering may load nothing new, but it may queue more (a library's
	// registration never does today); take the queue whole each round.
	for (;;)
	{
		FPendingRegistrations Batch;
		std::swap(Batch, static_cast<FPendingRegistrations&>(PendingHere));
		if (Batch.IsEmpty()) return Refusals;
		RegisterBatch(Batch, Refusals);
		RegisterSharedQueue(Refusals);
	}
}

FString ProcessNewlyLoadedUObjects()
{
	FString Joined;
	for (const FLibraryRefusal& Refusal : ProcessNewlyLoadedUObjectsByLibrary(nullptr))
		Joined += (Joined.IsEmpty() ? "" : "; ") + Refusal.Reason;
	return Joined;
}

namespace
{
	// Loading a library registers what it declares, before its module starts.
	const bool bHookedIntoModuleManager = [] {
		FModuleManager::Get().ProcessLoadedObjectsCallback = &ProcessNewlyLoadedUObjectsByLibrary;
		return true;
	}();
}
