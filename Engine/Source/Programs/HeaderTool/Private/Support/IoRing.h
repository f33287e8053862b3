#pragma once

#include <linux/io_uring.h>

#include <cstddef>
#include <cstdint>
#include <vector>

// A Linux io_uring: requests written into memory shared with the kernel, then
// submitted and completed together in one system call. On the machines this
// builds on a system call costs about a microsecond, more than reading a small
// file; a module's run reads dozens of them.
class FIoRing
{
public:
	struct FCompletion
	{
		uint64_t UserData;
		int32_t Result; // what the system call would return, or -errno
	};

	// Requests per submission, and the direct file slots that requests may
	// open files into (numbered from 0).
	static constexpr unsigned Capacity = 512;
	static constexpr unsigned FileSlots = 128;

	// The calling thread's ring, made on first use; null when the kernel
	// offers none (too old, or turned off), and callers read the ordinary way.
	static FIoRing* ForThisThread();

	~FIoRing();
	FIoRing(const FIoRing&) = delete;
	FIoRing& operator=(const FIoRing&) = delete;

	// A zeroed request with room left for it; nullptr once Capacity requests wait.
	io_uring_sqe* Queue(uint64_t UserData);

	// Submits the queued requests and waits until each has completed, in
	// whatever order. The memory they name must stay valid until this returns.
	void SubmitAndWait(std::vector<FCompletion>& OutCompletions);

private:
	FIoRing() = default;
	bool Open();
	unsigned Enter(unsigned ToSubmit, unsigned WaitFor);

	int Descriptor = -1;
	void* SubmissionMap = nullptr;
	size_t SubmissionMapSize = 0;
	void* CompletionMap = nullptr;
	size_t CompletionMapSize = 0;
	io_uring_sqe* Requests = nullptr;
	size_t RequestsSize = 0;

	// Ring fields in the shared memory.
	unsigned* SubmissionTail = nullptr;
	unsigned* SubmissionMask = nullptr;
	unsigned* SubmissionArray = nullptr;
	unsigned* CompletionHead = nullptr;
	unsigned* CompletionTail = nullptr;
	unsigned* CompletionMask = nullptr;
	io_uring_cqe* Completions = nullptr;

	unsigned Queued = 0;
};
