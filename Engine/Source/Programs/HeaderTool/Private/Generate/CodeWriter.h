#pragma once

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <string_view>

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
		if (Depth) std::memset(Room(Depth), '\t', Depth);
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
		Put(Last);
		*Room(1) = '\n';
		return *this;
	}
	FCodeWriter& Blank()
	{
		*Room(1) = '\n';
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
	// A namespace around what Write writes, whose lines keep their depth: the
	// text reads as it would outside one.
	template <typename FWrite>
	FCodeWriter& Namespace(std::string_view Name, FWrite&& Write)
	{
		Line("namespace ", Name).Line("{");
		Write(*this);
		return Line("} // namespace ", Name);
	}
	// Room for a text of about this size: growing a large one costs more than it is worth.
	void Reserve(size_t Size)
	{
		if (Size > Capacity) Grow(Size);
	}

	std::string_view GetText() const { return {Data.get(), Used}; }
	std::string TakeText()
	{
		std::string Text(GetText());
		Used = 0;
		return Text;
	}

private:
	// A plain buffer: a piece costs a copy, with no call into a string and no
	// clearing of room that the text then overwrites.
	char* Room(size_t Count)
	{
		if (Capacity - Used < Count) Grow(Used + Count);
		char* At = Data.get() + Used;
		Used += Count;
		return At;
	}
	void Grow(size_t Size)
	{
		Capacity = std::max(Size, 2 * Capacity);
		std::unique_ptr<char[]> More(new char[Capacity]);
		if (Used) std::memcpy(More.get(), Data.get(), Used);
		Data = std::move(More);
	}
	void Put(std::string_view Piece)
	{
		if (!Piece.empty()) std::memcpy(Room(Piece.size()), Piece.data(), Piece.size());
	}
	void Put(FQuoted Piece);

	std::unique_ptr<char[]> Data;
	size_t Used = 0;
	size_t Capacity = 0;
	size_t Depth = 0;
};
