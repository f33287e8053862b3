/*
 * Stores errors as they come and turns them into compiler-style text on request. Entries pile up
 * in report order, whether added singly or merged from another collector; sorting, formatting and
 * the removal of repeats all wait for FormattedLines, which Print calls. Reading therefore leaves
 * the stored entries unchanged and can be repeated.
 */
#include "Diagnostics.h"

#include "Misc/PrintableText.h"

#include <algorithm>
#include <tuple>
#include <unordered_set>

void FDiagnostics::Error(std::string_view Path, uint32_t FileOrder, FSourceLocation Location, std::string Message, std::vector<FNote> Notes)
{
	Entries.push_back({std::string(Path), FileOrder, Location, std::move(Message), std::move(Notes)});
}

void FDiagnostics::FileError(std::string_view Path, std::string Message)
{
	// Order 0 and an empty location sort this ahead of errors that have a position or a higher
	// file order.
	Entries.push_back({std::string(Path), 0, {}, std::move(Message), {}});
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
			// A line break and the blanks after it become one space: "a,\r\n\t\tb" gives "a, b".
			while (Index + 1 < Message.size() && std::string_view(" \t\r\n").find(Message[Index + 1]) != std::string_view::npos)
			{
				++Index;
			}
			if (!Line.empty() && Line.back() != ' ' && Line.back() != '\t') { Line += ' '; }
		}
		return Line;
	}

	// Paths and messages quote what a header holds: printed as they are, its control bytes could drive the terminal.
	std::string Formatted(const std::string& Path, FSourceLocation Location, const char* Kind, const std::string& Message)
	{
		std::string Line;
		PrintableText::Append(Line, Path, PrintableText::EBackslash::Keep);
		if (Location.Line != 0) { Line += ':' + std::to_string(Location.Line) + ':' + std::to_string(Location.Column); }
		Line += std::string(": ") + Kind + ": ";
		PrintableText::Append(Line, OneLine(Message), PrintableText::EBackslash::Keep);
		return Line;
	}
} // namespace

std::vector<std::string> FDiagnostics::FormattedLines() const
{
	std::vector<const FDiagnostic*> Sorted;
	for (const FDiagnostic& Entry : Entries) { Sorted.push_back(&Entry); }
	// Stable, so errors at the same position keep the order they were reported in.
	std::stable_sort(Sorted.begin(), Sorted.end(), [](const FDiagnostic* A, const FDiagnostic* B) {
		return std::tie(A->FileOrder, A->Location.Line, A->Location.Column) < std::tie(B->FileOrder, B->Location.Line, B->Location.Column);
	});

	std::vector<std::string> Lines;
	std::unordered_set<std::string> Seen;
	for (const FDiagnostic* Entry : Sorted)
	{
		std::string Text = Formatted(Entry->Path, Entry->Location, "error", Entry->Message);
		// Notes join the text before the repeat check, so two errors that differ in their notes
		// alone are both kept.
		for (const FNote& Note : Entry->Notes) Text += '\n' + Formatted(Note.Path, Note.Location, "note", Note.Message);
		// Later stages may rediscover a fault an earlier one reported.
		if (Seen.insert(Text).second) { Lines.push_back(std::move(Text)); }
	}
	return Lines;
}

void FDiagnostics::Print(std::ostream& Out) const
{
	for (const std::string& Line : FormattedLines()) { Out << Line << '\n'; }
}
