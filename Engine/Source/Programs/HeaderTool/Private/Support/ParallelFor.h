#pragma once

#include <cstddef>
#include <functional>

// Runs Task(Index, Worker) for every index below Count on up to WorkerCount
// threads (the calling thread is worker 0). Small counts run on the caller:
// a thread costs more than a few headers do.
void ParallelFor(size_t Count, size_t WorkerCount, const std::function<void(size_t Index, size_t Worker)>& Task);

// Workers worth starting for Count independent items on this machine.
size_t WorkerCountFor(size_t Count);
