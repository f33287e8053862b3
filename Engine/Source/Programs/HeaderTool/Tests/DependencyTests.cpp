// What a module's checks need of a dependency's declarations, which they read
// from its summary: a base's or an interface's plain types and an interface's functions.

#include "TestSupport.h"

#include <gtest/gtest.h>

namespace
{
	struct FDependencyCase
	{
		const char* Name;
		std::string Dependency; // ProbeBase/Public/Base.h
		std::string Header; // ProbeUse/Public/Use.h, which includes it
		std::string Error; // after "<Use.h>:", with "{Base}" for the dependency's path
	};

	// A reflected FRow, and an interface whose native side's body goes on from here.
	constexpr const char* ProbeUsable =
		"#pragma once\n#include \"Base.generated.h\"\nUSTRUCT()\nstruct FRow\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tint64 Id;\n};\n"
		"UINTERFACE()\nclass UProbeUsable : public UInterface\n{\n\tGENERATED_BODY()\n};\nclass IProbeUsable\n{\n\tGENERATED_BODY()\n";

	const FDependencyCase Cases[] = {
		// The compiler takes the base's plain type where the registry would take the reflected one.
		{"APlainTypeOfABaseInAnotherModule",
			"#pragma once\n#include \"Base.generated.h\"\nUSTRUCT()\nstruct FRow\n{\n\tGENERATED_BODY()\n\tUPROPERTY()\n\tint64 Id;\n};\n"
			"UCLASS()\nclass UBase : public UObject\n{\n\tGENERATED_BODY()\npublic:\n\tusing FRow = int32;\n};\n",
			"#pragma once\n#include \"Base.h\"\n#include \"Use.generated.h\"\nUCLASS()\nclass UUse : public UBase\n{\n\tGENERATED_BODY()\n"
			"\tUPROPERTY()\n\tFRow Which;\n\tUPROPERTY()\n\tint32 After;\n};\n",
			"9:2: error: 'FRow' here is the type that 'UBase' declares on line 15, which the registry does not know, not the reflected "
			"'FRow': write '::FRow' for the reflected one, or rename the other\n{Base}:15:8: note: 'FRow' is declared here, in the body of "
			"'UBase'\n"},
		// So does an interface's, for a class that implements it, or whose base does.
		{"APlainTypeOfAnInterfaceInAnotherModule", std::string(ProbeUsable) + "\tusing FRow = int32;\n};\n",
			"#pragma once\n#include \"Base.h\"\n#include \"Use.generated.h\"\nUCLASS()\nclass UUse : public UObject, public IProbeUsable\n{\n"
			"\tGENERATED_BODY()\n\tUPROPERTY()\n\tFRow Which;\n\tUPROPERTY()\n\tint32 After;\n};\n",
			"9:2: error: 'FRow' here is the type that 'IProbeUsable' declares on line 18, which the registry does not know, not the "
			"reflected 'FRow': write '::FRow' for the reflected one, or rename the other\n{Base}:18:8: note: 'FRow' is declared here, in the "
			"body of 'IProbeUsable'\n"},
		{"APlainEnumOfAnInterfaceThroughAGrandchild",
			std::string(ProbeUsable) + "\tenum class FRow : uint8 { A };\n};\nUCLASS()\nclass UMiddle : public UObject, public IProbeUsable\n{\n"
			"\tGENERATED_BODY()\n};\n",
			"#pragma once\n#include \"Base.h\"\n#include \"Use.generated.h\"\nUCLASS()\nclass UUse : public UMiddle\n{\n"
			"\tGENERATED_BODY()\n\tUPROPERTY()\n\tTArray<FRow> Which;\n};\n",
			"9:9: error: 'FRow' here is the type that 'IProbeUsable' declares on line 18, which the registry does not know, not the "
			"reflected 'FRow': write '::FRow' for the reflected one, or rename the other\n{Base}:18:13: note: 'FRow' is declared here, in "
			"the body of 'IProbeUsable'\n"},
		// An interface's Execute_ finds the function it calls by its name without case.
		{"AFunctionThatMeetsADependencysInterface",
			"#pragma once\n#include \"Base.generated.h\"\nUINTERFACE()\nclass UProbeUsable : public UInterface\n{\n\tGENERATED_BODY()\n};\n"
			"class IProbeUsable\n{\n\tGENERATED_BODY()\npublic:\n\tUFUNCTION(BlueprintNativeEvent)\n\tvoid Use(int32 Times);\n};\n",
			"#pragma once\n#include \"Base.h\"\n#include \"Use.generated.h\"\nUCLASS()\nclass UUse : public UObject, public IProbeUsable\n{\n"
			"\tGENERATED_BODY()\npublic:\n\tUFUNCTION()\n\tvoid use(float Amount);\n};\n",
			"9:2: error: function 'use' of 'UUse' meets 'Use' of interface 'UProbeUsable', which the registry cannot tell from it: "
			"IProbeUsable::Execute_Use finds a function by its name without case, and would call this one with the interface's parameters; "
			"rename it\n{Base}:12:2: note: 'Use' of interface 'UProbeUsable' is declared here\n"},
	};

	class FDependencyTest : public testing::TestWithParam<FDependencyCase>
	{
	};

	TEST_P(FDependencyTest, IsRefusedAtTheModulesLine)
	{
		const FDependencyCase& Case = GetParam();
		FTempDir Temp;
		const std::string Summary = BuildDependency(Temp, "ProbeBase", "Base.h", Case.Dependency);
		const std::string Header = Temp.Write("ProbeUse/Public/Use.h", Case.Header);
		const FToolResult Result = RunTool({"--dump-model", "-", Temp.Write("ProbeUse.manifest",
			"module ProbeUse\napi API\nout " + Temp.Path() + "/Out\nsummary " + Summary + "\nheader " + Header + "\n")});
		std::string Expected = Header + ":" + Case.Error;
		const std::string Base = Temp.Path() + "/ProbeBase/Public/Base.h";
		for (size_t At = Expected.find("{Base}"); At != std::string::npos; At = Expected.find("{Base}")) Expected.replace(At, 6, Base);
		EXPECT_EQ(Result.Err, Expected);
		EXPECT_EQ(Result.ExitCode, 1);
	}

	INSTANTIATE_TEST_SUITE_P(DependencysDeclarations, FDependencyTest, testing::ValuesIn(Cases),
		[](const testing::TestParamInfo<FDependencyCase>& Info) { return std::string(Info.param.Name); });
} // namespace
