/*
 * Tests HeaderTool through its command line, along with helpers it builds on: file reading and
 * writing, path normalising, the worker count and string literal escaping. A typical tool test
 * lays out a small module in an FTempDir, writes a manifest naming its headers and sources, hands
 * it to RunTool, and compares the exit code, the error text, the model dump or the files in the
 * out folder. Where a dependency is needed, BuildDependency runs the tool over that module first,
 * and the summary path it returns goes into the manifest of the module under test. Errors are
 * largely compared as whole text with line and column, so a line added to a header written here
 * moves the positions expected further down. RunTool works in process, so whatever a test changes
 * for the process must be put back before it ends.
 */
#include "CodeNames.h"
#include "FileUtils.h"
#include "ParallelFor.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sched.h>

namespace
{
	namespace fs = std::filesystem;

	TEST(WriteIfChangedTest, WritesOnlyWhenTheTextDiffers)
	{
		FTempDir Temp;
		// Neither Deep nor Folder exists yet, so the first write also has to create the folders on
		// the way.
		const std::string Path = Temp.Path() + "/Deep/Folder/Out.txt";
		ASSERT_TRUE(WriteIfChanged(Path, "first"));
		EXPECT_EQ(ReadFileText(Path), "first");

		// A time a whole day back makes a rewrite visible: two writes in quick succession could
		// carry the same time on a file system with coarse timestamps.
		const fs::file_time_type Old = fs::file_time_type::clock::now() - std::chrono::hours(24);
		fs::last_write_time(Path, Old);
		ASSERT_TRUE(WriteIfChanged(Path, "first"));
		EXPECT_EQ(fs::last_write_time(Path), Old);

		// The file still carries the old time here, so a changed time below can come from this
		// write alone.
		ASSERT_TRUE(WriteIfChanged(Path, "second"));
		EXPECT_EQ(ReadFileText(Path), "second");
		EXPECT_NE(fs::last_write_time(Path), Old);
	}

	// One buffer through files larger and smaller than the one before, and a file
	// that reports no size though it has text.
	TEST(ReadFileTextTest, ReadsEveryFileWholeIntoAReusedBuffer)
	{
		FTempDir Temp;
		std::string Buffer;
		// The largest file comes first, so the buffer holds 100000 bytes of old text when the
		// empty file is read; a reader that did not shorten it would return leftovers. The sizes
		// 16383, 16384 and 16385 stand on either side of a power of two, where a mistake of one
		// byte at the edge of a block would show.
		for (const size_t Size : {size_t(100000), size_t(0), size_t(1), size_t(16383), size_t(16384), size_t(16385), size_t(5)})
		{
			std::string Text(Size, ' ');
			// The letters repeat every 26 bytes, which does not divide 16384, so a block read
			// twice or put in the wrong place changes the text: byte 0 is 'a', while byte 16384 is
			// 'e', as 16384 % 26 is 4.
			for (size_t Index = 0; Index < Size; ++Index) Text[Index] = char('a' + Index % 26);
			ASSERT_TRUE(ReadFileText(Temp.Write("File" + std::to_string(Size), Text), Buffer));
			// Compared as a bool so that a failure prints the two sizes and not up to 100000 bytes
			// of text.
			EXPECT_TRUE(Buffer == Text) << Size << " bytes read as " << Buffer.size();
		}
		// The kernel makes this file up as it is read and reports its size as 0, so a reader that
		// trusts the size would return nothing.
		std::ifstream Maps("/proc/self/maps");
		const std::string Expected((std::istreambuf_iterator<char>(Maps)), std::istreambuf_iterator<char>());
		ASSERT_TRUE(ReadFileText("/proc/self/maps", Buffer));
		// The two reads happen at different moments, and memory mapped in between may change later
		// lines, so just the beginning is compared. The length check after it shows that the read
		// went on past that beginning.
		EXPECT_EQ(Buffer.substr(0, 200), Expected.substr(0, 200));
		EXPECT_GT(Buffer.size(), 1000u);
	}

	TEST(HeaderToolTest, DumpFileMatchesStandardOutputAndIsNotRewritten)
	{
		FTempDir Temp;
		const std::string Manifest = CasePath("Replication/HeaderTool.manifest");
		const std::string DumpPath = Temp.Path() + "/Model.json";
		// With "-" the model goes to standard output, and that text is what the dump file must
		// hold.
		const FToolResult ToStdout = RunTool({"--dump-model", "-", Manifest});
		ASSERT_EQ(RunTool({"--dump-model", DumpPath, Manifest}).ExitCode, 0);
		EXPECT_EQ(ReadFileText(DumpPath), ToStdout.Out);

		const fs::file_time_type Old = fs::file_time_type::clock::now() - std::chrono::hours(24);
		// The dump is backdated so that the second, identical run can show that it leaves an
		// unchanged file alone.
		fs::last_write_time(DumpPath, Old);
		ASSERT_EQ(RunTool({"--dump-model", DumpPath, Manifest}).ExitCode, 0);
		EXPECT_EQ(fs::last_write_time(DumpPath), Old);
	}

	// Enough headers to spread over worker threads: each class derives from the
	// previous header's, so resolution crosses what the workers parsed.
	std::string WriteChainModule(const FTempDir& Temp, size_t Count, const std::vector<size_t>& Broken)
	{
		// The headers go into the manifest by rising index, which sets the file order the errors
		// are checked against.
		std::string Manifest = "module Chain\napi CHAIN_API\nout " + Temp.Path() + "/Intermediate\n";
		for (size_t Index = 0; Index < Count; ++Index)
		{
			const std::string Name = std::to_string(Index);
			const std::string Super = Index == 0 ? "UObject" : "UChain" + std::to_string(Index - 1);
			// Broken is searched for membership, so the order of its indices has no effect on the
			// module written.
			const bool bBroken = std::find(Broken.begin(), Broken.end(), Index) != Broken.end();
			// Header 0 has no predecessor to include and derives from UObject, so its lines stand
			// one higher than in the others.
			const std::string Include = Index == 0 ? "" : "#include \"Chain" + std::to_string(Index - 1) + ".h\"\n";
			// In headers after the first, the property's type stands on the eighth line behind one
			// tab: two includes, UCLASS(), the class line, the brace, GENERATED_BODY() and
			// UPROPERTY() come before it. That is the 8:2 in the errors expected for FMissing.
			const std::string Header = Include + "#include \"Chain" + Name + ".generated.h\"\nUCLASS()\nclass UChain" + Name + " : public " + Super +
				"\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\t" + (bBroken ? "FMissing" : "int32") + " Value" + Name + ";\n};\n";
			Manifest += "header " + Temp.Write("Chain/Public/Chain" + Name + ".h", Header) + "\n";
		}
		return Temp.Write("HeaderTool.manifest", Manifest);
	}

	TEST(HeaderToolTest, ManyHeadersGiveTheSameModelAndErrorsInFileOrder)
	{
		FTempDir Temp;
		const std::string Manifest = WriteChainModule(Temp, 40, {});
		const FToolResult First = RunTool({"--dump-model", "-", Manifest});
		ASSERT_EQ(First.ExitCode, 0) << First.Err;
		// Threads may be scheduled differently from run to run, so the same module is run again
		// and each output must equal the first byte for byte.
		for (int Run = 0; Run < 3; ++Run) { EXPECT_EQ(RunTool({"--dump-model", "-", Manifest}).Out, First.Out); }
		// Shows that the outputs that agreed hold the classes; empty outputs would agree as well.
		EXPECT_NE(First.Out.find("\"name\": \"UChain38\""), std::string::npos);
		// The ".h" belongs to the text searched for, as "Public/Chain3" alone would also match
		// Chain30.h and its neighbours.
		EXPECT_LT(First.Out.find("Public/Chain3.h"), First.Out.find("Public/Chain30.h"));

		FTempDir BrokenTemp;
		// The indices are given out of order on purpose. The errors must come out as 3, 21, 37,
		// the order of the manifest; sorting by file name would put Chain21.h ahead of Chain3.h.
		const FToolResult Broken = RunTool({WriteChainModule(BrokenTemp, 40, {37, 3, 21})});
		const std::string Folder = BrokenTemp.Path() + "/Chain/Public/Chain";
		EXPECT_EQ(Broken.Err,
			Folder + "3.h:8:2: error: unknown type 'FMissing'\n" + Folder + "21.h:8:2: error: unknown type 'FMissing'\n" + Folder +
				"37.h:8:2: error: unknown type 'FMissing'\n");
	}

	// A build pinned to one processor gets one worker, however many the machine has.
	TEST(WorkerCountTest, FollowsTheProcessorsThisProcessMayUse)
	{
		// The mask is saved first and put back before the results are checked, as later tests run
		// in the same process and would otherwise stay on one processor.
		cpu_set_t Saved;
		ASSERT_EQ(sched_getaffinity(0, sizeof(Saved), &Saved), 0);
		cpu_set_t One;
		CPU_ZERO(&One);
		// The processor this thread is running on is one it may use; a fixed number such as 0 may
		// lie outside the set the process was given, and the call to set the mask would then fail.
		CPU_SET(sched_getcpu(), &One);
		ASSERT_EQ(sched_setaffinity(0, sizeof(One), &One), 0);
		// A large count of items, so that the processors and not the amount of work set the limit.
		const size_t Pinned = WorkerCountFor(100000);
		ASSERT_EQ(sched_setaffinity(0, sizeof(Saved), &Saved), 0);
		EXPECT_EQ(Pinned, 1u);
		// With the full mask back, a single item still gets a single worker.
		EXPECT_EQ(WorkerCountFor(1), 1u);
	}

	// A header's include path starts after the last module root folder of its path.
	TEST(HeaderToolTest, IncludePathsFollowTheLastRootFolder)
	{
		FTempDir Temp;
		// Pairs of a path and the include path expected for it. In M/Public/Private/C.h both
		// folders are roots and the later one counts, so nothing of "Private/" remains.
		// M/Other/E.h has no root folder at all and falls back to its file name.
		const std::pair<std::string, std::string> Cases[] = {
			{"M/Public/A.h", "A.h"},
			{"M/Classes/Sub/B.h", "Sub/B.h"},
			{"M/Public/Private/C.h", "C.h"},
			{"M/Internal/Deep/Er/D.h", "Deep/Er/D.h"},
			{"M/Other/E.h", "E.h"},
		};
		std::string Manifest = "module M\napi M_API\nout " + Temp.Path() + "/Out\n";
		for (const auto& [Path, Include] : Cases)
		{
			// The single letter after the last slash names the type and the generated header:
			// "M/Classes/Sub/B.h" gives "B", so FB and B.generated.h.
			const std::string Name = Path.substr(Path.rfind('/') + 1, 1);
			Manifest += "header " + Temp.Write(Path, "#include \"" + Name + ".generated.h\"\nUSTRUCT()\nstruct F" + Name + "\n{\n\tGENERATED_BODY()\n};\n") + "\n";
		}
		const FToolResult Result = RunTool({"--dump-model", "-", Temp.Write("HeaderTool.manifest", Manifest)});
		ASSERT_EQ(Result.ExitCode, 0) << Result.Err;
		for (const auto& [Path, Include] : Cases)
		{
			// The opening quote is part of the text searched for, so "Sub/B.h" cannot pass where
			// "B.h" is expected, nor the other way round.
			EXPECT_NE(Result.Out.find("\"include_path\": \"" + Include + "\""), std::string::npos) << Path;
		}
	}

	// A raw carriage return would end the string literal it sits in, and the
	// generated source would not compile.
	TEST(HeaderToolTest, EscapesCarriageReturnsOfACrlfHeader)
	{
		FTempDir Temp;
		const std::string Out = Temp.Path() + "/Out";
		// Two line breaks fall inside text that the generated source repeats as string literals:
		// one in the default value of N, one in the value of the Note metadata. The rest merely
		// separate lines of the header.
		const std::string Header = Temp.Write("M/Public/T.h",
			"#include \"T.generated.h\"\r\nUCLASS()\r\nclass UT : public UObject\r\n{\r\n\tGENERATED_BODY()\r\n"
			"\tUFUNCTION(BlueprintCallable)\r\n\tvoid Go(int32 N = 1 +\r\n\t\t2);\r\n"
			"\tUPROPERTY(EditAnywhere, meta=(Note=a\r\nb))\r\n\tint32 Value;\r\n};\r\n");
		const FToolResult Result =
			RunTool({Temp.Write("HeaderTool.manifest", "module M\napi M_API\nout " + Out + "\nheader " + Header + "\n")});
		ASSERT_EQ(Result.ExitCode, 0) << Result.Err;
		const std::optional<std::string> Source = ReadFileText(Out + "/M.gen.cpp");
		// The text is optional and absent when the file cannot be read, so this must hold before
		// Source is dereferenced below.
		ASSERT_TRUE(Source);
		EXPECT_EQ(Source->find('\r'), std::string::npos);
		// These are raw strings, so the backslashes are characters of the generated source itself:
		// the break must appear there as \r\n and the tabs as \t, with the spacing of the default
		// value kept as the header has it.
		EXPECT_NE(Source->find(R"("CPP_Default_N\0" "1 +\r\n\t\t2\0")"), std::string::npos);
		EXPECT_NE(Source->find(R"("Note\0" "a\r\nb\0")"), std::string::npos);
	}

	// The registry holds values as int64: a uint64 value past the largest int64 by
	// its bits, which order below every other value as signed numbers.
	TEST(HeaderToolTest, GeneratedMaxEntryFollowsTheLargestValueOfTheEnumerationsType)
	{
		FTempDir Temp;
		const std::string Out = Temp.Path() + "/Out";
		// Four enumerations around the limits of 64 bits: a value of 2^63, one just below it, the
		// smallest and nearly largest int64, and one with nothing but a negative value. None of
		// them declares a _MAX entry, so the ones looked up below are added by the tool.
		const std::string Header = Temp.Write("M/Public/E.h", R"(#include "E.generated.h"
UENUM()
enum class EWide : uint64 { Low = 1, High = 0x8000000000000000 };
UENUM()
enum class ETop : uint64 { Top = 0x7fffffffffffffff };
UENUM()
enum class ESigned : int64 { Least = -0x7fffffffffffffff - 1, Almost = 0x7ffffffffffffffe };
UENUM()
enum class ENegative : int64 { Only = -5 };
)");
		const FToolResult Result =
			RunTool({Temp.Write("HeaderTool.manifest", "module M\napi M_API\nout " + Out + "\nheader " + Header + "\n")});
		ASSERT_EQ(Result.ExitCode, 0) << Result.Err;
		const std::optional<std::string> Source = ReadFileText(Out + "/M.gen.cpp");
		ASSERT_TRUE(Source);
		// Cuts out the text between an entry's ".Value = " and the ", .NameHash" after it, so the
		// spelling of the value is checked and not just its number. An entry that is not there
		// yields "(no entry)", which makes the failure readable.
		const auto ValueOf = [&Source](const std::string& Entry) {
			const std::string Before = "/* " + Entry + " */, .Value = ";
			const size_t Start = Source->find(Before);
			if (Start == std::string::npos) return std::string("(no entry)");
			const size_t ValueStart = Start + Before.size();
			return Source->substr(ValueStart, Source->find(", .NameHash", ValueStart) - ValueStart);
		};
		// 0x8000000000000000 is 2^63, whose bits as int64 are the smallest value. It is written as
		// a subtraction because 9223372036854775808 does not fit a signed 64-bit literal, so the
		// minus sign could not simply be put in front of it.
		EXPECT_EQ(ValueOf("EWide::High"), "-9223372036854775807 - 1");
		// One more than High by its bits: 2^63 + 1 reads as -9223372036854775807. Had the values
		// been compared as signed numbers, Low = 1 would have been the largest and the entry would
		// be 2.
		EXPECT_EQ(ValueOf("EWide::EWide_MAX"), "-9223372036854775807");
		// Top is the largest int64, so one more crosses into the sign bit. This is fine for a
		// uint64 enumeration, which still has room there.
		EXPECT_EQ(ValueOf("ETop::ETop_MAX"), "-9223372036854775807 - 1");
		EXPECT_EQ(ValueOf("ESigned::Least"), "-9223372036854775807 - 1");
		// Almost is one below the largest int64, so the entry after it just fits the enumeration's
		// signed type.
		EXPECT_EQ(ValueOf("ESigned::ESigned_MAX"), "9223372036854775807");
		// The one value is -5, yet the entry is 0 and not -4.
		EXPECT_EQ(ValueOf("ENegative::ENegative_MAX"), "0");
	}

	// Literals are looked over eight bytes a step: a byte that needs an escape is
	// found anywhere in a step and in the bytes after the last whole one, and a
	// '?' after another across two steps.
	TEST(CodeNamesTest, StringLiteralsEscapeEveryByteThatNeedsIt)
	{
		const auto Expected = [](std::string_view Text) {
			std::string Literal = "\"";
			for (size_t Index = 0; Index < Text.size(); ++Index)
			{
				switch (Text[Index])
				{
				case '"': Literal += "\\\""; break;
				case '\\': Literal += "\\\\"; break;
				case '\n': Literal += "\\n"; break;
				case '\r': Literal += "\\r"; break;
				case '\t': Literal += "\\t"; break;
				case '?': Literal += Index > 0 && Text[Index - 1] == '?' ? "\\?" : "?"; break;
				default: Literal += Text[Index];
				}
			}
			return Literal + "\"";
		};
		// The first five need an escape. The bytes from \x01 to \xff do not: they lie at the ends
		// of ranges and around the sign bit, where a test on eight bytes at once could take them
		// for ones that do.
		for (const std::string_view Bytes : {"\"", "\\", "\n", "\r", "\t", "\x01", "\x1f", " ", "\x7f", "\x80", "\xff", "?", "??", "???"})
		{
			// Twenty bytes make two whole steps and four bytes over, so the text is tried in a
			// first step, a later step and the remainder, and with sizes below eight in a
			// remainder alone.
			for (size_t Size = Bytes.size(); Size <= 20; ++Size)
			{
				for (size_t At = 0; At + Bytes.size() <= Size; ++At)
				{
					std::string Text(Size, 'a');
					Text.replace(At, Bytes.size(), Bytes);
					EXPECT_EQ(CodeNames::CppStringLiteral(Text), Expected(Text)) << Text << " at " << At << " of " << Size;
				}
			}
		}
		// Ten bytes in a row that all need an escape, so no plain byte stands between them and the
		// run goes on past the first step of eight.
		EXPECT_EQ(CodeNames::CppStringLiteral("\"\\\n\r\t\"\\\n\r\t"), R"("\"\\\n\r\t\"\\\n\r\t")");
		// No trigraph survives: each would read as another character.
		EXPECT_EQ(CodeNames::CppStringLiteral("?\?=?\?/?\?'?\?(?\?)?\?!?\?<?\?>?\?-"), R"("?\?=?\?/?\?'?\?(?\?)?\?!?\?<?\?>?\?-")");
	}

	TEST(HeaderToolTest, RejectsABadCommandLine)
	{
		// The first list spells out its type because the loop takes the element type from it; the
		// bare braces after it have none of their own. The cases are no argument, a dump option
		// without a manifest, an unknown option and two manifests.
		for (const std::vector<std::string>& Arguments :
			{std::vector<std::string>{}, {"--dump-model", "-"}, {"--verbose", "m"}, {"a", "b"}})
		{
			const FToolResult Result = RunTool(Arguments);
			EXPECT_EQ(Result.ExitCode, 1);
			// Just the opening of the usage text is compared, so the description of the options
			// after it can change freely.
			EXPECT_TRUE(Result.Err.starts_with("usage: HeaderTool <manifest>"));
		}
	}

	TEST(HeaderToolTest, ReportsManifestErrors)
	{
		FTempDir Temp;
		// The manifest gives this header as a relative path, and the error must name it in full,
		// resolved against the manifest's folder.
		const std::string Missing = Temp.Path() + "/Missing/Public/Gone.h";
		// Each manifest is paired with what follows its path in the error. Blank lines and
		// comments count as lines, so 'headr' is reported on the fourth. A manifest without a
		// module has no single line to blame and gets no position. Names must be identifiers: the
		// module's name becomes part of output file names such as M.gen.cpp, where "../../x" would
		// lead out of the folder.
		const std::pair<std::string, std::string> Cases[] = {
			{"module M\n\n# comment\nheadr X.h\n", ":4:1: error: unknown manifest entry 'headr'"},
			{"module M\ndependency Engine\n", ":2:1: error: manifest entry 'dependency' needs a module and a header path"},
			{"module\n", ":1:1: error: manifest entry 'module' needs a value"},
			{"header X.h\n", ": error: manifest names no module"},
			{"module ../../x\n", ":1:1: error: manifest entry 'module' needs an identifier, not '../../x'"},
			{"module M\napi M_API;\n", ":2:1: error: manifest entry 'api' needs an identifier, not 'M_API;'"},
			{"module M\ndependency ../E X.h\n", ":2:1: error: manifest entry 'dependency' needs an identifier, not '../E'"},
		};
		for (const auto& [Text, Message] : Cases)
		{
			const std::string Manifest = Temp.Write("HeaderTool.manifest", Text);
			const FToolResult Result = RunTool({Manifest});
			EXPECT_EQ(Result.ExitCode, 1);
			// The whole error text is compared, so a further message after the first would fail
			// the test too.
			EXPECT_EQ(Result.Err, Manifest + Message + "\n");
		}

		const std::string Manifest = Temp.Write("HeaderTool.manifest", "module M\nheader Missing/Public/Gone.h\n");
		const FToolResult Result = RunTool({Manifest});
		EXPECT_EQ(Result.ExitCode, 1);
		EXPECT_EQ(Result.Err, Missing + ": error: cannot read header: No such file or directory\n");

		// A path is printed as a terminal may show it.
		const FToolResult Escaped = RunTool({Temp.Write("HeaderTool.manifest", "module M\nheader Missing/Public/\x1b[2J.h\n")});
		// The single byte 0x1b must come out as the four characters \x1B, while the printable rest
		// of the name stays as it is.
		EXPECT_EQ(Escaped.Err, Temp.Path() + "/Missing/Public/\\x1B[2J.h: error: cannot read header: No such file or directory\n");
	}

	// Lists what lies directly in Folder, with "/" after the name of a directory. The names are
	// sorted because a directory iterator gives them in no set order, and the tests compare whole
	// lists. Folder must exist, or the iterator throws.
	std::vector<std::string> FilesIn(const std::string& Folder)
	{
		std::vector<std::string> Names;
		for (const fs::directory_entry& Entry : fs::directory_iterator(Folder))
		{
			Names.push_back(Entry.path().filename().string() + (Entry.is_directory() ? "/" : ""));
		}
		std::sort(Names.begin(), Names.end());
		return Names;
	}

	// Includes "T.generated.h", so the tests write this text to files named T.h.
	const char* const SimpleClass = "#include \"T.generated.h\"\nUCLASS()\nclass UT : public UObject\n{\n\tGENERATED_BODY()\n};\n";

	// A directory where a file is read or written is named in the error, and a
	// failed write leaves the earlier outputs as they were.
	TEST(HeaderToolTest, DirectoriesInPlaceOfFilesLeaveNoPartialOutput)
	{
		FTempDir Temp;
		const std::string Out = Temp.Path() + "/Out";
		const std::string Header = Temp.Write("M/Public/T.h", SimpleClass);
		const std::string Manifest = Temp.Write("HeaderTool.manifest", "module M\napi M_API\nout " + Out + "\nheader " + Header + "\n");
		// A directory takes the place of the summary, one of the files the run has to write, while
		// M.gen.cpp beside it could be replaced without trouble.
		fs::create_directories(Out + "/M.summary");
		const std::string OldSource = Temp.Write("Out/M.gen.cpp", "old");
		FToolResult Result = RunTool({Manifest});
		EXPECT_EQ(Result.ExitCode, 1);
		EXPECT_EQ(Result.Err, Out + "/M.summary: error: cannot write '" + Out + "/M.summary': it is a directory\n");
		// There is no T.generated.h and no temporary file: the run must fail before it puts any of
		// its outputs in place, or the folder would hold a mix of old and new ones.
		EXPECT_EQ(FilesIn(Out), (std::vector<std::string>{"M.gen.cpp", "M.summary/"}));
		EXPECT_EQ(ReadFileText(OldSource), "old");

		// The same check for the dump file, whose path is now the out folder itself.
		Result = RunTool({"--dump-model", Out, Manifest});
		EXPECT_EQ(Result.ExitCode, 1);
		EXPECT_EQ(Result.Err, Out + ": error: cannot write '" + Out + "': it is a directory\n");

		// Now the input is a directory that is named like a header. Reading fails before there is
		// anything to write, so not even the out folder may appear.
		const std::string Folder = Temp.Path() + "/M/Public/Folder.h";
		fs::create_directories(Folder);
		Result = RunTool({Temp.Write("Folder.manifest", "module M\nout " + Temp.Path() + "/Other\nheader " + Folder + "\n")});
		EXPECT_EQ(Result.ExitCode, 1);
		EXPECT_EQ(Result.Err, Folder + ": error: cannot read header: it is a directory\n");
		EXPECT_FALSE(fs::exists(Temp.Path() + "/Other"));
	}

	TEST(HeaderToolTest, EveryHeaderGetsItsOwnGeneratedHeader)
	{
		FTempDir Temp;
		const std::string Out = Temp.Path() + "/Out";
		std::string Manifest = "module M\napi M_API\nout " + Out + "\n";
		// M.init.h shows that just the last extension is replaced, which gives M.init.generated.h.
		// Comment.h names UCLASS() inside a comment and so reflects nothing, yet it must get its
		// generated header too.
		for (const auto& [Name, Text] : std::vector<std::pair<std::string, std::string>>{{"T.h", SimpleClass},
				 {"M.init.h", "#include \"M.init.generated.h\"\nUSTRUCT()\nstruct FInit\n{\n\tGENERATED_BODY()\n};\n"},
				 {"Comment.h", "/*\nUCLASS() is what a reflected class starts with\n*/\n"}})
		{
			Manifest += "header " + Temp.Write("M/Public/" + Name, Text) + "\n";
		}
		const FToolResult Result = RunTool({Temp.Write("HeaderTool.manifest", Manifest)});
		ASSERT_EQ(Result.ExitCode, 0) << Result.Err;
		EXPECT_EQ(FilesIn(Out),
			(std::vector<std::string>{"Comment.generated.h", "M.gen.cpp", "M.init.generated.h", "M.summary", "T.generated.h"}));

		// Generated headers are found by file name: two headers of one name cannot both have one.
		const std::string First = Temp.Write("N/Public/A/T.h", SimpleClass);
		// The two headers differ in folder and in the type they declare, so their file name is the
		// one thing that clashes.
		const std::string Second = Temp.Write("N/Public/B/T.h", "#include \"T.generated.h\"\nUSTRUCT()\nstruct FTee\n{\n\tGENERATED_BODY()\n};\n");
		const FToolResult Clash = RunTool({Temp.Write(
			"Clash.manifest", "module N\napi N_API\nout " + Temp.Path() + "/Clash\nheader " + First + "\nheader " + Second + "\n")});
		EXPECT_EQ(Clash.ExitCode, 1);
		// The error stands at the header listed second, and a note points back to the first.
		EXPECT_EQ(Clash.Err,
			Second + ": error: 'T.generated.h' would be generated for both this header and '" + First +
				"': give one of them another file name\n" + First + ": note: 'T.generated.h' is generated for this header of module N\n");
		// The clash is found before any output is written, so the folder is never made.
		EXPECT_FALSE(fs::exists(Temp.Path() + "/Clash"));
	}

	// A header's file identifier joins its folders with '_': two headers may meet in one.
	TEST(HeaderToolTest, HeadersWhoseFileIdentifiersMeetAreRefused)
	{
		FTempDir Temp;
		// The path Sub/ProbeAA.h and the file name Sub_ProbeAA.h both turn into Sub_ProbeAA_h once
		// the slash and the dot become '_', so with the module's name in front both headers would
		// get FID_M_Sub_ProbeAA_h.
		const std::string First = Temp.Write("M/Public/Sub/ProbeAA.h", "#include \"ProbeAA.generated.h\"\nUSTRUCT()\nstruct FA\n{\n\tGENERATED_BODY()\n};\n");
		const std::string Second =
			Temp.Write("M/Public/Sub_ProbeAA.h", "#pragma once\n#include \"Sub_ProbeAA.generated.h\"\nUSTRUCT()\nstruct FB\n{\n\tGENERATED_BODY()\n};\n");
		const FToolResult Result = RunTool({"--dump-model", "-",
			Temp.Write("HeaderTool.manifest", "module M\napi M_API\nout " + Temp.Path() + "/Out\nheader " + First + "\nheader " + Second + "\n")});
		EXPECT_EQ(Result.ExitCode, 1);
		EXPECT_EQ(Result.Err, Second + ":2:1: error: generated code would name the file identifier of \"Sub_ProbeAA.h\" 'FID_M_Sub_ProbeAA_h', as it "
			"names the file identifier of \"Sub/ProbeAA.h\": rename one of them\n" + First +
			":1:1: note: generated code names the file identifier of \"Sub/ProbeAA.h\" 'FID_M_Sub_ProbeAA_h'\n");
		EXPECT_FALSE(fs::exists(Temp.Path() + "/Out"));
	}

	// Paths HeaderTool compares and looks up: as the standard library normalises them, but for a trailing slash.
	TEST(PathTest, NormalPathsAgreeWithTheStandardLibrary)
	{
		for (const char* Path : {"/a/b/c.h", "/a/./b//c.h", "/a/b/../c.h", "/a/b/../../../c.h", "a/../../b.h", "../../x/./y/..", "./a/",
				 "a//b/", "/", ".", "..", "", "/a/..", "a/..", "x/y/../../..", "/Module/Public/./Sub/../Row.h"})
		{
			std::string Expected = fs::path(Path).lexically_normal().string();
			// The standard library keeps a trailing slash, so "a//b/" becomes "a/b/", where
			// NormalPath gives "a/b". The size check keeps the root "/" whole.
			if (Expected.size() > 1 && Expected.ends_with('/')) Expected.pop_back();
			// The standard library leaves an empty path empty; NormalPath names the current folder
			// instead.
			if (Expected.empty()) Expected = ".";
			EXPECT_EQ(NormalPath(Path), Expected) << Path;
		}
		// A slash at the end of the folder is not doubled, and ".." is resolved in the joined
		// path. The two lines below cover an absolute second path, which replaces the folder, and
		// an empty folder, which adds nothing.
		EXPECT_EQ(JoinPath("/m/Public/", "../Private/X.h"), "/m/Private/X.h");
		EXPECT_EQ(JoinPath("/m/Public", "/abs/X.h"), "/abs/X.h");
		EXPECT_EQ(JoinPath("", "Sub/X.h"), "Sub/X.h");
	}

	// Generated names join the module's name and a type's with '_': they may meet
	// those of a dependency, whose code the module's would then call in silence.
	TEST(HeaderToolTest, GeneratedNamesThatMeetADependencysAreRefused)
	{
		FTempDir Temp;
		// The names are chosen so that the underscore can fall on either side: module Probe_EX
		// with Row.h and module Probe with EX_Row.h both give Probe_EX_Row_h. In the same way ERow
		// meets EX_ERow, and FOnRow meets FEX_OnRow once the leading F is dropped.
		const std::string Summary = BuildDependency(Temp, "Probe_EX", "Row.h",
			"#pragma once\n#include \"Row.generated.h\"\nUENUM() enum class ERow : uint8 { A };\nDECLARE_DYNAMIC_DELEGATE_OneParam(FOnRow, int32, "
			"Value);\n");
		const std::string Header = Temp.Write("Probe/Public/EX_Row.h",
			"#pragma once\n#include \"EX_Row.generated.h\"\nUENUM() enum class EX_ERow : uint8 { A };\n"
			"DECLARE_DYNAMIC_DELEGATE_TwoParams(FEX_OnRow, int32, Value, int32, Other);\n");
		const FToolResult Result = RunTool({Temp.Write("Probe.manifest",
			"module Probe\napi PROBE_API\nout " + Temp.Path() + "/Out\nsummary " + Summary + "\nheader " + Header + "\n")});
		// BuildDependency puts the header in the module's Public folder under Temp, and the notes
		// must name it there although this run reads the summary and is not given the header.
		const std::string Dependency = Temp.Path() + "/Probe_EX/Public/Row.h";
		EXPECT_EQ(Result.ExitCode, 1);
		// Three pairs of error and note: the file identifier, the enumeration and the delegate.
		// The file identifier's note has no line for the dependency's header, while the types
		// carry the lines they are declared on.
		const std::string Expected =
			Header + ":2:1: error: generated code would name the file identifier of \"EX_Row.h\" 'FID_Probe_EX_Row_h', as it names the file "
					 "identifier of \"Row.h\" of module Probe_EX: rename one of them\n" +
			Dependency + ": note: generated code names the file identifier of \"Row.h\" of module Probe_EX 'FID_Probe_EX_Row_h'\n" +
			Header + ":3:1: error: generated code would name 'EX_ERow' 'Z_Construct_UEnum_Probe_EX_ERow', as it names 'ERow' of module "
					 "Probe_EX: rename one of them\n" +
			Dependency + ":3:1: note: generated code names 'ERow' of module Probe_EX 'Z_Construct_UEnum_Probe_EX_ERow'\n" +
			Header + ":4:1: error: generated code would name 'FEX_OnRow' 'Z_Construct_UDelegateFunction_Probe_EX_OnRow__DelegateSignature', "
					 "as it names 'FOnRow' of module Probe_EX: rename one of them\n" +
			Dependency + ":4:1: note: generated code names 'FOnRow' of module Probe_EX "
						 "'Z_Construct_UDelegateFunction_Probe_EX_OnRow__DelegateSignature'\n";
		EXPECT_EQ(Result.Err, Expected);
		EXPECT_FALSE(fs::exists(Temp.Path() + "/Out"));

		// Two dependencies that do not depend on each other meet the same way in a module that reads both.
		const std::string Other = BuildDependency(Temp, "Probe", "EX_Row.h",
			"#pragma once\n#include \"EX_Row.generated.h\"\nUENUM() enum class EX_ERow : uint8 { A };\n"
			"DECLARE_DYNAMIC_DELEGATE_TwoParams(FEX_OnRow, int32, Value, int32, Other);\n");
		// ProbeUse has no header of its own, so the clash must be found between the two summaries
		// alone.
		const FToolResult Both = RunTool({Temp.Write("ProbeUse.manifest",
			"module ProbeUse\napi API\nout " + Temp.Path() + "/UseOut\nsummary " + Summary + "\nsummary " + Other + "\n")});
		EXPECT_EQ(Both.ExitCode, 1);
		// The pairs are the same as before, with "of module Probe" added, as both sides now belong
		// to another module. The first error has lost its line too, since that header is also
		// known from a summary.
		EXPECT_EQ(Both.Err,
			Header + ": error: generated code would name the file identifier of \"EX_Row.h\" of module Probe 'FID_Probe_EX_Row_h', as it "
					 "names the file identifier of \"Row.h\" of module Probe_EX: rename one of them\n" +
			Dependency + ": note: generated code names the file identifier of \"Row.h\" of module Probe_EX 'FID_Probe_EX_Row_h'\n" +
			Header + ":3:1: error: generated code would name 'EX_ERow' of module Probe 'Z_Construct_UEnum_Probe_EX_ERow', as it names 'ERow' "
					 "of module Probe_EX: rename one of them\n" +
			Dependency + ":3:1: note: generated code names 'ERow' of module Probe_EX 'Z_Construct_UEnum_Probe_EX_ERow'\n" +
			Header + ":4:1: error: generated code would name 'FEX_OnRow' of module Probe "
					 "'Z_Construct_UDelegateFunction_Probe_EX_OnRow__DelegateSignature', as it names 'FOnRow' of module Probe_EX: rename one of "
					 "them\n" +
			Dependency + ":4:1: note: generated code names 'FOnRow' of module Probe_EX "
						 "'Z_Construct_UDelegateFunction_Probe_EX_OnRow__DelegateSignature'\n");
		EXPECT_FALSE(fs::exists(Temp.Path() + "/UseOut"));

	}

	// The registry finds members along the bases, a dependency's too, without case.
	TEST(HeaderToolTest, AMemberThatMeetsADependencysBaseMemberIsRefused)
	{
		FTempDir Temp;
		// The base derives from UObject, so this module needs the shared dependencies in its
		// manifest as well.
		const std::string Summary = BuildDependency(Temp, "ProbeBase", "Base.h",
			"#pragma once\n#include \"UObject/Object.h\"\n#include \"Base.generated.h\"\nUCLASS()\nclass UProbeBase : public UObject\n{\n"
			"\tGENERATED_BODY()\n\tUPROPERTY()\n\tint32 Value;\n\tUFUNCTION()\n\tint32 GetCount() const;\n};\n", SharedDependencyLines());
		// 'value' is a double where the base has an int32, so the names alone decide and a
		// different type does not keep the members apart.
		const std::string Header = Temp.Write("ProbeUse/Public/Derived.h",
			"#pragma once\n#include \"Base.h\"\n#include \"Derived.generated.h\"\nUCLASS()\nclass UProbeDerived : public UProbeBase\n{\n"
			"\tGENERATED_BODY()\n\tUPROPERTY()\n\tdouble value;\n\tUFUNCTION()\n\tint32 Getcount() const;\n};\n");
		const FToolResult Result = RunTool({Temp.Write("ProbeUse.manifest",
			"module ProbeUse\napi API\nout " + Temp.Path() + "/Out\n" + SharedDependencyLines() + "summary " + Summary + "\nheader " + Header + "\n")});
		EXPECT_EQ(Result.ExitCode, 1);
		// Both positions, in the error and in the note, are those of the UPROPERTY or UFUNCTION
		// macro and not of the member's own line below it.
		EXPECT_EQ(Result.Err, Header + ":8:2: error: member 'value' of 'UProbeDerived' meets 'Value' of 'UProbeBase', a base, which the registry "
									   "cannot tell from it (it finds members along the bases and compares names without case): rename it\n" +
								  Temp.Path() + "/ProbeBase/Public/Base.h:8:2: note: 'Value' of 'UProbeBase' is declared here\n" + Header +
								  ":10:2: error: member 'Getcount' of 'UProbeDerived' meets 'GetCount' of 'UProbeBase', a base, which the registry "
								  "cannot tell from it (it finds members along the bases and compares names without case): rename it\n" +
								  Temp.Path() + "/ProbeBase/Public/Base.h:10:2: note: 'GetCount' of 'UProbeBase' is declared here\n");
	}

	// A dependency's header defines macros for the headers that include it, as
	// its summary holds its lines, and so do the headers it includes in turn.
	TEST(HeaderToolTest, ConditionsOnADependencysMacrosAreDecided)
	{
		FTempDir Temp;
		const std::string Levels =
			BuildDependency(Temp, "ProbeLevels", "ProbeLevels.h", "#pragma once\n#define PROBE_LEVEL 2\n#define PROBE_GONE 1\n");
		// Includes its neighbour by bare file name, which is found in the folder of the including
		// header, Detail/, and not directly under Public/.
		const std::string Detail = Temp.Write("ProbeConfig/Public/Detail/ProbeDetail.h", "#pragma once\n#include \"ProbeDetailLevel.h\"\n");
		const std::string DetailLevel = Temp.Write("ProbeConfig/Public/Detail/ProbeDetailLevel.h", "#define PROBE_DETAIL 3\n");
		// Gives three outcomes to pass on: PROBE_USE_B rests on a macro from a second dependency,
		// PROBE_GONE is defined there and taken away here, and PROBE_EDITOR hangs on WITH_EDITOR,
		// about which the manifests say nothing.
		const std::string Config = BuildDependency(Temp, "ProbeConfig", "ProbeConfig.h",
			"#pragma once\n#include \"ProbeLevels.h\"\n#include \"Detail/ProbeDetail.h\"\n#define PROBE_USE_B (PROBE_LEVEL == 2)\n"
			"#undef PROBE_GONE\n#ifdef WITH_EDITOR\n#define PROBE_EDITOR 1\n#endif\n",
			"summary " + Levels + "\nheader " + Detail + "\nheader " + DetailLevel + "\n");
		// The first condition comes out true: PROBE_LEVEL is 2, PROBE_GONE is no longer defined,
		// and PROBE_DETAIL is 3 by way of two nested includes. The second cannot be decided.
		const std::string Header = Temp.Write("ProbeUse/Public/Use.h",
			"#pragma once\n#include \"ProbeConfig.h\"\n#include \"Use.generated.h\"\n"
			"#if PROBE_USE_B && !defined(PROBE_GONE) && PROBE_DETAIL == 3\nUSTRUCT() struct FDecided { GENERATED_BODY() };\n#endif\n"
			"#if PROBE_EDITOR\nUSTRUCT() struct FUndecided { GENERATED_BODY() };\n#endif\n");
		const FToolResult Result = RunTool({Temp.Write("ProbeUse.manifest", "module ProbeUse\napi API\nout " + Temp.Path() +
				"/Out\nsummary " + Levels + "\nsummary " + Config + "\nheader " + Header + "\n")});
		EXPECT_EQ(Result.ExitCode, 1);
		// One error alone: had any part of the first condition stayed open, FDecided would be
		// reported as well.
		EXPECT_EQ(Result.Err, Header + ":8:1: error: reflected declaration under '#if PROBE_EDITOR' (line 7)" + Undecided("PROBE_EDITOR") + "\n");
	}

	// A macro a letter away from a reflection macro is the author's when a dependency's header defines it.
	TEST(HeaderToolTest, AnAuthorsMacroFromADependencysHeaderIsNotMisspelt)
	{
		FTempDir Temp;
		const std::string Macros = BuildDependency(Temp, "ProbeMacros", "ProbeMacros.h", "#pragma once\n#define PROPERTY(...)\n");
		// PROPERTY(Any) stands right where a misspelt UPROPERTY would, above a member, so the
		// definition from the included header is what tells them apart.
		const std::string Header = Temp.Write("ProbeUse/Public/Use.h",
			"#pragma once\n#include \"ProbeMacros.h\"\n#include \"Use.generated.h\"\nUSTRUCT()\nstruct FUse\n{\n\tGENERATED_BODY()\n"
			"\tPROPERTY(Any)\n\tint32 Value = 0;\n};\n");
		const FToolResult Result = RunTool({Temp.Write("ProbeUse.manifest",
			"module ProbeUse\napi API\nout " + Temp.Path() + "/Out\nsummary " + Macros + "\nheader " + Header + "\n")});
		// The error text is checked before the exit code, so a failure shows the message first; it
		// also rules out a warning from a run that succeeds.
		EXPECT_EQ(Result.Err, "");
		EXPECT_EQ(Result.ExitCode, 0);
	}

	// A type of a module that the module's DEPENDS forgot: the header it includes names the module.
	TEST(HeaderToolTest, ATypeOfAModuleMissingFromDependsNamesTheModule)
	{
		FTempDir Temp;
		Temp.Write("ProbeRow/Public/Row.h", "#pragma once\n#include \"Row.generated.h\"\nUSTRUCT()\nstruct FRowHandle\n{\n\tGENERATED_BODY()\n};\n");
		// Without this second Row.h, the name of the header would be enough to find the module.
		// The tool has to see which of the two declares FRowHandle.
		Temp.Write("ProbeOther/Public/Row.h", "#pragma once\n// Another module's header of the name, without the type.\n");
		const std::string Header = Temp.Write("ProbeUse/Public/Use.h",
			"#pragma once\n#include \"Row.h\"\n#include \"Use.generated.h\"\nUSTRUCT()\nstruct FUse\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tFRowHandle Handle;\n};\n");
		// No summary of ProbeRow is listed, as would be the case for a real dependency; the
		// "elsewhere" entries merely tell where other modules keep their public headers.
		// ProbeOther comes first, so taking the first Row.h found would name the wrong module.
		const FToolResult Result = RunTool({Temp.Write("ProbeUse.manifest", "module ProbeUse\napi API\nout " + Temp.Path() +
				"/Out\nheader " + Header + "\nelsewhere ProbeOther " + Temp.Path() + "/ProbeOther/Public\nelsewhere ProbeRow " + Temp.Path() +
				"/ProbeRow/Public\n" + SharedDependencyLines())});
		EXPECT_EQ(Result.ExitCode, 1);
		EXPECT_EQ(Result.Err, Header + ":9:2: error: unknown type 'FRowHandle': \"Row.h\", which this header includes, is module ProbeRow's, and the "
									   "DEPENDS of this module's velmora_module line does not name ProbeRow\n");
	}

	// A header includes its generated header by file name, which the compiler
	// looks up on an include path that holds every dependency's generated headers.
	TEST(HeaderToolTest, HeadersOfOneNameInTheModulesAModuleReadsAreRefused)
	{
		FTempDir Temp;
		// Makes the same header with a different structure each time, so the types never meet and
		// the shared file name is the one thing to refuse.
		const auto Types = [](const char* Name) {
			return "#pragma once\n#include \"Types.generated.h\"\nUSTRUCT()\nstruct F" + std::string(Name) + "\n{\n\tGENERATED_BODY()\n};\n";
		};
		const std::string One = BuildDependency(Temp, "ProbeOne", "Types.h", Types("OneType"));
		const std::string Two = BuildDependency(Temp, "ProbeTwo", "Types.h", Types("TwoType"));
		const std::string OnePath = Temp.Path() + "/ProbeOne/Public/Types.h", TwoPath = Temp.Path() + "/ProbeTwo/Public/Types.h";
		const std::string Own = Temp.Write("ProbeUse/Public/Types.h", Types("UseType"));
		const FToolResult Result = RunTool({Temp.Write("ProbeUse.manifest",
			"module ProbeUse\napi API\nout " + Temp.Path() + "/Out\nsummary " + One + "\nsummary " + Two + "\nheader " + Own + "\n")});
		EXPECT_EQ(Result.ExitCode, 1);
		// The ending that both errors share; the clause before it differs, as the first clash lies
		// between two dependencies and the second involves the module's own header.
		const std::string Rest = ", and the compiler would take one for both from the include path: give one of them another file name\n";
		// Both errors are set against the header of ProbeOne, the first to claim the name. The
		// module's own header is not reported a second time against the one of ProbeTwo.
		EXPECT_EQ(Result.Err,
			TwoPath + ": error: 'Types.generated.h' would be generated for both this header and '" + OnePath +
				"', both of which module ProbeUse reads through the modules its DEPENDS names" + Rest + OnePath +
				": note: 'Types.generated.h' is generated for this header of module ProbeOne\n" + Own +
				": error: 'Types.generated.h' would be generated for both this header and '" + OnePath + "'" + Rest + OnePath +
				": note: 'Types.generated.h' is generated for this header of module ProbeOne\n");
		EXPECT_FALSE(fs::exists(Temp.Path() + "/Out"));
	}


	// A dependency's structure held by value needs its header, which the dependency's summary names.
	TEST(HeaderToolTest, ADependencysStructureNeedsItsHeader)
	{
		FTempDir Temp;
		const std::string Summary =
			BuildDependency(Temp, "ProbeOne", "Row.h", "#pragma once\n#include \"Row.generated.h\"\nUSTRUCT() struct FRow { GENERATED_BODY() };\n");
		// No include, a direct include, and one that reaches Row.h through another header of the
		// same module, which must count as well.
		for (const auto& [Include, Err] : std::vector<std::pair<std::string, std::string>>{
				 {"", ":6:2: error: 'FRow' is declared in \"Row.h\" of module ProbeOne, which this header does not include: include it before the use\n"},
				 {"#include \"Row.h\"", ""},
				 {"#include \"ProbeTwoOwn.h\"", ""}})
		{
			// Written and listed in every round, so the rounds differ in nothing but the include
			// in Holder.h.
			const std::string Own = Temp.Write("ProbeTwo/Public/ProbeTwoOwn.h", "#pragma once\n#include \"Row.h\"\n");
			// The line break after Include stays even when Include is empty, so the member is on
			// the sixth line in every round, as the 6:2 expects.
			const std::string Header = Temp.Write("ProbeTwo/Public/Holder.h",
				Include + "\n#include \"Holder.generated.h\"\nUSTRUCT() struct FHolder {\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tFRow R;\n};\n");
			const FToolResult Result = RunTool({"--dump-model", "-", Temp.Write("ProbeTwo.manifest",
				"module ProbeTwo\napi PROBETWO_API\nout " + Temp.Path() + "/Out\nsummary " + Summary + "\nheader " + Header + "\nheader " + Own + "\n")});
			EXPECT_EQ(Result.Err, Err.empty() ? "" : Header + Err) << Include;
		}
	}

	TEST(HeaderToolTest, RefusesAHeaderPastTheSizeLimit)
	{
		FTempDir Temp;
		// One byte past the limit: 4 * 1024 * 1024 is 4194304, and the error must give the true
		// size, 4194305.
		const std::string Header = Temp.Write("M/Public/Huge.h", std::string(4 * 1024 * 1024 + 1, ' '));
		const FToolResult Result =
			RunTool({Temp.Write("HeaderTool.manifest", "module M\nout " + Temp.Path() + "/Out\nheader " + Header + "\n")});
		EXPECT_EQ(Result.ExitCode, 1);
		EXPECT_EQ(Result.Err, Header + ": error: cannot read header: 4194305 bytes, larger than the limit of 4 MiB\n");
	}
	// The body of an event or a remote call, which HeaderTool looks for among the module's sources as the compiler reads
	// them: one that they leave out, or write under the name the generated code defines, is refused at its UFUNCTION's line.
	TEST(HeaderToolTest, EventBodiesTheSourcesLeaveOutOrMisnameAreRefused)
	{
		// The errors below point at the UFUNCTION lines of this text: 13 for Use, 21 for Hit, 23
		// for Move and 25 for Ping. A line added or removed above one of them changes those
		// numbers.
		const std::string Header = R"(#pragma once
#include "UObject/Interface.h"
#include "Hook.generated.h"
UINTERFACE()
class UHookable : public UInterface
{
	GENERATED_BODY()
};
class IHookable
{
	GENERATED_BODY()
public:
	UFUNCTION(BlueprintNativeEvent)
	void Use(int32 Times);
};
UCLASS()
class UHookUser : public UObject, public IHookable
{
	GENERATED_BODY()
public:
	UFUNCTION(BlueprintNativeEvent)
	int32 Hit() const;
	UFUNCTION(Server, Reliable, WithValidation)
	void Move(int32 To);
	UFUNCTION(BlueprintImplementableEvent)
	void Ping();
};
)";
		const std::string UseBody = "void IHookable::Use_Implementation(int32 Times) {}\n";
		const std::string HitBody = "int32 UHookUser::Hit_Implementation() const\n{\n\treturn 0;\n}\n";
		const std::string ValidateBody = "bool UHookUser::Move_Validate(int32 To) { return true; }\n";
		// What a complete module has to define: one body for each native event, and two for Move,
		// whose WithValidation asks for a Move_Validate beside its implementation. Ping is missing
		// because an implementable event has no native body.
		const std::string Bodies = UseBody + HitBody + "void UHookUser::Move_Implementation(int32 To) {}\n" + ValidateBody;
		// Returns Bodies with Text cut out. Text must stand in Bodies as one unbroken run, as
		// UseBody + HitBody does, since the result of the search is used without a check.
		const auto Without = [&](const std::string& Text) { return Bodies.substr(0, Bodies.find(Text)) + Bodies.substr(Bodies.find(Text) + Text.size()); };
		// Builds the error for a body that is not there. The class named for the vtable is what
		// comes before the first colon of Function: "UHookUser::Hit" gives "UHookUser".
		const auto Missing = [](int Line, const std::string& Function, const std::string& Kind, const std::string& Body, const std::string& Define) {
			return "{Hook}:" + std::to_string(Line) + ":2: error: '" + Function + "' is " + Kind + " whose body is '" + Body +
				"', which GENERATED_BODY() declares and no source of the module defines (the linker would name only the vtable of '" +
				Function.substr(0, Function.find(':')) + "'): define '" + Define + "' in the module's Private/ sources\n";
		};
		const std::string NoUse = Missing(13, "IHookable::Use", "an event", "IHookable::Use_Implementation", "void IHookable::Use_Implementation(int32 Times)");
		const std::string NoHit = Missing(21, "UHookUser::Hit", "an event", "UHookUser::Hit_Implementation", "int32 UHookUser::Hit_Implementation() const");
		const std::string NoValidate = Missing(23, "UHookUser::Move", "a remote call", "UHookUser::Move_Validate", "bool UHookUser::Move_Validate(int32 To)");
		// One variation of the sources. An empty Error means that the run must succeed, and Inl
		// has a default so that rows without an included file can leave it out.
		struct FBodies
		{
			const char* Name;
			std::string Source;
			std::string Error; // with {Hook} and {Source} for the paths
			std::string Inl = {}; // Public/HookBodies.inl, which a source may include
		};
		const FBodies Cases[] = {
			{"every body", Bodies, ""},
			{"the interface's body left out", Without(UseBody) + "// void IHookable::Use_Implementation(int32 Times) {}\n", NoUse},
			{"a body written as the event", Without(UseBody) + "void IHookable::Use(int32 Times)\n{\n}\n",
				"{Hook}:13:2: error: 'IHookable::Use' is an event, which the generated code defines (it runs the event through the "
				"registry), and a source of the module defines it too: write that body as 'IHookable::Use_Implementation'\n{Source}:9:1: "
				"note: 'IHookable::Use' is defined here\n"},
			{"a class's body and a validation left out", UseBody + "void UHookUser::Move_Implementation(int32 To) {}\n", NoHit + NoValidate},
			{"an implementable event given a body", Bodies + "void UHookUser::Ping() {}\n",
				"{Hook}:25:2: error: 'UHookUser::Ping' is an event, which the generated code defines (it runs the event through the "
				"registry), and a source of the module defines it too: a BlueprintImplementableEvent has no native body: remove it\n"
				"{Source}:10:1: note: 'UHookUser::Ping' is defined here\n"},
			// What the compiler does not compile is no body.
			{"bodies in a block comment, a string and a branch never read",
				Without(HitBody + "void UHookUser::Move_Implementation(int32 To) {}\n" + ValidateBody) +
					"/*\n" + HitBody + "*/\nconst char* Old = \"void UHookUser::Move_Implementation(int32 To) {}\";\n#if 0\n" + ValidateBody + "#endif\n"
					"#if PROBE_OFF\nvoid UHookUser::Move_Implementation(int32 To) {}\n#endif\n",
				NoHit + Missing(23, "UHookUser::Move", "a remote call", "UHookUser::Move_Implementation", "void UHookUser::Move_Implementation(int32 To)") +
					NoValidate},
			{"a qualified call", Without(HitBody) + "int32 Call(UHookUser* A) { return A->UHookUser::Hit_Implementation(); }\n", NoHit},
			{"an old body beside the new one, in a branch never read and a comment",
				Bodies + "#if 0\nvoid IHookable::Use(int32 Times) {}\n#endif\n/* void UHookUser::Ping() {} */\n", ""},
			// What the compiler compiles is.
			{"a body that only the compiler reads", Without(HitBody) + "#if CPP\n" + HitBody + "#endif\n", ""},
			{"spaces around the qualifier, and a body in a public file a source includes",
				Without(UseBody + HitBody) + "#include \"HookBodies.inl\"\nint32 UHookUser :: Hit_Implementation() const { return 0; }\n", "", UseBody},
			// A body under a class's name a letter away.
			{"bodies under near names", Without(UseBody + HitBody) + "void UHookable::Use_Implementation(int32 Times) {}\nint32 UHookUse::Hit_Implementation() const { return 0; }\n",
				NoUse + "{Source}:5:1: note: 'UHookable::Use_Implementation' is defined here, under another class's name\n" + NoHit +
					"{Source}:6:1: note: 'UHookUse::Hit_Implementation' is defined here, under another class's name\n"},
		};
		for (const FBodies& Case : Cases)
		{
			// A fresh folder for each case, so that a HookBodies.inl from one cannot supply a body
			// in another.
			FTempDir Temp;
			const std::string HookPath = Temp.Write("Hook/Public/Hook.h", Header);
			// The file is not listed in the manifest, so the tool can reach it just by following
			// the include in the source.
			if (!Case.Inl.empty()) Temp.Write("Hook/Public/HookBodies.inl", Case.Inl);
			const std::string SourcePath = Temp.Write("Hook/Private/Hook.cpp", "#include \"Hook.h\"\n\n" + Case.Source);
			// PROBE_OFF=0 on the module's side settles the "#if PROBE_OFF" of one case as false,
			// so the body under it does not count.
			const FToolResult Result = RunTool({"--dump-model", "-", Temp.Write("Hook.manifest", "module Hook\napi API\nout " + Temp.Path() +
				"/Out\nheader " + HookPath + "\nsource " + SourcePath + "\ndefine PROBE_OFF=0\n" + SharedDependencyLines())});
			std::string Expected = Case.Error;
			// The numbers 6 and 8 are the lengths of "{Hook}" and "{Source}". The search starts
			// over after each replacement until no marker is left, as one message may hold
			// several.
			for (size_t At = Expected.find("{Hook}"); At != std::string::npos; At = Expected.find("{Hook}")) Expected.replace(At, 6, HookPath);
			for (size_t At = Expected.find("{Source}"); At != std::string::npos; At = Expected.find("{Source}")) Expected.replace(At, 8, SourcePath);
			EXPECT_EQ(Result.Err, Expected) << Case.Name;
			EXPECT_EQ(Result.ExitCode, Expected.empty() ? 0 : 1) << Case.Name;
		}
	}
} // namespace

namespace
{
	// A reflected type in the module's Private/ folder, which HeaderTool generates no code for, is refused at its
	// macro's line, naming the Public/ header it belongs in; one the compiler never reads is not.
	TEST(HeaderToolTest, ReflectedTypesInTheModulesSourcesAreRefused)
	{
		FTempDir Temp;
		const std::string HeaderPath = Temp.Write("Tide/Public/Tide.h", "#pragma once\n#include \"Tide.generated.h\"\nUSTRUCT()\nstruct FTide\n{\n\tGENERATED_BODY()\n};\n");
		const std::string PrivateHeader = Temp.Write("Tide/Private/TideGauge.h",
			"#pragma once\n#include \"TideGauge.generated.h\"\n\nUCLASS(BlueprintType)\nclass TIDE_API UTideGauge : public UObject\n{\n\tGENERATED_BODY()\n};\n");
		// Three macros that must not be reported come first: one in a comment, one in a string and
		// one under "#if 0". The USTRUCT() on the eighth line is the only one the compiler would
		// read.
		const std::string Source = Temp.Write("Tide/Private/Tide.cpp",
			"#include \"Tide.h\"\n// USTRUCT() in a comment\nconst char* Text = \"UENUM()\";\n#if 0\nUENUM()\nenum class EOff : uint8 { A };\n#endif\n"
			"USTRUCT()\nstruct FTideWindow\n{\n};\n");
		const FToolResult Result = RunTool({Temp.Write("Tide.manifest", "module Tide\napi TIDE_API\nout " + Temp.Path() + "/Out\nheader " + HeaderPath +
			"\nsource " + Source + "\nsource " + PrivateHeader + "\n" + SharedDependencyLines())});
		const std::string Rule = " in the module's Private/ folder, for whose files HeaderTool generates no code: a reflected type belongs in a "
								 "header of its own in the module's Public/ folder";
		// The header proposed is the type's name without its prefix letter: UTideGauge gives
		// TideGauge.h, and FTideWindow gives TideWindow.h although it was found in Tide.cpp. The
		// private header's error comes first even though the manifest lists it after that source.
		EXPECT_EQ(Result.Err, PrivateHeader + ":4:1: error: 'UTideGauge' is reflected (UCLASS)" + Rule + " (Public/TideGauge.h, which includes \"TideGauge.generated.h\" last)\n" +
			Source + ":8:1: error: 'FTideWindow' is reflected (USTRUCT)" + Rule + " (Public/TideWindow.h, which includes \"TideWindow.generated.h\" last)\n");
		EXPECT_EQ(Result.ExitCode, 1);
	}
} // namespace

namespace
{
	// NDEBUG is the build configuration's: without it on the module's command line (a Debug build) it is
	// undefined for certain, and a member under "#ifndef NDEBUG" registers; with it (Release), not.
	TEST(HeaderToolTest, TheBuildConfigurationDecidesNDEBUG)
	{
		for (const bool bRelease : {false, true})
		{
			FTempDir Temp;
			const std::string Header = Temp.Write("Checked/Public/Checked.h",
				"#pragma once\n#include \"Checked.generated.h\"\nUSTRUCT()\nstruct FChecked\n{\n\tGENERATED_BODY()\n#ifndef NDEBUG\n\tUPROPERTY()\n"
				"\tint32 Checks = 0;\n#endif\n};\n");
			// The flags line stands in for the module's compiler command line; the -DNDEBUG in it
			// is the difference that matters between the two rounds.
			const FToolResult Result = RunTool({"--dump-model", "-", Temp.Write("Checked.manifest", "module Checked\napi API\nout " + Temp.Path() +
				"/Out\nheader " + Header + "\n" + (bRelease ? "flags -O2 -DNDEBUG\n" : "flags -O0\n") + SharedDependencyLines())});
			// No error in either round: a condition that stayed undecided would be reported, as a
			// reflected member stands under it.
			EXPECT_EQ(Result.Err, "") << (bRelease ? "Release" : "Debug");
			// Compares two truths, so it fails both when the member is missing from a Debug model
			// and when it shows up in a Release one.
			EXPECT_EQ(Result.Out.find("\"name\": \"Checks\"") != std::string::npos, !bRelease) << (bRelease ? "Release" : "Debug");
		}
	}
} // namespace
