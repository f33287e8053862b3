#include "ModuleIncludes.h"

#include "FileUtils.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace
{
	// "Sub/Row.h" gives "Row.generated.h".
	std::string GeneratedHeaderName(const FHeader& Header)
	{
		return fs::path(Header.IncludePath).stem().string() + ".generated.h";
	}
} // namespace

std::string FModuleIncludes::NormalPath(std::string_view Path)
{
	return fs::path(Path).lexically_normal().string();
}

FModuleIncludes::FModuleIncludes(const FModuleModel& Model)
{
	for (const std::unique_ptr<FHeader>& Header : Model.Headers)
	{
		if (!Header->bModuleHeader) { continue; }
		HeadersByPath.emplace(NormalPath(Header->Path), Header.get());
		if (Header->Path.ends_with(Header->IncludePath))
		{
			const std::string Folder = NormalPath(Header->Path.substr(0, Header->Path.size() - Header->IncludePath.size()));
			if (std::find(IncludeFolders.begin(), IncludeFolders.end(), Folder) == IncludeFolders.end())
			{
				IncludeFolders.push_back(Folder);
			}
		}
	}
}

void FModuleIncludes::Resolve(FHeader& Header, const std::vector<FIncludeDirective>& Includes) const
{
	const std::string OwnGenerated = GeneratedHeaderName(Header);
	for (const FIncludeDirective& Include : Includes)
	{
		if (Header.bIncludesOwnGeneratedHeader && !Header.IncludeAfterGenerated) { Header.IncludeAfterGenerated = Include.Location; }
		const FHeaderInclude Unfollowed{nullptr, Include.Location, Include.Path, Include.bAngled, false, Include.Condition, Include.ConditionLine};
		if (Include.Path.empty())
		{
			Header.ModuleIncludes.push_back(Unfollowed);
			continue;
		}
		if (NormalPath(Include.Path) == OwnGenerated)
		{
			Header.bIncludesOwnGeneratedHeader = true;
			Header.GeneratedInclude = Include.Location;
			Header.GeneratedIncludeCondition = Unfollowed;
			continue;
		}
		FHeaderInclude Resolved = Unfollowed;
		const std::string Located = Locate(Header.Path, Include);
		if (Located.empty()) { Resolved.bOutsideModule = true; }
		else if (const auto Found = HeadersByPath.find(Located); Found != HeadersByPath.end()) { Resolved.Header = Found->second; }
		Header.ModuleIncludes.push_back(std::move(Resolved));
	}
}

std::string FModuleIncludes::Locate(std::string_view From, const FIncludeDirective& Include) const
{
	std::vector<std::string> Candidates;
	if (!Include.bAngled) { Candidates.push_back(NormalPath((fs::path(From).parent_path() / Include.Path).string())); }
	for (const std::string& Folder : IncludeFolders) { Candidates.push_back(NormalPath((fs::path(Folder) / Include.Path).string())); }
	for (const std::string& Candidate : Candidates)
	{
		std::error_code Ignored;
		if (HeadersByPath.contains(Candidate) || fs::is_regular_file(Candidate, Ignored)) { return Candidate; }
	}
	return {};
}

const FIncludedFile* FModuleFiles::Find(std::string_view From, const FIncludeDirective& Include)
{
	std::string Path = Includes.Locate(From, Include);
	if (Path.empty()) { return nullptr; }
	auto [Found, bNew] = Files.try_emplace(Path);
	if (bNew)
	{
		std::string Text;
		Found->second.bRead = ReadFileText(Path, Text, nullptr, MaxSize);
		Found->second.Text = JoinLineSplices(Text);
		Found->second.Path = std::move(Path);
	}
	return &Found->second;
}
