/*
 * Gives out byte offsets for texts before the block that holds them exists. Both Add overloads end
 * in AddEntry, which joins an entry's texts into one key, looks that key up and moves Size on only
 * for a new one. Write later walks Entries in the same order and recounts the offsets for its
 * comments. From then on, an entry not yet known throws.
 */
#include "TableStrings.h"

#include "CodeNames.h"

#include <stdexcept>

uint32_t FTableStrings::Add(std::string_view Text)
{
	return AddEntry({Text});
}

uint32_t FTableStrings::Add(const FMetadata& Metadata)
{
	std::vector<std::string_view> Texts;
	Texts.reserve(2 * Metadata.size());
	for (const auto& [Key, Value] : Metadata)
	{
		Texts.push_back(Key);
		Texts.push_back(Value);
	}
	return AddEntry(std::move(Texts));
}

std::string FTableStrings::Field(std::string_view Text)
{
	std::string Written = std::to_string(Add(Text));
	// Names are identifiers; any other text is left to the block.
	if (Text.find_first_of("*/\n\r") == std::string_view::npos) Written.append(" /* ").append(Text).append(" */");
	return Written;
}

uint32_t FTableStrings::AddEntry(std::vector<std::string_view> Texts)
{
	std::string Joined;
	for (std::string_view Text : Texts) Joined.append(Text).push_back('\0');
	// A lone empty text joins to just its zero, so it shares the one that opens the block.
	if (Joined.size() == 1) return 0;
	const auto [Found, bAdded] = Offsets.try_emplace(Joined, Size);
	if (!bAdded) return Found->second;
	if (bWritten) throw std::logic_error("A table refers to a text missing from its written strings: " + Joined);
	Entries.emplace_back(Texts.begin(), Texts.end());
	// Zeros count too: "Health" as the first entry gets offset 1 and moves Size to 8. Write has to
	// add up the same lengths.
	Size += uint32_t(Joined.size());
	return Found->second;
}

void FTableStrings::Write(FCodeWriter& Out)
{
	bWritten = true;
	Out.Line("// The texts of the tables, at the offsets in the comments.");
	Out.Line("static constexpr char Strings[] =").Indent();
	Out.Line("\"\\0\" // 0");
	uint32_t Offset = 1;
	for (const std::vector<std::string>& Texts : Entries)
	{
		const uint32_t Start = Offset;
		Out.Begin();
		for (size_t Index = 0; Index < Texts.size(); ++Index)
		{
			// Each text its own literal: a zero escape never runs into the text after it.
			std::string Literal = CodeNames::CppStringLiteral(Texts[Index]);
			Literal.insert(Literal.size() - 1, "\\0");
			Out.Add(Index ? " " : "", Literal);
			Offset += uint32_t(Texts[Index].size() + 1);
		}
		Out.End(" // " + std::to_string(Start));
	}
	Out.Outdent().Line(";");
}
