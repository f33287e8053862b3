#include "Diagnostics.h"

#include "Misc/PrintableText.h"

#include <algorithm>
#include <tuple>
#include <unordered_set>

void FDiagnostics::Error(std::string_view Path, uint32_t FileOrder, FSourceLocation Location, std::string Message)
{
	Entries.push_back({std::string(Path), FileOrder, Location, std::move(Message)});
}

void FDiagnostics::FileError(std::string_view Path, std::string Message)
{
	Entries.push_back({std::string(Path), 0, {}, std::move(Message)});
}

void FDiagnostics::Append(const FDiagnostics& Other)
{
	Entries.insert(Entries.end(), Other.Entries.begin(), Other.Entries.end());
}

namespace
{
	// Messages quote source text, which may span lines; one error stays one line,
	// as the tools that read them expect.
	std::string OneLine(const std::string& Message)
	{
		std::string Line;
		Line.reserve(Message.size());
		for (size_t Index = 0; Index < Message.size(); ++Index)
		{
			if (Message[Index] != '\n' && Message[Index] != '\r')
			{
				Line += Message[Index];
				continue;
			}
			while (Index + 1 < Message.size() && std::string_view(" \t\r\n").find(Message[Index + 1]) != std::string_view::npos)
			{
				++Index;
			}
			if (!Line.empty() && Line.back() != ' ' && Line.back() != '\t') { Line += ' '; }
		}
		return Line;
	}
} // namespace

std::vector<std::string> FDiagnostics::FormattedLines() const
{
	std::vector<const FDiagnostic*> Sorted;
	for (const FDiagnostic& Entry : Entries) { Sorted.push_back(&Entry); }
	std::stable_sort(Sorted.begin(), Sorted.end(), [](const FDiagnostic* A, const FDiagnostic* B) {
		return std::tie(A->FileOrder, A->Location.Line, A->Location.Column) < std::tie(B->FileOrder, B->Location.Line, B->Location.Column);
	});

	std::vector<std::string> Lines;
	std::unordered_set<std::string> Seen;
	for (const FDiagnostic* Entry : Sorted)
	{
		// Paths and messages quote what a header holds: printed as they are, its control bytes could drive the terminal.
		std::string Line;
		PrintableText::Append(Line, Entry->Path, PrintableText::EBackslash::Keep);
		if (Entry->Location.Line != 0)
		{
			Line += ':' + std::to_string(Entry->Location.Line) + ':' + std::to_string(Entry->Location.Column);
		}
		Line += ": error: ";
		PrintableText::Append(Line, OneLine(Entry->Message), PrintableText::EBackslash::Keep);
		// Later stages may rediscover a fault an earlier one reported.
		if (Seen.insert(Line).second) { Lines.push_back(std::move(Line)); }
	}
	return Lines;
}

void FDiagnostics::Print(std::ostream& Out) const
{
	for (const std::string& Line : FormattedLines()) { Out << Line << '\n'; }
}
