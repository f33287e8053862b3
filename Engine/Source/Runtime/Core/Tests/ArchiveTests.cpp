/*
 * Writes values of several types to memory and reads them back, then feeds the reader byte arrays
 * that it must reject with an error and a cleared target.
 */
#include "Serialization/MemoryReader.h"
#include "Serialization/MemoryWriter.h"
#include "UObject/NameTypes.h"
#include <functional>
#include <gtest/gtest.h>

TEST(Archive, ValuesReadBackAsWritten)
{
	TArray<uint8> Bytes;
	FMemoryWriter Writer(Bytes);
	int8 Small = -3;
	uint64 Large = ~uint64(0);
	double Real = 0.25;
	bool bFlag = true;
	FString Text = "h\xc3\xa9llo";
	FName Name("Key");
	Writer << Small << Large << Real << bFlag << Text << Name;
	// The sum leaves no room for type tags, so reads must follow the order of the writes. A text
	// is a 4-byte length and its bytes: 6 here, as the accented letter takes two in UTF-8. The
	// name is stored as its spelling.
	EXPECT_EQ(Bytes.Num(), 1 + 8 + 8 + 1 + (4 + 6) + (4 + 3));

	FMemoryReader Reader(Bytes);
	int8 ReadSmall = 0;
	uint64 ReadLarge = 0;
	double ReadReal = 0;
	bool bReadFlag = false;
	FString ReadText;
	FName ReadName;
	Reader << ReadSmall << ReadLarge << ReadReal << bReadFlag << ReadText << ReadName;
	EXPECT_FALSE(Reader.IsError());
	EXPECT_EQ(Reader.RemainingSize(), 0);
	EXPECT_EQ(ReadSmall, Small);
	EXPECT_EQ(ReadLarge, Large);
	EXPECT_EQ(ReadReal, Real);
	EXPECT_TRUE(bReadFlag);
	EXPECT_EQ(ReadText.View(), Text.View());
	EXPECT_EQ(ReadName, Name);
}

TEST(Archive, ReadingPastTheEndOrMalformedDataIsAnError)
{
	// Starting values that are not empty let the last checks tell a cleared target from an
	// untouched one.
	int32 Number = 5;
	FString Text = "before";
	bool bFlag = true;
	const struct
	{
		const char* Case;
		TArray<uint8> Bytes;
		std::function<void(FArchive&)> Read;
	} Cases[] = {
		{"too few bytes for the number", {1, 2}, [&](FArchive& Ar) { Ar << Number; }},
		{"a string longer than what is left", {9, 0, 0, 0, 'a', 'b'}, [&](FArchive& Ar) { Ar << Text; }},
		{"a negative string length", {0xff, 0xff, 0xff, 0xff}, [&](FArchive& Ar) { Ar << Text; }},
		{"a bool that is neither 0 nor 1", {7}, [&](FArchive& Ar) { Ar << bFlag; }},
	};
	for (const auto& Case : Cases)
	{
		SCOPED_TRACE(Case.Case);
		// An error stays with its reader, so each case gets a new one.
		FMemoryReader Reader(Case.Bytes);
		Case.Read(Reader);
		EXPECT_TRUE(Reader.IsError());
	}
	EXPECT_EQ(Number, 0) << "what could not be read reads as zero";
	EXPECT_TRUE(Text.IsEmpty());
}
