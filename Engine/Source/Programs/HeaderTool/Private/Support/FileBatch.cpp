#include "FileBatch.h"

#include "FileUtils.h"
#include "IoRing.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/mman.h>
#include <vector>

namespace
{
enum class EStep : uint64_t
{
	Open,
	Read,
	ReadEnd,
	Close
};

uint64_t UserData(size_t File, EStep Step) { return uint64_t(File) << 2 | uint64_t(Step); }

// Where a round reads its files, one slot each: address space only, its pages
// taken as reads first touch them and kept for the thread's later rounds. It
// is mapped rather than allocated, since a run may hand back its memory whole.
class FReadRoom
{
public:
	static constexpr size_t Slots = FIoRing::FileSlots;

	static char* ForThisThread()
	{
		thread_local FReadRoom Room;
		return Room.Map;
	}

	~FReadRoom()
	{
		if (Map) munmap(Map, Size);
	}

private:
	static constexpr size_t Size = Slots * ReadFilesRoom;

	FReadRoom()
	{
		void* Mapped = mmap(nullptr, Size, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
		Map = Mapped == MAP_FAILED ? nullptr : static_cast<char*>(Mapped);
	}

	char* Map = nullptr;
};

void QueueFile(FIoRing& Ring, const std::string& Path, size_t Index, char* Slot)
{
	io_uring_sqe* Open = Ring.Queue(UserData(Index, EStep::Open));
	Open->opcode = IORING_OP_OPENAT;
	Open->fd = AT_FDCWD;
	Open->addr = reinterpret_cast<uint64_t>(Path.c_str());
	Open->open_flags = O_RDONLY;
	Open->file_index = unsigned(Index) + 1;
	Open->flags = IOSQE_IO_HARDLINK;
	// Both reads go on from the file's position: the second finds its end.
	const auto QueueRead = [&](EStep Step, char* Into, size_t Size) {
		io_uring_sqe* Read = Ring.Queue(UserData(Index, Step));
		Read->opcode = IORING_OP_READ;
		Read->fd = int(Index);
		Read->flags = IOSQE_FIXED_FILE | IOSQE_IO_HARDLINK;
		Read->addr = reinterpret_cast<uint64_t>(Into);
		Read->len = unsigned(Size);
		Read->off = ~uint64_t(0);
	};
	QueueRead(EStep::Read, Slot, ReadFilesRoom - 1);
	QueueRead(EStep::ReadEnd, Slot + ReadFilesRoom - 1, 1);
	io_uring_sqe* Close = Ring.Queue(UserData(Index, EStep::Close));
	Close->opcode = IORING_OP_CLOSE;
	Close->file_index = unsigned(Index) + 1;
}

// Each file's open, read, read at the end and close, linked so that the reads
// use the file the open put in its slot; hard links go on after a step fails,
// so each slot is closed. A file is read once the read at the end finds
// nothing more, as the ordinary reads stop; anything else is theirs to do.
void ReadRound(FIoRing& Ring, char* Room, std::span<FFileRead> Files, std::vector<FIoRing::FCompletion>& Completions)
{
	for (size_t Index = 0; Index < Files.size(); ++Index)
	{
		QueueFile(Ring, *Files[Index].Path, Index, Room + Index * ReadFilesRoom);
	}
	Ring.SubmitAndWait(Completions);

	std::vector<int32_t> Read(Files.size(), -1);
	std::vector<int32_t> ReadEnd(Files.size(), -1);
	for (const FIoRing::FCompletion& Completion : Completions)
	{
		const size_t Index = size_t(Completion.UserData >> 2);
		if (EStep(Completion.UserData & 3) == EStep::Read)
		{
			Read[Index] = Completion.Result;
		}
		else if (EStep(Completion.UserData & 3) == EStep::ReadEnd)
		{
			ReadEnd[Index] = Completion.Result;
		}
	}
	for (size_t Index = 0; Index < Files.size(); ++Index)
	{
		FFileRead& File = Files[Index];
		if (Read[Index] >= 0 && ReadEnd[Index] == 0 && size_t(Read[Index]) <= File.MaxSize)
		{
			File.Text.assign(Room + Index * ReadFilesRoom, size_t(Read[Index]));
			File.bRead = true;
		}
	}
}
} // namespace

void ReadFiles(std::span<FFileRead> Files)
{
	// Four requests per file must fit one submission, and a file slot each.
	constexpr size_t FilesPerRound = std::min<size_t>(FReadRoom::Slots, FIoRing::Capacity / 4);
	FIoRing* Ring = FIoRing::ForThisThread();
	char* Room = Ring ? FReadRoom::ForThisThread() : nullptr;
	if (Room)
	{
		std::vector<FIoRing::FCompletion> Completions;
		for (size_t First = 0; First < Files.size(); First += FilesPerRound)
		{
			ReadRound(*Ring, Room, Files.subspan(First, std::min(FilesPerRound, Files.size() - First)), Completions);
		}
	}
	for (FFileRead& File : Files)
	{
		if (!File.bRead)
		{
			File.bRead = ReadFileText(*File.Path, File.Text, &File.Error, File.MaxSize);
		}
	}
}
