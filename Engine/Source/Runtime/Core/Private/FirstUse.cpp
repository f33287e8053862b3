#include "Misc/FirstUse.h"
#include "Containers/Array.h"
#include "Misc/TestPoints.h"
#include <condition_variable>
#include <mutex>
#include <optional>
#include <thread>

namespace
{
	struct FClaim
	{
		FFirstUseKey Key;
		std::thread::id Maker;
		void* MadeSoFar = nullptr;
	};

	// A thread blocked until the claim of Key ends.
	struct FWaiter
	{
		std::thread::id Thread;
		FFirstUseKey Key;
	};

	// The claims under way and the threads waiting for them: few at once (one
	// claim per thing being made on each thread), so lists searched in full,
	// whose room is kept, allocate nothing for a claim. Their lock is held only
	// to look at and change them, never while a thing is made; an end wakes the
	// waiters only when there are any.
	struct FClaims
	{
		std::mutex Lock;
		std::condition_variable Ended;
		TArray<FClaim> UnderWay;
		TArray<FWaiter> Waiting;

		FClaim* Find(FFirstUseKey Key)
		{
			for (FClaim& Claim : UnderWay)
			{
				if (Claim.Key == Key) return &Claim;
			}
			return nullptr;
		}
		const FWaiter* WaiterOf(std::thread::id Thread) const
		{
			for (const FWaiter& Waiter : Waiting)
			{
				if (Waiter.Thread == Thread) return &Waiter;
			}
			return nullptr;
		}
		// Whether this thread's wait for Claimed would close a circle: its maker
		// waits for a thing whose maker waits ... for a thing this thread makes.
		// OutCircle, when given: Claimed, then each thing waited for along it.
		bool ClosesCircle(const FClaim& Claimed, TArray<FClaim>* OutCircle = nullptr) const
		{
			if (OutCircle) OutCircle->Add(Claimed);
			// No circle forms but through this wait: each step leads to a new thread.
			int32 Steps = 0;
			for (const FClaim* Each = &Claimed; Steps++ <= Waiting.Num();)
			{
				const FWaiter* Waiter = WaiterOf(Each->Maker);
				if (!Waiter) return false;
				Each = const_cast<FClaims*>(this)->Find(Waiter->Key);
				if (!Each) return false;
				if (OutCircle) OutCircle->Add(*Each);
				if (Each->Maker == std::this_thread::get_id()) return true;
			}
			return false;
		}
		void Wait(std::unique_lock<std::mutex>& Guard, FFirstUseKey Key)
		{
			Waiting.Add(FWaiter{std::this_thread::get_id(), Key});
			ReachTestPoint(ETestPoint::FirstUseWaits);
			Ended.wait(Guard);
			for (int32 Index = 0; Index < Waiting.Num(); ++Index)
			{
				if (Waiting[Index].Thread != std::this_thread::get_id()) continue;
				Waiting[Index] = Waiting.Last();
				Waiting.RemoveAt(Waiting.Num() - 1);
				break;
			}
		}
	};

	FClaims& Claims()
	{
		// Never destroyed: a thread may still make something as the process ends.
		static FClaims& Made = *new FClaims();
		return Made;
	}

	// "it is being made on another thread, which waits for B, which this thread
	// is making": named outside the lock, as naming a thing may use other claims.
	FString DescribeCircle(const TArray<FClaim>& Circle)
	{
		FString Text = "it is being made on another thread";
		for (int32 Index = 1; Index < Circle.Num(); ++Index)
		{
			const FClaim& Each = Circle[Index];
			Text += Index == 1 ? ", which waits for " : ", which another thread is making while it waits for ";
			Text += Each.Key.Domain->Describe(Each.Key, Each.MadeSoFar);
		}
		return Text + ", which this thread is making";
	}
}

namespace
{
	thread_local const FFirstUseNoWait* NoWaitHere = nullptr;
}

FFirstUseNoWait::FFirstUseNoWait(FString InWhy) : Why(std::move(InWhy)), Enclosing(NoWaitHere)
{
	NoWaitHere = this;
}

FFirstUseNoWait::~FFirstUseNoWait()
{
	NoWaitHere = Enclosing;
}

const FFirstUseNoWait* FFirstUseNoWait::Here()
{
	return NoWaitHere;
}

std::optional<FString> FFirstUseClaim::WhyNotWaited(const FFirstUseKey& Key)
{
	if (!NoWaitHere || Key.Domain->bOwnCodeAlone) return std::nullopt;
	return "it is being made on another thread, and " + NoWaitHere->GetWhy();
}

FFirstUseClaim::FFirstUseClaim(FFirstUseKey InKey) : Key(InKey)
{
	FClaims& All = Claims();
	// Only when a circle is found: a claim allocates nothing.
	std::optional<TArray<FClaim>> Circled;
	{
		std::unique_lock Guard(All.Lock);
		for (;;)
		{
			const FClaim* Found = All.Find(Key);
			if (!Found)
			{
				All.UnderWay.Add(FClaim{Key, std::this_thread::get_id(), nullptr});
				bOwned = true;
				break;
			}
			SoFar = Found->MadeSoFar;
			bMadeHere = Found->Maker == std::this_thread::get_id();
			if (bMadeHere) return;
			if (All.ClosesCircle(*Found))
			{
				All.ClosesCircle(*Found, &Circled.emplace());
				break;
			}
			if ((Circle = WhyNotWaited(Key))) return;
			All.Wait(Guard, Key);
		}
	}
	if (bOwned) ReachTestPoint(ETestPoint::FirstUseClaimed, &Key);
	else Circle = DescribeCircle(*Circled);
}

FFirstUseClaim::~FFirstUseClaim()
{
	if (bOwned) End(Key);
}

void FFirstUseClaim::SetMadeSoFar(void* Made)
{
	SoFar = Made;
	FClaims& All = Claims();
	std::lock_guard Guard(All.Lock);
	FClaim* Found = All.Find(Key);
	if (Found && Found->Maker == std::this_thread::get_id()) Found->MadeSoFar = Made;
}

void FFirstUseClaim::End(FFirstUseKey Key)
{
	FClaims& All = Claims();
	bool bWake = false;
	{
		std::lock_guard Guard(All.Lock);
		for (int32 Index = 0; Index < All.UnderWay.Num(); ++Index)
		{
			if (All.UnderWay[Index].Key == Key)
			{
				All.UnderWay[Index] = All.UnderWay.Last();
				All.UnderWay.RemoveAt(All.UnderWay.Num() - 1);
				break;
			}
		}
		bWake = All.Waiting.Num() > 0;
	}
	if (bWake) All.Ended.notify_all();
}

bool FFirstUseClaim::WaitUntilEnded(FFirstUseKey Key, FString* OutCircle)
{
	FClaims& All = Claims();
	// Only when a circle is found: a claim allocates nothing.
	std::optional<TArray<FClaim>> Circled;
	{
		std::unique_lock Guard(All.Lock);
		for (;;)
		{
			const FClaim* Found = All.Find(Key);
			if (!Found) return true;
			if (Found->Maker == std::this_thread::get_id()) return false;
			if (All.ClosesCircle(*Found))
			{
				All.ClosesCircle(*Found, &Circled.emplace());
				break;
			}
			if (std::optional<FString> Why = WhyNotWaited(Key))
			{
				if (OutCircle) *OutCircle = std::move(*Why);
				return false;
			}
			All.Wait(Guard, Key);
		}
	}
	if (OutCircle) *OutCircle = DescribeCircle(*Circled);
	return false;
}
