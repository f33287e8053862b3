#include "Misc/FirstUse.h"
#include "Containers/Array.h"
#include <condition_variable>
#include <mutex>
#include <thread>

namespace
{
	struct FClaim
	{
		FFirstUseKey Key;
		std::thread::id Maker;
		void* MadeSoFar = nullptr;
	};

	// The claims under way: few at once (one per thing being made on each
	// thread), so a list searched in full, whose room is kept, allocates
	// nothing for a claim. Its lock is held only to look at and change them,
	// never while a thing is made; an end wakes the waiters only when there are any.
	struct FClaims
	{
		std::mutex Lock;
		std::condition_variable Ended;
		int32 NumWaiting = 0;
		TArray<FClaim> UnderWay;

		FClaim* Find(FFirstUseKey Key)
		{
			for (FClaim& Claim : UnderWay)
			{
				if (Claim.Key == Key) return &Claim;
			}
			return nullptr;
		}
		void Wait(std::unique_lock<std::mutex>& Guard)
		{
			++NumWaiting;
			Ended.wait(Guard);
			--NumWaiting;
		}
	};

	FClaims& Claims()
	{
		// Never destroyed: a thread may still make something as the process ends.
		static FClaims& Made = *new FClaims();
		return Made;
	}
}

FFirstUseClaim::FFirstUseClaim(FFirstUseKey InKey) : Key(InKey)
{
	FClaims& All = Claims();
	std::unique_lock Guard(All.Lock);
	while (const FClaim* Found = All.Find(Key))
	{
		if (Found->Maker == std::this_thread::get_id())
		{
			bMadeHere = true;
			SoFar = Found->MadeSoFar;
			return;
		}
		All.Wait(Guard);
	}
	All.UnderWay.Add(FClaim{Key, std::this_thread::get_id(), nullptr});
	bOwned = true;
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
		bWake = All.NumWaiting > 0;
	}
	if (bWake) All.Ended.notify_all();
}

void FFirstUseClaim::WaitUntilEnded(FFirstUseKey Key)
{
	FClaims& All = Claims();
	std::unique_lock Guard(All.Lock);
	while (const FClaim* Found = All.Find(Key))
	{
		if (Found->Maker == std::this_thread::get_id()) return;
		All.Wait(Guard);
	}
}

void* FFirstUseClaim::MadeSoFarHere(FFirstUseKey Key)
{
	FClaims& All = Claims();
	std::lock_guard Guard(All.Lock);
	const FClaim* Found = All.Find(Key);
	return Found && Found->Maker == std::this_thread::get_id() ? Found->MadeSoFar : nullptr;
}
