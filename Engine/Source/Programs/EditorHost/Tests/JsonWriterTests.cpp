/*
 * Checks the exact text the JSON writer produces: escaping, number forms, nulls, indentation and
 * comma placement. Most tests pass a lambda to Compact, which runs it on a fresh writer with
 * indentation off, so nothing carries over between cases. The layout test builds its own writer
 * with the default setting to see line breaks.
 */
#include "JsonWriter.h"
#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>
#include <limits>

namespace
{
	template <typename WriteType>
	FString Compact(WriteType&& Write)
	{
		FJsonWriter Writer(false);
		Write(Writer);
		return Writer.GetText();
	}
}

TEST(JsonWriter, EscapesWhatJsonRequires)
{
	const struct
	{
		std::string_view Raw;
		const char* Expected;
	} Cases[] = {
		{"plain", R"("plain")"},
		{"say \"hi\"", R"("say \"hi\"")"},
		{"C:\\Path", R"("C:\\Path")"},
		{"a\nb\rc\td\be\ff", R"("a\nb\rc\td\be\ff")"},
		{std::string_view("\x01\x1f\0", 3), R"("\u0001\u001f\u0000")"},
		// Everything else passes through: slashes, DEL and UTF-8 sequences.
		{"/Script/Pkg \x7f \xc3\xa9", "\"/Script/Pkg \x7f \xc3\xa9\""},
	};
	for (const auto& Case : Cases) EXPECT_EQ(FJsonWriter::Escape(Case.Raw), Case.Expected) << Case.Expected;
}

TEST(JsonWriter, WritesIntegersWhole)
{
	// The two extremes lie beyond the 53 bits a double holds exactly, so a detour through floating
	// point would change their digits.
	EXPECT_EQ(Compact([](FJsonWriter& W) { W.Int(std::numeric_limits<int64>::min()); }), "-9223372036854775808");
	EXPECT_EQ(Compact([](FJsonWriter& W) { W.UInt(std::numeric_limits<uint64>::max()); }), "18446744073709551615");
	EXPECT_EQ(Compact([](FJsonWriter& W) { W.Int(0); }), "0");
}

TEST(JsonWriter, WritesFloatsShortestAndMarkedAsFloats)
{
	const struct
	{
		double Value;
		bool bSingle;
		const char* Expected;
	} Cases[] = {
		{0.1, true, "0.1"},
		{0.1, false, "0.1"},
		{1.0, true, "1.0"},
		{-0.0, false, "-0.0"},
		{2.5e-8, true, "2.5e-08"},
		{1e21, false, "1e+21"},
		{3.4028234663852886e38, true, "3.4028235e+38"},
		{123456789.0, false, "123456789.0"},
	};
	for (const auto& Case : Cases)
	{
		// The table stores doubles, and bSingle narrows the value first. Float 0.1 widened to
		// double is about 0.10000000149, so "0.1" comes out only if the digits are chosen for
		// single precision. Whole values gain ".0" unless an exponent already marks them, as in
		// "1e+21".
		const FString Text = Compact([&](FJsonWriter& W) { Case.bSingle ? W.Float(float(Case.Value)) : W.Double(Case.Value); });
		EXPECT_EQ(Text, Case.Expected) << Case.Expected;
	}
}

TEST(JsonWriter, FloatsReadBackExactly)
{
	// Values whose short decimal forms are easy to get wrong.
	for (const float Value : {0.3f, 1.0f / 3.0f, 16777217.0f, 1e-45f, 6.02214076e23f, -123.456f})
	{
		const FString Text = Compact([&](FJsonWriter& W) { W.Float(Value); });
		// The text is parsed at the same precision it was written for, and compared without
		// tolerance. 16777217.0f is already rounded to 16777216 by the compiler, so that is the
		// value which must return.
		EXPECT_EQ(std::strtof(*Text, nullptr), Value) << *Text;
	}
	for (const double Value : {0.3, 1.0 / 3.0, 9007199254740993.0, 5e-324, 1.7976931348623157e308, -2.2250738585072014e-308})
	{
		const FString Text = Compact([&](FJsonWriter& W) { W.Double(Value); });
		EXPECT_EQ(std::strtod(*Text, nullptr), Value) << *Text;
	}
}

TEST(JsonWriter, WritesNonFiniteNumbersAsNull)
{
	// JSON has no NaN or infinity. Writing them inside an array also shows that each null still
	// counts as an element and gets its comma.
	EXPECT_EQ(Compact([](FJsonWriter& W) {
		W.BeginArray();
		W.Double(std::nan(""));
		W.Float(std::numeric_limits<float>::infinity());
		W.Double(-std::numeric_limits<double>::infinity());
		W.EndArray();
	}),
		"[null,null,null]");
}

TEST(JsonWriter, IndentsNestedValuesAndKeepsEmptyOnesShort)
{
	FJsonWriter Writer;
	Writer.BeginObject();
	Writer.Key("name");
	Writer.String("Row");
	Writer.Key("flags");
	Writer.BeginArray();
	Writer.EndArray();
	Writer.Key("metadata");
	Writer.BeginObject();
	Writer.EndObject();
	Writer.Key("pairs");
	// A nested array starts on its own line, one level of two spaces deeper, whereas the empty
	// array and object above close on the line they open.
	Writer.BeginArray();
	Writer.BeginArray();
	Writer.String("k");
	Writer.Int(3);
	Writer.EndArray();
	Writer.EndArray();
	Writer.Key("set");
	Writer.Bool(true);
	Writer.Key("none");
	Writer.Null();
	Writer.EndObject();
	EXPECT_EQ(Writer.GetText(),
		"{\n"
		"  \"name\": \"Row\",\n"
		"  \"flags\": [],\n"
		"  \"metadata\": {},\n"
		"  \"pairs\": [\n"
		"    [\n"
		"      \"k\",\n"
		"      3\n"
		"    ]\n"
		"  ],\n"
		"  \"set\": true,\n"
		"  \"none\": null\n"
		"}");
}

TEST(JsonWriter, EscapesKeys)
{
	EXPECT_EQ(Compact([](FJsonWriter& W) {
		W.BeginObject();
		W.Key("a\"b");
		W.Int(1);
		W.Key("c");
		W.Int(2);
		W.EndObject();
	}),
		R"({"a\"b":1,"c":2})");
}
