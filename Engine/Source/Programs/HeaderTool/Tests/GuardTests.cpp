// Include guards and the build's definitions as the compiler reads them: only
// an "#ifndef"/"#define" pair that encloses the whole header is its guard, so
// that a default the build may set ("#ifndef X / #define X 1 / #endif") is
// decided by the module's compile definitions, and two headers of one guard
// are refused.

#include "Lexer.h"
#include "TestSupport.h"

#include <gtest/gtest.h>

namespace
{
	struct FGuardCase
	{
		const char* Text;
		const char* Guard; // empty: none
	};

	TEST(IncludeGuardTest, OnlyAPairThatEnclosesTheWholeHeaderIsItsGuard)
	{
		const FGuardCase Cases[] = {
			{"#ifndef G\n#define G\n#endif\n", "G"},
			{"// a header\n#ifndef G // guard\n#define G\nstruct X;\n#ifdef Y\n#endif\n#endif // G\n/* end */\n", "G"},
			{"#if !defined(G)\n#define G\n#endif", "G"},
			{"#ifndef G\n#define G 1\n#endif\n#pragma once\n", ""},
			{"#ifndef G\n#define G 1\n#endif\nstruct X;\n", ""},
			{"#ifndef G\n#define G\n#endif\n#ifndef H\n#define H\n#endif\n", ""},
			{"#pragma once\n#ifndef G\n#define G\n#endif\n", "G"},
			{"#ifndef G\n#define H\n#endif\n", ""},
		};
		for (const FGuardCase& Case : Cases)
		{
			FLexResult Lexed;
			LexHeader(Case.Text, Lexed);
			EXPECT_EQ(Lexed.Guard, std::string_view(Case.Guard)) << Case.Text;
			// An included file's, found before it is read.
			EXPECT_EQ(WholeHeaderGuard(Case.Text), std::string(Case.Guard)) << Case.Text;
		}
		// The build defines it: the pair skips the header, as any condition would.
		FConditionMacros Definitions;
		Definitions.DefineFromCommandLine("G=0");
		FLexResult Lexed;
		LexHeader(Cases[0].Text, Lexed, {}, nullptr, &Definitions);
		EXPECT_EQ(Lexed.Guard, std::string_view());
	}

	// Where the default is written, with what the module's compile definitions
	// say of it: the member the compiler keeps registers; without a definition,
	// the default's.
	TEST(IncludeGuardTest, ADefaultTheBuildMaySetIsDecidedByTheModulesDefinitions)
	{
		const std::string Default = "#ifndef PROBE_WITH_EXTRA\n#define PROBE_WITH_EXTRA 1\n#endif\n";
		const std::string Body = "#include \"Use.generated.h\"\nUSTRUCT()\nstruct FUse\n{\n\tGENERATED_BODY()\n#if PROBE_WITH_EXTRA\n"
								 "\tUPROPERTY()\n\tint32 Extra;\n#endif\n#if !PROBE_WITH_EXTRA\n\tUPROPERTY()\n\tint32 Kept;\n#endif\n};\n";
		enum class EWhere
		{
			Header,
			ConfigHeader,
			DependencysConfigHeader
		};
		for (const EWhere Where : {EWhere::Header, EWhere::ConfigHeader, EWhere::DependencysConfigHeader})
		{
			for (const char* Definition : {"PROBE_WITH_EXTRA=0", "PROBE_WITH_EXTRA", ""})
			{
				FTempDir Temp;
				// A default first, with more after it: the header has no guard.
				const std::string Config = Default + "#define PROBE_CONFIG_READ 1\n";
				std::string Lines = "module ProbeUse\napi API\nout " + Temp.Path() + "/Out\n";
				if (*Definition) Lines += std::string("define ") + Definition + "\n";
				std::string Text = "#pragma once\n#include \"ProbeConfig.h\"\n" + Body;
				if (Where == EWhere::Header) Text = Default + "#pragma once\n" + Body;
				else if (Where == EWhere::ConfigHeader) Lines += "header " + Temp.Write("ProbeUse/Public/ProbeConfig.h", Config) + "\n";
				else Lines += "summary " + BuildDependency(Temp, "ProbeConfig", "ProbeConfig.h", Config) + "\n";
				const std::string Header = Temp.Write("ProbeUse/Public/Use.h", Text);
				const FToolResult Result = RunTool({"--dump-model", "-", Temp.Write("ProbeUse.manifest", Lines + "header " + Header + "\n")});
				const std::string Case = "the default in the " +
					std::string(Where == EWhere::Header ? "header" : Where == EWhere::ConfigHeader ? "module's config header" : "dependency's config header") +
					", with '" + Definition + "'";
				EXPECT_EQ(Result.Err, "") << Case;
				const bool bExtra = std::string(Definition) != "PROBE_WITH_EXTRA=0";
				EXPECT_EQ(Result.Out.find("\"name\": \"Extra\"") != std::string::npos, bExtra) << Case;
				EXPECT_EQ(Result.Out.find("\"name\": \"Kept\"") != std::string::npos, !bExtra) << Case;
			}
		}
	}

	// The compiler skips the second header of one guard that it meets, in a module or through a dependency.
	TEST(IncludeGuardTest, TwoHeadersOfOneGuardAreRefused)
	{
		const auto Guarded = [](const std::string& Guard, const std::string& Name) {
			return "#ifndef " + Guard + "\n#define " + Guard + "\n#include \"" + Name + ".generated.h\"\nUENUM()\nenum class E" + Name +
				" : uint8 { A };\n#endif\n";
		};
		for (const bool bDependency : {false, true})
		{
			FTempDir Temp;
			std::string Lines = "module LootKit\napi API\nout " + Temp.Path() + "/Out\n";
			std::string First = Temp.Path() + "/LootKit/Public/LootRarity.h";
			if (bDependency)
			{
				Lines += "summary " + BuildDependency(Temp, "LootBase", "LootRarity.h", Guarded("LOOTKIT_LOOTRARITY_H", "LootRarity")) + "\n";
				First = Temp.Path() + "/LootBase/Public/LootRarity.h";
			}
			else { Lines += "header " + Temp.Write("LootKit/Public/LootRarity.h", Guarded("LOOTKIT_LOOTRARITY_H", "LootRarity")) + "\n"; }
			const std::string Copy = Temp.Write("LootKit/Public/LootTier.h", Guarded("LOOTKIT_LOOTRARITY_H", "LootTier"));
			const FToolResult Result = RunTool({"--dump-model", "-", Temp.Write("LootKit.manifest", Lines + "header " + Copy + "\n")});
			EXPECT_EQ(Result.Err, Copy + ":1:1: error: 'LOOTKIT_LOOTRARITY_H' also guards '" + First + "'" +
					(bDependency ? " of module LootBase" : "") +
					": the compiler reads whichever of the two it meets first and skips the other; give this header a guard of its own\n" +
					First + ":1:1: note: 'LOOTKIT_LOOTRARITY_H' guards this header\n")
				<< (bDependency ? "through a dependency" : "in the module");
			EXPECT_EQ(Result.ExitCode, 1);
		}
	}

	// The compiler looks for "ProbeB.generated.h" beside "ProbeB.h", then at the top of the module's include folders, before
	// the one HeaderTool writes: an author's file of that name there is refused; elsewhere, or of a name no header gives, it builds.
	TEST(IncludeGuardTest, AHeaderNamedAsAGeneratedOneIsRefusedWhereTheCompilerReadsIt)
	{
		struct FPlacement
		{
			const char* Header;
			const char* Own;
			const char* Looks; // empty where it builds
		};
		const FPlacement Placements[] = {
			{"Public/ProbeB.h", "Public/ProbeB.generated.h", "beside that header"},
			{"Public/Sub/ProbeB.h", "Public/Sub/ProbeB.generated.h", "beside that header"},
			{"Public/Sub/ProbeB.h", "Public/ProbeB.generated.h", "at the top of the module's include folders"},
			{"Public/Sub/ProbeB.h", "Public/Other/ProbeB.generated.h", ""},
			{"Public/ProbeB.h", "Public/Lone.generated.h", ""},
		};
		for (const FPlacement& Placement : Placements)
		{
			FTempDir Temp;
			const std::string Header = Temp.Write(std::string("Probe/") + Placement.Header,
				"#pragma once\n#include \"ProbeB.generated.h\"\nUSTRUCT()\nstruct FProbeB\n{\n\tGENERATED_BODY()\n};\n");
			const std::string Own = Temp.Write(std::string("Probe/") + Placement.Own, "#pragma once\n");
			const FToolResult Result = RunTool({"--dump-model", "-", Temp.Write("Probe.manifest",
				"module Probe\napi API\nout " + Temp.Path() + "/Out\nheader " + Header + "\nheader " + Own + "\n")});
			const std::string IncludePath = std::string(Placement.Header).substr(7);
			const std::string Expected = *Placement.Looks == '\0' ? ""
				: Own + ": error: 'ProbeB.generated.h' is the name of the header HeaderTool generates for \"" + IncludePath +
					"\", and the compiler, which looks " + Placement.Looks +
					" before the generated headers, would read this one instead: rename or remove it\n";
			EXPECT_EQ(Result.Err, Expected) << Placement.Own << " beside " << Placement.Header;
			EXPECT_EQ(Result.ExitCode, Expected.empty() ? 0 : 1) << Placement.Own << " beside " << Placement.Header;
		}
	}
} // namespace
