#pragma once

#include "HeaderTool.h"

// Writes, for every header of the module that declares reflected types, the
// "<Header>.generated.h" that its GENERATED_BODY() lines expand from and the
// "<Header>.gen.cpp" with the registration tables, thunks, event wrappers and
// the records handed to the engine; and "<Module>.init.gen.cpp" with the package.
class FCodeGenerator : public IOutputStage
{
public:
	void Run(const FModuleModel& Model, const FManifest& Manifest, FOutputSet& Output, FDiagnostics& Diagnostics) override;
};

// Text generated for one header.
struct FGeneratedHeaderText
{
	std::string GeneratedHeader;
	std::string Source;
};

FGeneratedHeaderText GenerateHeaderCode(const FModuleModel& Model, const FHeader& Header);
std::string GenerateModuleInitCode(const FModuleModel& Model, uint32_t BodyHash, uint32_t DeclarationsHash);
uint32_t Crc32(std::string_view Text, uint32_t Crc = 0);
