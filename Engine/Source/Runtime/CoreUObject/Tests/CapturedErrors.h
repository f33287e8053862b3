#pragma once

#include <gtest/gtest.h>
#include <csignal>
#include <cstdio>
#include <iterator>
#include <string>
#include <unistd.h>
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#include <sanitizer/common_interface_defs.h>
#endif

// Standard error captured around what a test runs, for the errors it expects.
// What was captured is never lost with the test: it is printed when the test
// fails, when it holds a sanitizer's report, and when the process dies while
// capturing (a sanitizer's report, a crash, a watchdog). One capture at a time.
class FCapturedErrors
{
public:
	FCapturedErrors()
	{
		std::fflush(stderr);
		File = std::tmpfile();
		Saved = dup(STDERR_FILENO);
		dup2(fileno(File), STDERR_FILENO);
		Active = this;
		WatchForDeath(true);
	}
	~FCapturedErrors()
	{
		const std::string Text = End();
		if (testing::Test::HasFailure() && !Text.empty()) std::fprintf(stderr, "What the test wrote to standard error:\n%s", Text.c_str());
	}
	FCapturedErrors(const FCapturedErrors&) = delete;
	FCapturedErrors& operator=(const FCapturedErrors&) = delete;

	// Ends the capture (once) and gives what was written meanwhile.
	std::string End()
	{
		if (!File) return Text;
		std::fflush(stderr);
		WatchForDeath(false);
		Active = nullptr;
		dup2(Saved, STDERR_FILENO);
		close(Saved);
		std::rewind(File);
		char Buffer[4096];
		for (size_t Read; (Read = std::fread(Buffer, 1, sizeof(Buffer), File)) > 0;) Text.append(Buffer, Read);
		std::fclose(File);
		File = nullptr;
		// A sanitizer that reports and goes on ends the run with only an exit code otherwise.
		if (Text.find("Sanitizer") != std::string::npos) std::fprintf(stderr, "%s", Text.c_str());
		return Text;
	}

	// Writes what the capture under way holds to the standard error it replaced;
	// for a process about to end. Async-signal-safe.
	static void PrintIfCapturing()
	{
		FCapturedErrors* Capture = Active;
		if (!Capture) return;
		Active = nullptr;
		const int Fd = fileno(Capture->File);
		lseek(Fd, 0, SEEK_SET);
		char Buffer[4096];
		for (ssize_t Read; (Read = read(Fd, Buffer, sizeof(Buffer))) > 0;)
		{
			if (write(Capture->Saved, Buffer, size_t(Read)) < 0) break;
		}
		dup2(Capture->Saved, STDERR_FILENO);
	}

private:
	static inline FCapturedErrors* Active = nullptr;
	FILE* File = nullptr;
	int Saved = -1;
	std::string Text;

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
	// The sanitizer handles crashes itself and calls this once it has written its report.
	static void WatchForDeath(bool bWatch)
	{
		__sanitizer_set_death_callback(bWatch ? &PrintIfCapturing : nullptr);
	}
#else
	static constexpr int DeadlySignals[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
	static inline void (*Previous[std::size(DeadlySignals)])(int) = {};
	static void OnDeadlySignal(int Signal)
	{
		PrintIfCapturing();
		std::signal(Signal, SIG_DFL);
		std::raise(Signal);
	}
	static void WatchForDeath(bool bWatch)
	{
		for (size_t Index = 0; Index < std::size(DeadlySignals); ++Index)
		{
			if (bWatch) Previous[Index] = std::signal(DeadlySignals[Index], &OnDeadlySignal);
			else std::signal(DeadlySignals[Index], Previous[Index]);
		}
	}
#endif
};
