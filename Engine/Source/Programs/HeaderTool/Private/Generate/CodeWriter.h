#pragma once

#include <string>
#include <string_view>
#include <utility>

// A piece of a line written as a C++ string literal: quoted, with what needs it escaped.
struct FQuoted
{
	std::string_view Text;
};

// Builds generated text line by line with the project's tab indentation.
class FCodeWriter
{
public:
	// Appends the pieces and a new line, indented to the current depth.
	template <typename... PieceTypes>
	FCodeWriter& Line(const PieceTypes&... Pieces)
	{
		return Begin().Add(Pieces...).End();
	}
	// A line written in parts: Begin indents it, Add appends to it, End ends it.
	FCodeWriter& Begin()
	{
		Text.append(Depth, '\t');
		return *this;
	}
	template <typename... PieceTypes>
	FCodeWriter& Add(const PieceTypes&... Pieces)
	{
		(Put(Pieces), ...);
		return *this;
	}
	FCodeWriter& End(std::string_view Last = {})
	{
		Text.append(Last) += '\n';
		return *this;
	}
	FCodeWriter& Blank()
	{
		Text += '\n';
		return *this;
	}
	FCodeWriter& Indent()
	{
		++Depth;
		return *this;
	}
	FCodeWriter& Outdent()
	{
		--Depth;
		return *this;
	}
	// A braced block: "{", then the body indented, then the closing line.
	FCodeWriter& Open() { return Line("{").Indent(); }
	FCodeWriter& Close(std::string_view Closing = "}") { return Outdent().Line(Closing); }
	void Append(std::string_view More) { Text += More; }
	// Within the room the text has: cheaper than copying a large text after a small one.
	void Prepend(std::string_view Front) { Text.insert(0, Front); }
	// Room for a text of about this size: growing a large one costs more than it is worth.
	void Reserve(size_t Size) { Text.reserve(Size); }

	const std::string& GetText() const { return Text; }
	std::string TakeText() { return std::move(Text); }

private:
	void Put(std::string_view Piece) { Text.append(Piece); }
	void Put(FQuoted Piece);

	std::string Text;
	size_t Depth = 0;
};
