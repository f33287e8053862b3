// Reads the manifest that the build writes for HeaderTool: one module's headers, dependencies, definitions and outputs.
#include "Manifest.h"

#include "FileUtils.h"

#include <algorithm>
#include <filesystem>
#include <utility>

namespace
{
	// Line breaks are not in the set because ReadManifest cuts the text at '\n' first; '\r' is, so
	// a file with CRLF endings reads the same.
	std::string_view Trim(std::string_view Text)
	{
		const size_t First = Text.find_first_not_of(" \t\r");
		// An all-blank text has to leave here, since substr throws when its start is npos.
		if (First == std::string_view::npos) { return {}; }
		return Text.substr(First, Text.find_last_not_of(" \t\r") - First + 1);
	}

	// Splits off the first word; Rest keeps the remainder, trimmed.
	std::string_view TakeWord(std::string_view& Rest)
	{
		// Rest must come in without leading blanks, or the word is empty. With no blank at all,
		// End is npos and the whole text is the word.
		const size_t End = Rest.find_first_of(" \t");
		const std::string_view Word = Rest.substr(0, End);
		Rest = End == std::string_view::npos ? std::string_view() : Trim(Rest.substr(End));
		return Word;
	}

	// Leaves its argument untouched, so ApplyEntry can check the name before TakeWord consumes it.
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

	// Words as a POSIX shell splits them: blanks apart, quotes and backslashes taken away.
	std::vector<std::string> SplitShellWords(std::string_view Text)
	{
		std::vector<std::string> Words;
		std::string Word;
		// Kept apart from Word so that a quoted empty string ('' or "") still counts as a word.
		bool bInWord = false;
		for (size_t Index = 0; Index < Text.size(); ++Index)
		{
			const char Char = Text[Index];
			if (Char == ' ' || Char == '\t' || Char == '\r')
			{
				if (bInWord) Words.push_back(std::exchange(Word, {}));
				bInWord = false;
				continue;
			}
			bInWord = true;
			// A backslash that ends the text has nothing to escape and falls through to the last
			// branch, which keeps it.
			if (Char == '\\' && Index + 1 < Text.size()) { Word += Text[++Index]; }
			else if (Char == '\'')
			{
				const size_t Close = Text.find('\'', Index + 1);
				Word += Text.substr(Index + 1, Close == std::string_view::npos ? std::string_view::npos : Close - Index - 1);
				// The loop's own increment then steps past the closing quote. An unclosed quote
				// takes the rest of the text and ends the loop.
				Index = Close == std::string_view::npos ? Text.size() : Close;
			}
			else if (Char == '"')
			{
				for (++Index; Index < Text.size() && Text[Index] != '"'; ++Index)
				{
					// Inside double quotes a backslash escapes only these four characters and is
					// otherwise kept: "a\"b" gives a"b, while "a\nb" keeps its backslash.
					const bool bEscape = Text[Index] == '\\' && Index + 1 < Text.size() && std::string_view("\"\\$`").find(Text[Index + 1]) != std::string_view::npos;
					Word += Text[bEscape ? ++Index : Index];
				}
			}
			else { Word += Char; }
		}
		if (bInWord) Words.push_back(std::move(Word));
		return Words;
	}

	// What reading the module's compiler arguments has seen so far.
	struct FArguments
	{
		std::vector<std::string> Options; // each once
		// Outlives a single manifest line, so "option -D" followed by "option NAME" still defines
		// NAME.
		char Pending = '\0'; // 'D' or 'U' when the macro is the next argument
	};

	// The -D and -U among a module's compiler arguments: "-DNAME" or "-D NAME".
	void ReadArguments(FManifest& Manifest, FArguments& State, const std::vector<std::string>& Arguments)
	{
		for (const std::string& Argument : Arguments)
		{
			if (State.Pending != '\0')
			{
				// Whatever follows a bare -D or -U is the macro, even if it starts with a dash.
				// The exchange clears Pending, so only one argument is taken this way.
				Manifest.Definitions.push_back({Argument, std::exchange(State.Pending, '\0') == 'U'});
				continue;
			}
			if (!Argument.starts_with("-D") && !Argument.starts_with("-U")) { continue; }
			// "-DNAME=1" becomes {"NAME=1", false} and "-UNAME" becomes {"NAME", true}: the flag
			// marks an undefine.
			if (Argument.size() == 2) { State.Pending = Argument[1]; }
			else { Manifest.Definitions.push_back({Argument.substr(2), Argument[1] == 'U'}); }
		}
	}

	// Applies one "key value" line; returns an error message, or empty.
	std::string ApplyEntry(
		FManifest& Manifest, FArguments& Arguments, std::string_view Key, std::string_view Value, const std::filesystem::path& Folder)
	{
		// Relative paths start at the manifest's folder, not the working directory: "../src/A.h"
		// in /b/gen becomes /b/src/A.h. The ".." is removed by text alone, without looking at the
		// disk; absolute paths stay as written.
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
		else if (Key == "source") { Manifest.Sources.push_back(Resolve(Value)); }
		else if (Key == "summary") { Manifest.Summaries.push_back(Resolve(Value)); }
		else if (Key == "define")
		{
			// The name ends at whichever comes first, '=' or '(': "MAX=4" gives MAX, "F(x)=1"
			// gives F. With neither, both finds return npos and the whole value is the name.
			const std::string_view Name = Value.substr(0, std::min(Value.find('='), Value.find('(')));
			if (!IsIdentifier(Name)) { return "manifest entry 'define' needs a macro name, not '" + std::string(Name) + "'"; }
			// CMake drops one that takes arguments, with a warning: the build leaves the name undefined.
			const bool bDropped = Name.size() < Value.size() && Value[Name.size()] == '(';
			// "MAX=4" is stored whole as a definition, while "F(x)=1" is stored as an undefine of
			// F.
			Manifest.Definitions.push_back({std::string(bDropped ? Name : Value), bDropped});
		}
		else if (Key == "flags") { ReadArguments(Manifest, Arguments, SplitShellWords(Value)); }
		else if (Key == "option")
		{
			// CMake passes each option once.
			if (std::find(Arguments.Options.begin(), Arguments.Options.end(), Value) != Arguments.Options.end()) { return {}; }
			// Compared and stored as written, before any splitting, so "-DA" and "SHELL:-DA" count
			// as two options.
			Arguments.Options.emplace_back(Value);
			// Without the SHELL: prefix the value is one argument, blanks included: "-DX=a b"
			// defines X as "a b".
			ReadArguments(Manifest, Arguments,
				Value.starts_with("SHELL:") ? SplitShellWords(Value.substr(6)) : std::vector<std::string>{std::string(Value)});
		}
		else if (Key == "dependency" || Key == "elsewhere")
		{
			// Leaves only the path in Value, so a path with blanks in it stays whole.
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

	// Empty when Path is a bare file name; relative entries then stay relative to the working
	// directory.
	const std::filesystem::path Folder = std::filesystem::path(Path).parent_path();
	FManifest Manifest;
	Manifest.Path = Path;
	// Shared by all lines, since repeated options and a pending -D or -U are tracked across
	// entries.
	FArguments Arguments;
	bool bOk = true;
	uint32_t LineNumber = 0;
	std::string_view Remaining = Text;
	while (!Remaining.empty())
	{
		const size_t End = Remaining.find('\n');
		std::string_view Line = Trim(Remaining.substr(0, End));
		Remaining = End == std::string_view::npos ? std::string_view() : Remaining.substr(End + 1);
		// Counted before blank and comment lines are skipped, so that errors give the line's true
		// number.
		++LineNumber;
		// Only a '#' that starts the line makes a comment; a later one belongs to the value.
		if (Line.empty() || Line.front() == '#') { continue; }
		std::string_view Value = Line;
		const std::string_view Key = TakeWord(Value);
		if (std::string Message = ApplyEntry(Manifest, Arguments, Key, Value, Folder); !Message.empty())
		{
			// Reading goes on after a bad entry, so one run reports every bad line, though no
			// manifest is returned.
			Diagnostics.Error(Path, 0, {LineNumber, 1}, std::move(Message));
			bOk = false;
		}
	}
	// Checked only when no entry failed, so a rejected "module" line is not reported a second time
	// as a missing one.
	if (bOk && Manifest.Module.empty())
	{
		Diagnostics.FileError(Path, "manifest names no module");
		bOk = false;
	}
	return bOk ? std::optional(std::move(Manifest)) : std::nullopt;
}
