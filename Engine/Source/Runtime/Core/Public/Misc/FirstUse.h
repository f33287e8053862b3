#pragma once

#include "CoreTypes.h"
#include "UObject/NameTypes.h"
#include <optional>

// What the process makes on first use (a module and its start-up, the object
// system's classes, a class, a class's default object, a package) is made the
// way a C++ function-local static is: the first thread to ask claims that one
// thing and makes it with no shared lock held, so that the making may run code
// of the module's or the class's own, which may start threads and wait for
// them; a later asker of the same thing waits until the claim ends and looks
// again; an asker of anything else never waits. The thing is published (a
// release store) only when whole, and readers take no lock once it exists.
//
// No two threads wait for each other in a circle of claims. A thread that asks
// again for what it is making itself is told so (IsMadeHere), never made to
// wait for itself. A thread whose wait would close a circle (the maker of
// what it asks for waits, itself or through other makers, for a thing this
// thread is making) does not wait either: it is told so (IsInCircle, with what
// waits for what) and answers as the same request on one thread is answered,
// with what the other thread has made so far or with nothing. What a maker
// waits for outside claims (a worker it joins, a lock of its own) is not seen:
// a thread that asks for the very thing whose maker waits for it there waits
// for ever, as with a static. A thread that holds such a lock itself says so
// (FFirstUseNoWait): the loader's, while it opens a library and runs its
// static initialisers, which a maker needs to open, close or name a library.
// It never waits for another thread's claim then.
struct FFirstUseKey;

// A kind of thing made on first use, named by a static of its own, which says
// what one thing of the kind is in the message of a circle.
struct FFirstUseDomain
{
	// "the default object of /Game/Folder/Asset.Class", "module 'Name'", ...;
	// MadeSoFar is what its maker has made of it so far.
	FString (*Describe)(const FFirstUseKey& Key, void* MadeSoFar);
	// Whether its things are made by the object system's own code alone, which
	// takes no lock that claims do not see: waited for even by a thread that
	// holds one (FFirstUseNoWait).
	bool bOwnCodeAlone = false;
};

// A thing: a domain, and an identifier within it (an address, or a name's
// index), with the name when the identifier is a name's index.
struct FFirstUseKey
{
	FFirstUseKey() = default;
	FFirstUseKey(const FFirstUseDomain* InDomain, UPTRINT InId, FName InName = FName()) : Domain(InDomain), Id(InId), Name(InName) {}
	bool operator==(const FFirstUseKey& Other) const { return Domain == Other.Domain && Id == Other.Id; }

	const FFirstUseDomain* Domain = nullptr;
	UPTRINT Id = 0;
	FName Name;
};

class CORE_API FFirstUseClaim
{
public:
	// Claims Key for this thread, after waiting for another thread's claim of it
	// to end; or finds that this thread claims it already, or that waiting
	// would close a circle.
	explicit FFirstUseClaim(FFirstUseKey InKey);
	// Ends the claim, unless it was handed on (HandOn) or is not this object's.
	~FFirstUseClaim();
	FFirstUseClaim(const FFirstUseClaim&) = delete;
	FFirstUseClaim& operator=(const FFirstUseClaim&) = delete;

	// Whether this thread was making the thing already when it asked: the claim
	// is not this object's, and what is made so far is MadeSoFar.
	bool IsMadeHere() const { return bMadeHere; }
	// Whether another thread makes the thing and waiting for it would close a
	// circle, or this thread may not wait (FFirstUseNoWait): the claim is not
	// this object's, MadeSoFar is what that thread has made so far, and
	// GetCircle says what waits for what ("it is being made on another thread,
	// which waits for ..., which this thread is making"), or why not.
	bool IsInCircle() const { return Circle.has_value(); }
	const FString& GetCircle() const { return *Circle; }
	void* MadeSoFar() const { return SoFar; }
	// What this thread has made of the thing so far, for its own later askers
	// and for those whose wait would close a circle.
	void SetMadeSoFar(void* Made);
	// Keeps the claim after this object goes: End ends it, on any thread.
	void HandOn() { bOwned = false; }
	static void End(FFirstUseKey Key);
	// Waits until another thread's claim of Key ends, true then, or at once
	// when none has it. False, without waiting, when this thread has it, or
	// when waiting would close a circle or this thread may not wait, which
	// OutCircle then says (as GetCircle does).
	static bool WaitUntilEnded(FFirstUseKey Key, FString* OutCircle = nullptr);

private:
	// Why this thread answers a wait for another thread's claim of Key at
	// once, or none: the circle's text then.
	static std::optional<FString> WhyNotWaited(const FFirstUseKey& Key);

	FFirstUseKey Key;
	void* SoFar = nullptr;
	std::optional<FString> Circle;
	bool bMadeHere = false;
	bool bOwned = false;
};

// While one lives on a thread, the thread holds a lock that claims do not see
// and that another thread's making may need: the loader's, as the thread opens
// a library and runs its static initialisers. It never waits for another
// thread's claim meanwhile (but for a thing the object system's own code alone
// makes): the claim, or the wait, is answered at once, as one that would close
// a circle is, its text "it is being made on another thread, and " followed
// by Why. Scopes nest.
class CORE_API FFirstUseNoWait
{
public:
	explicit FFirstUseNoWait(FString InWhy);
	~FFirstUseNoWait();
	FFirstUseNoWait(const FFirstUseNoWait&) = delete;
	FFirstUseNoWait& operator=(const FFirstUseNoWait&) = delete;

	// The innermost on this thread, or null.
	static const FFirstUseNoWait* Here();
	const FString& GetWhy() const { return Why; }

private:
	FString Why;
	const FFirstUseNoWait* Enclosing;
};
