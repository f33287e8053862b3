#include "ParallelFor.h"

#include <algorithm>
#include <atomic>
#include <sched.h>
#include <thread>
#include <vector>

namespace
{
	constexpr size_t ItemsPerWorker = 8;

	// The processors this process may run on: a build pinned to two cores gets two
	// workers, whatever the machine has.
	size_t UsableProcessors()
	{
		cpu_set_t Set;
		CPU_ZERO(&Set);
		if (sched_getaffinity(0, sizeof(Set), &Set) == 0) { return std::max(1, CPU_COUNT(&Set)); }
		return std::max<size_t>(1, std::thread::hardware_concurrency());
	}
} // namespace

size_t WorkerCountFor(size_t Count)
{
	// Most modules have too few headers for a second worker: asking the system
	// for the processors would cost more than the answer is worth.
	const size_t Wanted = Count / ItemsPerWorker;
	return Wanted <= 1 ? 1 : std::min(Wanted, UsableProcessors());
}

void ParallelFor(size_t Count, size_t WorkerCount, const std::function<void(size_t Index, size_t Worker)>& Task)
{
	std::atomic<size_t> NextIndex{0};
	const auto Work = [&](size_t Worker) {
		for (size_t Index = NextIndex++; Index < Count; Index = NextIndex++) { Task(Index, Worker); }
	};
	std::vector<std::thread> Threads;
	for (size_t Worker = 1; Worker < WorkerCount; ++Worker) { Threads.emplace_back(Work, Worker); }
	Work(0);
	for (std::thread& Thread : Threads) { Thread.join(); }
}
