#include "ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

namespace
{
constexpr size_t ItemsPerWorker = 8;
}

size_t WorkerCountFor(size_t Count)
{
	const size_t Cores = std::max<size_t>(1, std::thread::hardware_concurrency());
	return std::clamp<size_t>(Count / ItemsPerWorker, 1, Cores);
}

void ParallelFor(size_t Count, size_t WorkerCount, const std::function<void(size_t Index, size_t Worker)>& Task)
{
	std::atomic<size_t> NextIndex{0};
	const auto Work = [&](size_t Worker) {
		for (size_t Index = NextIndex++; Index < Count; Index = NextIndex++)
		{
			Task(Index, Worker);
		}
	};
	std::vector<std::thread> Threads;
	for (size_t Worker = 1; Worker < WorkerCount; ++Worker)
	{
		Threads.emplace_back(Work, Worker);
	}
	Work(0);
	for (std::thread& Thread : Threads)
	{
		Thread.join();
	}
}
