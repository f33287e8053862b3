/*
 * Maps the include directives of a module's headers to files by comparing paths, without running a
 * preprocessor. The constructor indexes the module's headers, works out the include folders from
 * their paths and lists the files below them; the loader's worker threads then share these tables
 * through the const lookups. Resolve records on a header where each of its includes leads, while
 * Find also searches the dependencies' summaries, indexed on first use. FModuleFiles builds on
 * Find and caches each file's text and guard, with one cache per worker.
 */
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
	// The leading :: picks the free function; without it the member would call itself.
	return ::NormalPath(Path);
}

FModuleIncludes::FModuleIncludes(const FModuleModel& InModel) : Model(InModel)
{
	for (const std::unique_ptr<FHeader>& Header : Model.Headers)
	{
		if (!Header->bModuleHeader) { continue; }
		HeadersByPath.emplace(NormalPath(Header->Path), Header.get());
		if (Header->Path.ends_with(Header->IncludePath))
		{
			// "/M/Public/Sub/Row.h" with the include path "Sub/Row.h" leaves "/M/Public/", which
			// becomes an include folder once, however many headers share it.
			const std::string Folder = NormalPath(Header->Path.substr(0, Header->Path.size() - Header->IncludePath.size()));
			if (std::find(IncludeFolders.begin(), IncludeFolders.end(), Folder) == IncludeFolders.end())
			{
				IncludeFolders.push_back(Folder);
			}
		}
	}
	for (const std::string& Folder : IncludeFolders)
	{
		// With an error code the iterator does not throw: a folder that cannot be listed ends the
		// loop, and the files found so far stay in the set.
		std::error_code Error;
		for (fs::recursive_directory_iterator Entry(Folder, fs::directory_options::follow_directory_symlink, Error), End;
			 !Error && Entry != End; Entry.increment(Error))
		{
			if (Entry->is_regular_file(Error)) FilesInIncludeFolders.insert(NormalPath(Entry->path().string()));
		}
	}
}

const FModuleIncludes::FDependencyHeaders& FModuleIncludes::Dependencies() const
{
	// Workers may ask at the same moment, so one builds the index while the others wait. It points
	// into the summaries' directives, which must stay in place as long as this object is used.
	std::call_once(DependenciesMade, [this] {
		for (const std::unique_ptr<FSummaryFile>& Summary : Model.Summaries)
		{
			for (const FSummaryDirectives& Header : Summary->Directives)
			{
				DependencyHeaders.ByPath.emplace(NormalPath(Header.Path), &Header);
				const std::string Folder = NormalPath(Header.Path.substr(0, Header.Path.size() - Header.IncludePath.size()));
				std::vector<std::string>& Folders = DependencyHeaders.Folders;
				if (std::find(Folders.begin(), Folders.end(), Folder) == Folders.end()) { Folders.push_back(Folder); }
			}
		}
	});
	return DependencyHeaders;
}

void FModuleIncludes::Resolve(FHeader& Header, const std::vector<FIncludeDirective>& Includes) const
{
	const std::string OwnGenerated = GeneratedHeaderName(Header);
	for (const FIncludeDirective& Include : Includes)
	{
		// The flag was set by an earlier turn of the loop, so this keeps the first include that
		// follows the header's own generated one.
		if (Header.bIncludesOwnGeneratedHeader && !Header.IncludeAfterGenerated) { Header.IncludeAfterGenerated = Include.Location; }
		const FHeaderInclude Unfollowed{nullptr, Include.Location, Include.Path, Include.bAngled, false, Include.Condition, Include.ConditionLine};
		if (Include.Path.empty())
		{
			// Without a path there is nothing to look up. The entry has no header but is not
			// marked as outside the module either.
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
		const std::string Located = FindInModule(Header.Path, Include, true);
		// Three outcomes: outside the module, one of its indexed headers, or, with neither field
		// set, another file of the module.
		if (Located.empty()) { Resolved.bOutsideModule = true; }
		else if (const auto Found = HeadersByPath.find(Located); Found != HeadersByPath.end()) { Resolved.Header = Found->second; }
		Header.ModuleIncludes.push_back(std::move(Resolved));
	}
}

bool FModuleIncludes::IsModuleFile(const std::string& Path) const
{
	if (HeadersByPath.contains(Path) || FilesInIncludeFolders.contains(Path)) return true;
	for (const std::string& Folder : IncludeFolders)
	{
		// The listing already covers these folders, so a path below one that is not in the set is
		// absent and the disk need not be asked. Testing for the slash keeps "/M/PublicExtra/A.h"
		// from counting as below "/M/Public".
		if (Path.size() > Folder.size() && Path.starts_with(Folder) && Path[Folder.size()] == '/') return false;
	}
	std::error_code Ignored;
	return fs::is_regular_file(Path, Ignored);
}

std::string FModuleIncludes::FindInModule(std::string_view From, const FIncludeDirective& Include, bool bBeside) const
{
	if (bBeside && !Include.bAngled)
	{
		// When From has no slash, rfind gives npos and npos + 1 wraps to 0, so the folder is
		// empty.
		std::string Beside = JoinPath(From.substr(0, From.rfind('/') + 1), Include.Path);
		if (IsModuleFile(Beside)) { return Beside; }
	}
	for (const std::string& Folder : IncludeFolders)
	{
		std::string Candidate = JoinPath(Folder, Include.Path);
		if (IsModuleFile(Candidate)) { return Candidate; }
	}
	return {};
}

FModuleIncludes::FFound FModuleIncludes::Find(std::string_view From, const FIncludeDirective& Include) const
{
	const FDependencyHeaders& Headers = Dependencies();
	const auto InDependency = [&Headers](const std::string& Candidate) {
		const auto Found = Headers.ByPath.find(Candidate);
		return Found == Headers.ByPath.end() ? nullptr : Found->second;
	};
	// A dependency's header finds the files beside it in its own module, as its summary holds them.
	const bool bFromDependency = Headers.ByPath.contains(std::string(From));
	if (bFromDependency && !Include.bAngled)
	{
		std::string Beside = JoinPath(From.substr(0, From.rfind('/') + 1), Include.Path);
		if (const FSummaryDirectives* Dependency = InDependency(Beside)) { return {std::move(Beside), Dependency}; }
	}
	// For a dependency's header the folder beside it was searched above, through the summaries, so
	// only the module's include folders remain to be tried here.
	if (std::string InModule = FindInModule(From, Include, !bFromDependency); !InModule.empty()) { return {std::move(InModule)}; }
	for (const std::string& Folder : Headers.Folders)
	{
		std::string Candidate = JoinPath(Folder, Include.Path);
		if (const FSummaryDirectives* Dependency = InDependency(Candidate)) { return {std::move(Candidate), Dependency}; }
	}
	return {};
}

const FIncludedFile* FModuleFiles::Find(std::string_view From, const FIncludeDirective& Include)
{
	FModuleIncludes::FFound Located = Includes.Find(From, Include);
	if (Located.Path.empty()) { return nullptr; }
	// The map never moves its elements when it grows, so pointers handed out earlier stay valid. A
	// file that could not be read is cached too and is not tried again.
	auto [Found, bNew] = Files.try_emplace(Located.Path);
	if (bNew)
	{
		FIncludedFile& File = Found->second;
		if (Located.Dependency)
		{
			File.Text = Located.Dependency->Text;
			File.Guard = Located.Dependency->Guard;
		}
		else
		{
			std::string Text;
			File.bRead = ReadFileText(Located.Path, Text, nullptr, MaxSize);
			File.Text = JoinLineSplices(Text);
			File.Guard = WholeHeaderGuard(File.Text);
		}
		// Moved last, because reading the file above still needs the path.
		File.Path = std::move(Located.Path);
	}
	return &Found->second;
}
