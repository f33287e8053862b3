#pragma once

#include "CoreTypes.h"

// What the process makes on first use (a module and its start-up, the object
// system's classes, a class, a class's default object, a package) is made the
// way a C++ function-local static is: the first thread to ask claims that one
// thing and makes it with no shared lock held, so that the making may run code
// of the module's or the class's own, which may start threads and wait for
// them; a later asker of the same thing waits until the claim ends and looks
// again; an asker of anything else never waits. The thing is published (a
// release store) only when whole, and readers take no lock once it exists.
//
// A thread that asks for the very thing whose maker waits for that thread waits
// for ever, as with a static. A thread that asks again for what it is making
// itself is told so (IsMadeHere), never made to wait for itself.
//
// A thing is named by a domain (the address of something of the kind: a
// static of its own) and an identifier within it (an address, or a name's
// index).
struct FFirstUseKey
{
	const void* Domain = nullptr;
	UPTRINT Id = 0;
	bool operator==(const FFirstUseKey& Other) const { return Domain == Other.Domain && Id == Other.Id; }
};

class CORE_API FFirstUseClaim
{
public:
	// Claims Key for this thread, after waiting for another thread's claim of it
	// to end; or finds that this thread claims it already.
	explicit FFirstUseClaim(FFirstUseKey InKey);
	// Ends the claim, unless it was handed on (HandOn) or is not this object's.
	~FFirstUseClaim();
	FFirstUseClaim(const FFirstUseClaim&) = delete;
	FFirstUseClaim& operator=(const FFirstUseClaim&) = delete;

	// Whether this thread was making the thing already when it asked: the claim
	// is not this object's, and what is made so far is MadeSoFar.
	bool IsMadeHere() const { return bMadeHere; }
	void* MadeSoFar() const { return SoFar; }
	// What this thread has made of the thing so far, for its own later askers.
	void SetMadeSoFar(void* Made);
	// Keeps the claim after this object goes: End ends it, on any thread.
	void HandOn() { bOwned = false; }
	static void End(FFirstUseKey Key);
	// Waits until another thread's claim of Key ends; at once when none has it.
	static void WaitUntilEnded(FFirstUseKey Key);
	// What this thread's claim of Key has made so far; null when it claims none.
	static void* MadeSoFarHere(FFirstUseKey Key);

private:
	FFirstUseKey Key;
	void* SoFar = nullptr;
	bool bMadeHere = false;
	bool bOwned = false;
};
