#pragma once

#include "RegistrationBatch.h"
#include "UObjectRegistry.h"
#include <optional>

// How the types that libraries queue from their static initialisers become
// registered, and how a type is made on first use meanwhile.
//
// A library opened by a module load queues its types for that load, which
// registers them, as one batch, before the module starts; the library is
// claimed (Misc/FirstUse.h) from its static initialisers until then, so that a
// type of it asked for on another thread waits for the batch. Any other
// library (one the program starts with, one opened with dlopen by hand)
// queues its types, once its package is queued, where any thread finds them:
// the first use of one of its types, or the next load, registers them, a
// library per batch. A batch's types and objects are found by the
// registering thread alone until the batch is whole, then by every thread at
// once.
//
// A library stays mapped for the rest of the process from the moment it
// queues its first type: it is opened again as one that the loader never
// deletes (RTLD_NODELETE), so that neither its queued records nor, once
// registered, its types' code and data are unmapped under the registry when
// a program that opened it by hand closes it. Records that lie in no library
// mapped (one that could not be kept) are dropped, never read.
//
// A batch that throws (a default object's constructor, say) is undone, and
// charged to the library whose code threw: the load that ran it fails with the
// message, its types are kept apart for a later load of a module of its
// libraries (which tries again), and a getter of one of them gets nothing and
// logs why; every other library registers as before.

// The library that holds Address, from the loader's own index of what it
// mapped; empty when none does.
FLibraryRange LibraryOf(const void* Address);
// The file name of the library that holds Address: the module library of a
// registration record, or the program.
FString LibraryHolding(const void* Address);

// Tells the batch under way that the registry refused a type of its library
// (one registration record of it at Address), with the registry's reason.
void RefuseType(const void* Address, const UClass* Kind, std::string_view Name, const UObject* Outer);
// Notes a package's static that registration set, emptied if its batch is undone.
void NoteSlot(void* Slot);
// The package of a class's shell: one of the batch's, or made by path.
UPackage* PackageOfClass(const TCHAR* Path);

// What making a type object outside its library's batch claims: the static that will hold it.
FFirstUseKey TypeKey(const void* Slot);

// How a type object (a class's shell, a class, a structure, an enumeration,
// a function) is made on first use into Slot, the static that its generated
// getter reads. Inside the batch that registers its library, this thread
// alone finds it until the batch is whole and sets every slot at once; other
// threads wait for the batch. Otherwise its maker claims the slot; outside a
// batch it sets the slot, and shows what the registry holds of it, once the
// object is whole (Finish).
class FTypeMaking
{
public:
	// bShell: a class's shell, which its library's batch fills in later
	// unless the class is whole from the start (the object system's own).
	explicit FTypeMaking(void* InSlot, bool bShell = false);

	// Whether this thread makes it now; else Existing() is the answer.
	bool ShouldMake() const { return bMake; }
	void* Existing() const { return ExistingType; }
	// Why Existing() is null although the registry may hold the type: it
	// cannot be waited for, or its library's registration threw; null otherwise.
	const FString* WhyNot() const { return Why ? &*Why : nullptr; }
	// Logs WhyNot as an error, for the type Named ("the class /Script/A.B").
	void LogWhyNot(const FString& Named) const;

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
	void Finish(void* Made);

private:
	void* Published() const { return std::atomic_ref<void*>(*static_cast<void**>(Slot)).load(std::memory_order_acquire); }

	void* Slot;
	// The batch this thread registers, if any.
	FRegistrationBatch* Batch;
	void* ExistingType = nullptr;
	std::optional<FString> Why;
	bool bMake = false;
	std::optional<FFirstUseClaim> Claim;
	// After the claim: undone before the claim ends.
	std::optional<FUObjectRegistry::FBatchObjects> MadeHere;
};
