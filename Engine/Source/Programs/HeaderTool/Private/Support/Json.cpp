/*
 * Builds a JSON tree and turns it into text. Set and Push fill a value and return it, so calls
 * chain. Write and WriteInline both start WriteTo at depth 0, which calls itself for nested values
 * and appends everything to one string. WriteInline leaves out only the final newline: a non-empty
 * object still spans several lines.
 */
#include "Json.h"

#include <algorithm>

namespace
{
	void WriteString(std::string& Out, const std::string& Text)
	{
		static constexpr char Hex[] = "0123456789abcdef";
		Out += '"';
		for (const char Char : Text)
		{
			switch (Char)
			{
			case '"': Out += "\\\""; break;
			case '\\': Out += "\\\\"; break;
			case '\n': Out += "\\n"; break;
			case '\r': Out += "\\r"; break;
			case '\t': Out += "\\t"; break;
			default:
				if (static_cast<unsigned char>(Char) < 0x20)
				{
					Out += "\\u00";
					Out += Hex[(Char >> 4) & 0xF];
					Out += Hex[Char & 0xF];
				}
				else { Out += Char; }
			}
		}
		Out += '"';
	}
} // namespace

FJsonValue FJsonValue::StringArray(const std::vector<std::string>& Strings)
{
	FJsonValue Value = Array();
	for (const std::string& String : Strings) { Value.Push(String); }
	return Value;
}

// Type stays as it was, so a member set on a null value is still written as null. Replacing a key
// in place keeps keys unique.
FJsonValue& FJsonValue::Set(const std::string& Key, FJsonValue Value)
{
	for (auto& [ExistingKey, Existing] : Members)
	{
		if (ExistingKey == Key)
		{
			Existing = std::move(Value);
			return *this;
		}
	}
	Members.emplace_back(Key, std::move(Value));
	return *this;
}

FJsonValue& FJsonValue::Push(FJsonValue Value)
{
	Items.push_back(std::move(Value));
	return *this;
}

std::string FJsonValue::Write() const
{
	std::string Out;
	WriteTo(Out, 0);
	Out += '\n';
	return Out;
}

std::string FJsonValue::WriteInline() const
{
	std::string Out;
	WriteTo(Out, 0);
	return Out;
}

void FJsonValue::WriteTo(std::string& Out, int Indent) const
{
	const size_t InnerIndent = static_cast<size_t>(Indent + 2);
	switch (Type)
	{
	case EType::Null: Out += "null"; return;
	case EType::Bool: Out += bBool ? "true" : "false"; return;
	case EType::Number: Out += std::to_string(Number); return;
	case EType::String: WriteString(Out, String); return;
	case EType::Array:
	{
		if (Items.empty())
		{
			Out += "[]";
			return;
		}
		// Even an empty array or object inside puts each item on its own line.
		const bool bInline = std::all_of(Items.begin(), Items.end(), [](const FJsonValue& Item) { return Item.IsScalar(); });
		Out += '[';
		for (size_t Index = 0; Index < Items.size(); ++Index)
		{
			if (bInline) { Out += Index ? ", " : ""; }
			else
			{
				Out += Index ? ",\n" : "\n";
				Out.append(InnerIndent, ' ');
			}
			Items[Index].WriteTo(Out, Indent + 2);
		}
		if (!bInline)
		{
			Out += '\n';
			Out.append(static_cast<size_t>(Indent), ' ');
		}
		Out += ']';
		return;
	}
	case EType::Object:
	{
		if (Members.empty())
		{
			Out += "{}";
			return;
		}
		// Pointers are sorted, so no value is copied and Members keeps its order. Keys compare by
		// byte: "B" comes before "a".
		std::vector<const std::pair<std::string, FJsonValue>*> Sorted;
		Sorted.reserve(Members.size());
		for (const auto& Member : Members) { Sorted.push_back(&Member); }
		std::sort(Sorted.begin(), Sorted.end(), [](const auto* A, const auto* B) { return A->first < B->first; });
		Out += '{';
		for (size_t Index = 0; Index < Sorted.size(); ++Index)
		{
			Out += Index ? ",\n" : "\n";
			Out.append(InnerIndent, ' ');
			WriteString(Out, Sorted[Index]->first);
			Out += ": ";
			Sorted[Index]->second.WriteTo(Out, Indent + 2);
		}
		Out += '\n';
		Out.append(static_cast<size_t>(Indent), ' ');
		Out += '}';
		return;
	}
	}
}
