#include "Modules/ModuleManager.h"
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>

namespace
{
	std::string ReadWholeFile(const std::string& Path)
	{
		std::ifstream File(Path, std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(File), std::istreambuf_iterator<char>());
	}

	// A folder of its own in the module search path, removed with the test.
	struct FModuleFolder
	{
		std::string Path;

		FModuleFolder()
		{
			std::string Pattern = (std::filesystem::temp_directory_path() / "ModuleLibraryTests-XXXXXX").string();
			if (mkdtemp(Pattern.data())) Path = Pattern;
			FModuleManager::Get().AddModuleSearchPath(FString(Path));
		}
		~FModuleFolder()
		{
			std::error_code Ignored;
			std::filesystem::remove_all(Path, Ignored);
		}

		std::string Write(const char* ModuleName, std::string_view Bytes) const
		{
			const std::string File = Path + "/" + *FModuleManager::GetLibraryFileName(FName(ModuleName));
			std::ofstream(File, std::ios::binary | std::ios::trunc).write(Bytes.data(), std::streamsize(Bytes.size()));
			return File;
		}
	};
}

// The loader maps a library as its headers describe it, so a copy cut short
// anywhere crashed the process; it must fail to load, naming the file.
TEST(FModuleManager, RefusesAModuleLibraryCutShort)
{
	const FString Folder = FModuleManager::Get().GetModuleSearchPaths()[0];
	const std::string Library = ReadWholeFile(*(Folder + "/" + FModuleManager::GetLibraryFileName(FName("CoreUObject"))));
	ASSERT_GT(Library.size(), 100000u);
	const FModuleFolder Temp;
	ASSERT_FALSE(Temp.Path.empty());

	const struct
	{
		const char* Case;
		size_t Size;
		const char* Problem;
	} Cases[] = {
		{"empty", 0, "is 0 bytes long, too short for an ELF header"},
		{"inside the ELF header", 40, "is 40 bytes long, too short for an ELF header"},
		{"inside the program headers", 100, "the program header table (bytes 64 to "},
		{"inside the segments", Library.size() / 4, "segment "},
		{"past the segments", Library.size() * 3 / 4, " lies past the end of the file"},
		{"one byte short", Library.size() - 1, "the section header table (bytes "},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Case);
		const std::string Path = Temp.Write("CutShortLibrary", std::string_view(Library).substr(0, Case.Size));
		FString Reason;
		EXPECT_EQ(FModuleManager::Get().LoadModuleWithFailureReason(FName("CutShortLibrary"), Reason), nullptr);
		EXPECT_NE(Reason.Find("Module 'CutShortLibrary': library '" + Path + "' is damaged: "), INDEX_NONE) << *Reason;
		EXPECT_NE(Reason.Find(Case.Problem), INDEX_NONE) << *Reason;
	}

	FString Reason;
	Temp.Write("NotALibrary", "not a library");
	EXPECT_EQ(FModuleManager::Get().LoadModuleWithFailureReason(FName("NotALibrary"), Reason), nullptr);
	EXPECT_NE(Reason.Find("is damaged: it is not an ELF file"), INDEX_NONE) << *Reason;
}
