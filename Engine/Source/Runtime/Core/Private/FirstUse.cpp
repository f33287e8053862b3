#include "Misc/FirstUse.h"
#include <condition_variable>
#include <mutex>
#include <thread>
#include <unordered_map>

namespace
{
	struct FKeyHash
	{
		size_t operator()(const FFirstUseKey& Key) const { return std::hash<const void*>()(Key.Domain) ^ (Key.Id * 0x9E3779B97F4A7C15ull); }
	};

	struct FClaim
	{
		std::thread::id Maker;
		void* MadeSoFar = nullptr;
	};

	// The claims under way. Its lock is held only to look at and change them,
	// never while a thing is made; one wake-up for every end, as ends are rare.
	struct FClaims
	{
		std::mutex Lock;
		std::condition_variable Ended;
		std::unordered_map<FFirstUseKey, FClaim, FKeyHash> ByKey;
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
	for (;;)
	{
		const auto Found = All.ByKey.find(Key);
		if (Found == All.ByKey.end()) break;
		if (Found->second.Maker == std::this_thread::get_id())
		{
			bMadeHere = true;
			SoFar = Found->second.MadeSoFar;
			return;
		}
		All.Ended.wait(Guard);
	}
	All.ByKey.emplace(Key, FClaim{std::this_thread::get_id(), nullptr});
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
	const auto Found = All.ByKey.find(Key);
	if (Found != All.ByKey.end() && Found->second.Maker == std::this_thread::get_id()) Found->second.MadeSoFar = Made;
}

void FFirstUseClaim::End(FFirstUseKey Key)
{
	FClaims& All = Claims();
	{
		std::lock_guard Guard(All.Lock);
		All.ByKey.erase(Key);
	}
	All.Ended.notify_all();
}

void FFirstUseClaim::WaitUntilEnded(FFirstUseKey Key)
{
	FClaims& All = Claims();
	std::unique_lock Guard(All.Lock);
	for (;;)
	{
		const auto Found = All.ByKey.find(Key);
		if (Found == All.ByKey.end() || Found->second.Maker == std::this_thread::get_id()) return;
		All.Ended.wait(Guard);
	}
}

void* FFirstUseClaim::MadeSoFarHere(FFirstUseKey Key)
{
	FClaims& All = Claims();
	std::lock_guard Guard(All.Lock);
	const auto Found = All.ByKey.find(Key);
	return Found != All.ByKey.end() && Found->second.Maker == std::this_thread::get_id() ? Found->second.MadeSoFar : nullptr;
}
