#include "IoRing.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sys/mman.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace
{
template <typename T>
T* At(void* Map, uint32_t Offset)
{
	return reinterpret_cast<T*>(static_cast<char*>(Map) + Offset);
}

void* MapRing(int Descriptor, size_t Size, off_t Offset)
{
	void* Map = mmap(nullptr, Size, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_POPULATE, Descriptor, Offset);
	return Map == MAP_FAILED ? nullptr : Map;
}
} // namespace

// Held in place rather than allocated: a run may hand back its memory whole.
FIoRing* FIoRing::ForThisThread()
{
	thread_local FIoRing Ring;
	thread_local const bool bOpen = Ring.Open();
	return bOpen ? &Ring : nullptr;
}

// Every request is submitted even when one before it fails to start, so each
// gives exactly one completion. Open files go to direct slots, which linked
// requests can name before the open has happened.
bool FIoRing::Open()
{
	io_uring_params Params{};
	Params.flags = IORING_SETUP_SUBMIT_ALL;
	Descriptor = int(syscall(__NR_io_uring_setup, Capacity, &Params));
	if (Descriptor < 0)
	{
		return false;
	}
	SubmissionMapSize = Params.sq_off.array + Params.sq_entries * sizeof(unsigned);
	CompletionMapSize = Params.cq_off.cqes + Params.cq_entries * sizeof(io_uring_cqe);
	RequestsSize = Params.sq_entries * sizeof(io_uring_sqe);
	SubmissionMap = MapRing(Descriptor, SubmissionMapSize, IORING_OFF_SQ_RING);
	CompletionMap = MapRing(Descriptor, CompletionMapSize, IORING_OFF_CQ_RING);
	Requests = static_cast<io_uring_sqe*>(MapRing(Descriptor, RequestsSize, IORING_OFF_SQES));
	if (!SubmissionMap || !CompletionMap || !Requests)
	{
		return false;
	}
	SubmissionTail = At<unsigned>(SubmissionMap, Params.sq_off.tail);
	SubmissionMask = At<unsigned>(SubmissionMap, Params.sq_off.ring_mask);
	SubmissionArray = At<unsigned>(SubmissionMap, Params.sq_off.array);
	CompletionHead = At<unsigned>(CompletionMap, Params.cq_off.head);
	CompletionTail = At<unsigned>(CompletionMap, Params.cq_off.tail);
	CompletionMask = At<unsigned>(CompletionMap, Params.cq_off.ring_mask);
	Completions = At<io_uring_cqe>(CompletionMap, Params.cq_off.cqes);

	io_uring_rsrc_register Slots{};
	Slots.nr = FileSlots;
	Slots.flags = IORING_RSRC_REGISTER_SPARSE;
	return syscall(__NR_io_uring_register, Descriptor, IORING_REGISTER_FILES2, &Slots, sizeof(Slots)) == 0;
}

FIoRing::~FIoRing()
{
	if (Requests) munmap(Requests, RequestsSize);
	if (CompletionMap) munmap(CompletionMap, CompletionMapSize);
	if (SubmissionMap) munmap(SubmissionMap, SubmissionMapSize);
	if (Descriptor >= 0) close(Descriptor);
}

io_uring_sqe* FIoRing::Queue(uint64_t UserData)
{
	if (Queued == Capacity)
	{
		return nullptr;
	}
	// Only this thread writes the tail; the kernel reads it once it is published.
	const unsigned Tail = *SubmissionTail + Queued++;
	const unsigned Index = Tail & *SubmissionMask;
	io_uring_sqe* Request = &Requests[Index];
	std::memset(Request, 0, sizeof(*Request));
	Request->user_data = UserData;
	SubmissionArray[Index] = Index;
	return Request;
}

// The requests it took. Requests in flight write into their callers' memory,
// so a ring that stops answering cannot be walked away from: that ends the
// program. A kernel short of memory takes nothing this time.
unsigned FIoRing::Enter(unsigned ToSubmit, unsigned WaitFor)
{
	for (;;)
	{
		const long Result = syscall(__NR_io_uring_enter, Descriptor, ToSubmit, WaitFor, IORING_ENTER_GETEVENTS, nullptr, 0);
		if (Result >= 0)
		{
			return unsigned(Result);
		}
		if (errno == EAGAIN || errno == EBUSY)
		{
			return 0;
		}
		if (errno != EINTR)
		{
			std::fprintf(stderr, "HeaderTool: error: reading files failed in the kernel's ring: %s\n", std::strerror(errno));
			std::abort();
		}
	}
}

// One call submits everything and waits for it all; the kernel returns early
// only when it could not take every request, and the rest go in the next call.
void FIoRing::SubmitAndWait(std::vector<FCompletion>& OutCompletions)
{
	OutCompletions.clear();
	std::atomic_ref<unsigned>(*SubmissionTail).store(*SubmissionTail + Queued, std::memory_order_release);
	const unsigned Expected = Queued;
	unsigned ToSubmit = Queued;
	Queued = 0;
	while (OutCompletions.size() < Expected)
	{
		ToSubmit -= Enter(ToSubmit, Expected - unsigned(OutCompletions.size()));
		const unsigned Head = *CompletionHead;
		const unsigned Tail = std::atomic_ref<unsigned>(*CompletionTail).load(std::memory_order_acquire);
		for (unsigned Next = Head; Next != Tail; ++Next)
		{
			const io_uring_cqe& Completion = Completions[Next & *CompletionMask];
			OutCompletions.push_back({Completion.user_data, Completion.res});
		}
		std::atomic_ref<unsigned>(*CompletionHead).store(Tail, std::memory_order_release);
	}
}
