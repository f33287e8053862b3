#include "ModuleIncludes.h"

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

namespace
{
	std::string NormalPath(const fs::path& Path)
	{
		return Path.lexically_normal().string();
	}

	// "Sub/Row.h" gives "Row.generated.h".
	std::string GeneratedHeaderName(const FHeader& Header)
	{
		return fs::path(Header.IncludePath).stem().string() + ".generated.h";
	}
} // namespace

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
		std::vector<std::string> Candidates;
		if (!Include.bAngled) { Candidates.push_back(NormalPath(fs::path(Header.Path).parent_path() / Include.Path)); }
		for (const std::string& Folder : IncludeFolders) { Candidates.push_back(NormalPath(fs::path(Folder) / Include.Path)); }
		const size_t Before = Header.ModuleIncludes.size();
		for (const std::string& Candidate : Candidates)
		{
			if (const auto Found = HeadersByPath.find(Candidate); Found != HeadersByPath.end())
			{
				Header.ModuleIncludes.push_back({Found->second, Include.Location, Include.Path, Include.bAngled, false, Include.Condition, Include.ConditionLine});
				break;
			}
			std::error_code Ignored;
			if (fs::is_regular_file(Candidate, Ignored))
			{
				Header.ModuleIncludes.push_back(Unfollowed);
				break;
			}
		}
		if (Header.ModuleIncludes.size() == Before)
		{
			Header.ModuleIncludes.push_back(Unfollowed);
			Header.ModuleIncludes.back().bOutsideModule = true;
		}
	}
}
