#include "ModelValidator.h"
#include "ModuleSummary.h"

#include <map>

namespace
{
	constexpr std::string_view GeneratedSuffix = ".generated.h";

	std::string FileName(const std::string& Path)
	{
		return Path.substr(Path.find_last_of('/') + 1);
	}

	std::string Folder(const std::string& Path)
	{
		return Path.substr(0, Path.find_last_of('/') + 1);
	}

	// Where the compiler looks, for a header's "X.generated.h", before the
	// folder of generated headers: beside the header, then at the top of the
	// module's include folders. An author's file of that name there is read
	// instead; one elsewhere, or of a name no header's stem gives, is harmless.
	void CheckAuthorsGeneratedName(const FModuleModel& Model, const FHeader& Own, FDiagnostics& Diagnostics)
	{
		const std::string Name = FileName(Own.Path);
		const std::string Stem = Name.substr(0, Name.size() - GeneratedSuffix.size());
		const bool bAtTop = Own.IncludePath.find('/') == std::string::npos;
		for (const std::unique_ptr<FHeader>& Header : Model.Headers)
		{
			const std::string Other = FileName(Header->Path);
			if (!Header->bModuleHeader || Header.get() == &Own || Other.substr(0, Other.rfind('.')) != Stem) continue;
			const bool bBeside = Folder(Header->Path) == Folder(Own.Path);
			if (!bBeside && !bAtTop) continue;
			Diagnostics.Error(Own.Path, Own.Order, {},
				"'" + Name + "' is the name of the header HeaderTool generates for \"" + Header->IncludePath + "\", and the compiler, which looks " +
					(bBeside ? "beside that header" : "at the top of the module's include folders") +
					" before the generated headers, would read this one instead: rename or remove it");
			return;
		}
	}
} // namespace

// The compiler finds a header's generated header by its file name, beside the
// header first: one the author wrote under that name may be read in its place.
// And it skips every header after the first of those that share a guard.
void CheckHeaderNames(const FModuleModel& Model, FDiagnostics& Diagnostics)
{
	struct FGuarded
	{
		std::string Path;
		uint32_t Line;
		std::string Module;
	};
	std::map<std::string_view, FGuarded> Guards;
	for (const std::unique_ptr<FSummaryFile>& Summary : Model.Summaries)
	{
		for (const FSummaryDirectives& Header : Summary->Directives)
		{
			if (!Header.Guard.empty()) Guards.try_emplace(Header.Guard, FGuarded{Header.Path, Header.GuardLine, Summary->Module});
		}
	}
	for (const std::unique_ptr<FHeader>& Header : Model.Headers)
	{
		if (!Header->bModuleHeader) continue;
		const std::string Name = FileName(Header->Path);
		if (Name.ends_with(GeneratedSuffix)) CheckAuthorsGeneratedName(Model, *Header, Diagnostics);
		if (Header->Guard.empty()) continue;
		const auto [Other, bNew] = Guards.try_emplace(Header->Guard, FGuarded{Header->Path, Header->GuardLine, Model.Module});
		if (bNew) continue;
		const std::string Of = Other->second.Module == Model.Module ? "" : " of module " + Other->second.Module;
		Diagnostics.Error(Header->Path, Header->Order, {Header->GuardLine, 1},
			"'" + Header->Guard + "' also guards '" + Other->second.Path + "'" + Of +
				": the compiler reads whichever of the two it meets first and skips the other; give this header a guard of its own",
			{{Other->second.Path, {Other->second.Line, 1}, "'" + Header->Guard + "' guards this header"}});
	}
}
