#include "UObject/NameTypes.h"
#include <gtest/gtest.h>

TEST(FName, ComparesWithoutCaseAndKeepsSpelling)
{
	const FName Lower("velmoraNameCase"), Upper("VELMORANAMECASE");
	EXPECT_EQ(Lower, Upper);
	EXPECT_EQ(GetTypeHash(Lower), GetTypeHash(Upper));
	EXPECT_EQ(Lower.ToString().View(), "velmoraNameCase");
	EXPECT_EQ(Upper.ToString().View(), "VELMORANAMECASE");
	EXPECT_NE(FName("velmoraNameCase2"), Lower);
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
