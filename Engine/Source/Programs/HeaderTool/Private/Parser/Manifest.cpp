#include "Manifest.h"

#include "FileUtils.h"

#include <algorithm>
#include <filesystem>

namespace
{
	std::string_view Trim(std::string_view Text)
	{
		const size_t First = Text.find_first_not_of(" \t\r");
		if (First == std::string_view::npos) { return {}; }
		return Text.substr(First, Text.find_last_not_of(" \t\r") - First + 1);
	}

	// Splits off the first word; Rest keeps the remainder, trimmed.
	std::string_view TakeWord(std::string_view& Rest)
	{
		const size_t End = Rest.find_first_of(" \t");
		const std::string_view Word = Rest.substr(0, End);
		Rest = End == std::string_view::npos ? std::string_view() : Trim(Rest.substr(End));
		return Word;
	}

	std::string_view FirstWord(std::string_view Text)
	{
		return Text.substr(0, Text.find_first_of(" \t"));
	}

	bool IsIdentifier(std::string_view Text)
	{
		const auto IsLetter = [](char Char) { return (Char >= 'a' && Char <= 'z') || (Char >= 'A' && Char <= 'Z') || Char == '_'; };
		const auto IsDigit = [](char Char) { return Char >= '0' && Char <= '9'; };
		return !Text.empty() && IsLetter(Text[0]) &&
			std::all_of(Text.begin(), Text.end(), [&](char Char) { return IsLetter(Char) || IsDigit(Char); });
	}

	// Applies one "key value" line; returns an error message, or empty.
	std::string ApplyEntry(FManifest& Manifest, std::string_view Key, std::string_view Value, const std::filesystem::path& Folder)
	{
		const auto Resolve = [&Folder](std::string_view Entry) {
			const std::filesystem::path EntryPath(Entry);
			return (EntryPath.is_absolute() ? EntryPath : (Folder / EntryPath).lexically_normal()).string();
		};
		if (Value.empty()) { return "manifest entry '" + std::string(Key) + "' needs a value"; }
		if (Key == "module" || Key == "api" || Key == "dependency" || Key == "elsewhere")
		{
			// Module names become file names and generated code: only an identifier may pass.
			const std::string_view Name = Key == "dependency" || Key == "elsewhere" ? FirstWord(Value) : Value;
			if (!IsIdentifier(Name))
			{
				return "manifest entry '" + std::string(Key) + "' needs an identifier, not '" + std::string(Name) + "'";
			}
		}
		if (Key == "module") { Manifest.Module = Value; }
		else if (Key == "api") { Manifest.Api = Value; }
		else if (Key == "out") { Manifest.OutDir = Resolve(Value); }
		else if (Key == "header") { Manifest.Headers.push_back(Resolve(Value)); }
		else if (Key == "summary") { Manifest.Summaries.push_back(Resolve(Value)); }
		else if (Key == "define")
		{
			const std::string_view Name = Value.substr(0, std::min(Value.find('='), Value.find('(')));
			if (!IsIdentifier(Name)) { return "manifest entry 'define' needs a macro name, not '" + std::string(Name) + "'"; }
			Manifest.Definitions.emplace_back(Value);
		}
		else if (Key == "dependency" || Key == "elsewhere")
		{
			const std::string Module(TakeWord(Value));
			if (Value.empty())
			{
				return "manifest entry '" + std::string(Key) + "' needs a module and " +
					(Key == "dependency" ? "a header path" : "a folder");
			}
			(Key == "dependency" ? Manifest.Dependencies : Manifest.Elsewhere).push_back({Module, Resolve(Value)});
		}
		else { return "unknown manifest entry '" + std::string(Key) + "'"; }
		return {};
	}
} // namespace

std::optional<FManifest> ReadManifest(const std::string& Path, FDiagnostics& Diagnostics)
{
	std::string Text;
	if (std::string Error; !ReadFileText(Path, Text, &Error))
	{
		Diagnostics.FileError(Path, "cannot read manifest: " + Error);
		return std::nullopt;
	}

	const std::filesystem::path Folder = std::filesystem::path(Path).parent_path();
	FManifest Manifest;
	Manifest.Path = Path;
	bool bOk = true;
	uint32_t LineNumber = 0;
	std::string_view Remaining = Text;
	while (!Remaining.empty())
	{
		const size_t End = Remaining.find('\n');
		std::string_view Line = Trim(Remaining.substr(0, End));
		Remaining = End == std::string_view::npos ? std::string_view() : Remaining.substr(End + 1);
		++LineNumber;
		if (Line.empty() || Line.front() == '#') { continue; }
		std::string_view Value = Line;
		const std::string_view Key = TakeWord(Value);
		if (std::string Message = ApplyEntry(Manifest, Key, Value, Folder); !Message.empty())
		{
			Diagnostics.Error(Path, 0, {LineNumber, 1}, std::move(Message));
			bOk = false;
		}
	}
	if (bOk && Manifest.Module.empty())
	{
		Diagnostics.FileError(Path, "manifest names no module");
		bOk = false;
	}
	return bOk ? std::optional(std::move(Manifest)) : std::nullopt;
}
