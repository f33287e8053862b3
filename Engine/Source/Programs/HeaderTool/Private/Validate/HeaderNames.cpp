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
} // namespace

// The compiler finds a header's generated header by its file name, beside the
// header first: one the author wrote under that name is read in its place.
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
		if (Name.ends_with(GeneratedSuffix))
		{
			const std::string Stem = Name.substr(0, Name.size() - GeneratedSuffix.size());
			Diagnostics.Error(Header->Path, Header->Order, {},
				"'" + Name + "' is the name of the header HeaderTool generates for \"" + Stem +
					".h\", and the compiler, finding this one first, would read it instead: rename or remove it");
		}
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
