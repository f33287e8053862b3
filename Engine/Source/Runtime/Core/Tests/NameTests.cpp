#include "UObject/NameTypes.h"
#include <gtest/gtest.h>
#include <thread>
#include <vector>

TEST(FName, ComparesWithoutCaseAndKeepsSpelling)
{
	const FName Lower("velmoraNameCase"), Upper("VELMORANAMECASE");
	EXPECT_EQ(Lower, Upper);
	EXPECT_EQ(GetTypeHash(Lower), GetTypeHash(Upper));
	EXPECT_EQ(Lower.ToString().View(), "velmoraNameCase");
	EXPECT_EQ(Upper.ToString().View(), "VELMORANAMECASE");
	EXPECT_NE(FName("velmoraNameCase2"), Lower);
}

// A name is its whole text: one that holds a NUL is not cut short there. The
// hash folds case by setting bit 5, so '[' and '{' hash alike and only the
// comparison past the NUL tells the names apart.
TEST(FName, ComparesTheWholeTextPastANul)
{
	const FName First(std::string_view("Nul\0[x", 6)), Second(std::string_view("Nul\0{x", 6)), Again(std::string_view("NUL\0[X", 6));
	EXPECT_NE(First, Second);
	EXPECT_EQ(First, Again);
	EXPECT_EQ(Second.View(), std::string_view("Nul\0{x", 6));
}

TEST(FName, NoneName)
{
	EXPECT_TRUE(FName().IsNone());
	EXPECT_TRUE(FName("").IsNone());
	EXPECT_TRUE(FName("none").IsNone());
	EXPECT_EQ(FName(NAME_None), FName("None"));
	EXPECT_EQ(FName().ToString().View(), "None");
}

TEST(FName, FindDoesNotAdd)
{
	EXPECT_TRUE(FName::Find("NeverMadeBeforeThisTest").IsNone());
	const FName Made("MadeForFindTest");
	EXPECT_EQ(FName::Find("madeforfindtest"), Made);
}

TEST(FName, LexicalOrderIgnoresCase)
{
	EXPECT_TRUE(FName("apple").LexicalLess(FName("Banana")));
	EXPECT_FALSE(FName("Banana").LexicalLess(FName("apple")));
	EXPECT_TRUE(FName("Ab").LexicalLess(FName("abc")));
}

// Names are made and looked up from many threads at once: lookups take no lock
// while other threads add names and the table grows under them.
TEST(FName, ManyThreadsMakeTheSameNamesAlike)
{
	constexpr int32 NumThreads = 6, NumNames = 3000;
	std::vector<std::vector<FName>> Made(NumThreads);
	std::vector<std::thread> Threads;
	for (int32 Thread = 0; Thread < NumThreads; ++Thread)
	{
		Threads.emplace_back([Thread, &Made] {
			for (int32 Index = 0; Index < NumNames; ++Index)
			{
				// Odd threads spell the shared names in capitals; every thread adds names of its own.
				const FString Shared = FString::Printf(Thread % 2 ? "THREADEDNAME%d" : "ThreadedName%d", Index);
				Made[Thread].push_back(FName(Shared));
				FName(FString::Printf("ThreadedOwn%d_%d", Thread, Index));
			}
		});
	}
	for (std::thread& Thread : Threads) Thread.join();
	for (int32 Index = 0; Index < NumNames; ++Index)
	{
		const FString Lower = FString::Printf("ThreadedName%d", Index), Upper = FString::Printf("THREADEDNAME%d", Index);
		for (int32 Thread = 0; Thread < NumThreads; ++Thread)
		{
			ASSERT_EQ(Made[Thread][Index], Made[0][Index]) << *Lower;
			ASSERT_EQ(Made[Thread][Index].View(), (Thread % 2 ? Upper : Lower).View());
		}
		ASSERT_EQ(FName::Find(Lower.View()), Made[0][Index]);
		ASSERT_EQ(FName(Lower).GetTextHash(), FName::HashText(Upper.View()));
	}
}
