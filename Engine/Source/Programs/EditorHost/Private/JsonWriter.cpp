/*
 * Appends JSON text to one string while a counter for each open object or array decides where
 * commas and line breaks go. Scalars, keys and opening brackets pass through BeforeValue before
 * adding their own text, and Close takes the matching counter away. Calls must come in document
 * order, with a value after each key and an end for each begin.
 */
#include "JsonWriter.h"
#include <charconv>
#include <cmath>

void FJsonWriter::BeginObject()
{
	Open('{');
}

void FJsonWriter::EndObject()
{
	Close('}');
}

void FJsonWriter::BeginArray()
{
	Open('[');
}

void FJsonWriter::EndArray()
{
	Close(']');
}

void FJsonWriter::Key(std::string_view Name)
{
	BeforeValue();
	Text += Escape(Name);
	Text += bIndent ? ": " : ":";
	bAfterKey = true;
}

void FJsonWriter::String(std::string_view Value)
{
	BeforeValue();
	Text += Escape(Value);
}

void FJsonWriter::Int(int64 Value)
{
	Number(Value);
}

void FJsonWriter::UInt(uint64 Value)
{
	Number(Value);
}

void FJsonWriter::Float(float Value)
{
	Number(Value);
}

void FJsonWriter::Double(double Value)
{
	Number(Value);
}

void FJsonWriter::Bool(bool Value)
{
	BeforeValue();
	Text += Value ? "true" : "false";
}

void FJsonWriter::Null()
{
	BeforeValue();
	Text += "null";
}

template <typename T>
void FJsonWriter::Number(T Value)
{
	if constexpr (std::is_floating_point_v<T>)
	{
		// JSON has no infinity or NaN. Null does its own BeforeValue, so this returns first;
		// otherwise the entry would count twice.
		if (!std::isfinite(Value))
		{
			Null();
			return;
		}
	}
	BeforeValue();
	char Buffer[64];
	const std::to_chars_result Result = std::to_chars(Buffer, Buffer + sizeof(Buffer), Value);
	const std::string_view Digits(Buffer, size_t(Result.ptr - Buffer));
	Text += Digits;
	// A whole float keeps a fraction so that readers still see a float.
	if constexpr (std::is_floating_point_v<T>)
	{
		// 3.0 comes out as "3" and becomes "3.0", while "1e+20" already reads as a float.
		if (Digits.find_first_of(".e") == std::string_view::npos) Text += ".0";
	}
}

FString FJsonWriter::Escape(std::string_view Value)
{
	static constexpr char Hex[] = "0123456789abcdef";
	FString Out("\"");
	for (const char Character : Value)
	{
		switch (Character)
		{
		case '"': Out += "\\\""; break;
		case '\\': Out += "\\\\"; break;
		case '\b': Out += "\\b"; break;
		case '\f': Out += "\\f"; break;
		case '\n': Out += "\\n"; break;
		case '\r': Out += "\\r"; break;
		case '\t': Out += "\\t"; break;
		default:
			// The cast keeps UTF-8 bytes from 0x80 up, negative where char is signed, out of this
			// branch.
			if (static_cast<unsigned char>(Character) < 0x20)
			{
				const char Code[] = {'\\', 'u', '0', '0', Hex[Character >> 4], Hex[Character & 0xf]};
				Out += std::string_view(Code, sizeof(Code));
			}
			else { Out += Character; }
		}
	}
	Out += '"';
	return Out;
}

void FJsonWriter::BeforeValue()
{
	// The key already counted this entry and wrote its comma.
	if (bAfterKey)
	{
		bAfterKey = false;
		return;
	}
	if (Levels.IsEmpty()) return;
	if (Levels.Last()++ > 0) Text += ',';
	NewLine();
}

void FJsonWriter::Open(char Bracket)
{
	BeforeValue();
	Text += Bracket;
	Levels.Add(0);
}

void FJsonWriter::Close(char Bracket)
{
	checkf(!Levels.IsEmpty() && !bAfterKey, "Unbalanced JSON document");
	const bool bEmpty = Levels.Last() == 0;
	Levels.RemoveAt(Levels.Num() - 1);
	// The level is gone by now, so the bracket lines up with its opener's line.
	if (!bEmpty) NewLine();
	Text += Bracket;
}

void FJsonWriter::NewLine()
{
	if (!bIndent) return;
	Text += '\n';
	for (int32 Level = 0; Level < Levels.Num(); ++Level) Text += "  ";
}
