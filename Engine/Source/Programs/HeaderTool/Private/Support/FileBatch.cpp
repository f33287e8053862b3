#include "FileBatch.h"

#include "FileUtils.h"
#include "IoRing.h"

#include <algorithm>
#include <fcntl.h>
#include <sys/stat.h>
#include <vector>

namespace
{
enum class EStep : uint64_t
{
	Status,
	Open,
	Read,
	Close
};

// Larger files are rare and left to the ordinary reads, which take any size.
constexpr uint64_t MaxRingFileSize = uint64_t(1) << 30;

uint64_t UserData(size_t File, EStep Step) { return uint64_t(File) << 2 | uint64_t(Step); }

// First the size of every file, then each one's open, read and close, linked
// so that the read uses the file that the open put in its slot. Hard links go
// on after a step fails, so each slot is closed; a read that comes up short
// (room is left for one byte more) has met the end of the file.
void ReadRound(FIoRing& Ring, std::span<FFileRead> Files, std::vector<FIoRing::FCompletion>& Completions)
{
	std::vector<struct statx> Status(Files.size());
	for (size_t Index = 0; Index < Files.size(); ++Index)
	{
		io_uring_sqe* Request = Ring.Queue(UserData(Index, EStep::Status));
		Request->opcode = IORING_OP_STATX;
		Request->fd = AT_FDCWD;
		Request->addr = reinterpret_cast<uint64_t>(Files[Index].Path->c_str());
		Request->len = STATX_TYPE | STATX_SIZE;
		Request->off = reinterpret_cast<uint64_t>(&Status[Index]);
	}
	Ring.SubmitAndWait(Completions);

	std::vector<size_t> Sized;
	for (const FIoRing::FCompletion& Completion : Completions)
	{
		const size_t Index = size_t(Completion.UserData >> 2);
		const struct statx& File = Status[Index];
		if (Completion.Result == 0 && S_ISREG(File.stx_mode) && File.stx_size > 0 && File.stx_size <= Files[Index].MaxSize &&
			File.stx_size < MaxRingFileSize)
		{
			Sized.push_back(Index);
		}
	}
	// Buffers are made before any request names them.
	for (size_t Index : Sized)
	{
		Files[Index].Text.resize(size_t(Status[Index].stx_size) + 1);
	}
	for (size_t Index : Sized)
	{
		FFileRead& File = Files[Index];
		io_uring_sqe* Open = Ring.Queue(UserData(Index, EStep::Open));
		Open->opcode = IORING_OP_OPENAT;
		Open->fd = AT_FDCWD;
		Open->addr = reinterpret_cast<uint64_t>(File.Path->c_str());
		Open->open_flags = O_RDONLY;
		Open->file_index = unsigned(Index) + 1;
		Open->flags = IOSQE_IO_HARDLINK;
		io_uring_sqe* Read = Ring.Queue(UserData(Index, EStep::Read));
		Read->opcode = IORING_OP_READ;
		Read->fd = int(Index);
		Read->flags = IOSQE_FIXED_FILE | IOSQE_IO_HARDLINK;
		Read->addr = reinterpret_cast<uint64_t>(File.Text.data());
		Read->len = unsigned(File.Text.size());
		io_uring_sqe* Close = Ring.Queue(UserData(Index, EStep::Close));
		Close->opcode = IORING_OP_CLOSE;
		Close->file_index = unsigned(Index) + 1;
	}
	Ring.SubmitAndWait(Completions);

	for (const FIoRing::FCompletion& Completion : Completions)
	{
		FFileRead& File = Files[size_t(Completion.UserData >> 2)];
		if (EStep(Completion.UserData & 3) == EStep::Read && Completion.Result >= 0 && size_t(Completion.Result) < File.Text.size())
		{
			File.Text.resize(size_t(Completion.Result));
			File.bRead = true;
		}
	}
}
} // namespace

void ReadFiles(std::span<FFileRead> Files)
{
	// Three requests per file must fit one submission, and a file slot each.
	constexpr size_t FilesPerRound = std::min<size_t>(FIoRing::FileSlots, FIoRing::Capacity / 3);
	if (FIoRing* Ring = FIoRing::ForThisThread())
	{
		std::vector<FIoRing::FCompletion> Completions;
		for (size_t First = 0; First < Files.size(); First += FilesPerRound)
		{
			ReadRound(*Ring, Files.subspan(First, std::min(FilesPerRound, Files.size() - First)), Completions);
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
