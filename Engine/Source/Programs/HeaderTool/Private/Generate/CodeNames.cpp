/*
 * Spells the identifiers and literals that the generator writes into C++ source. The Z_Construct_
 * names are joined from model names alone, so whoever declares a function and whoever calls it
 * arrive at the same text without sharing state. Text for string literals takes one path,
 * WriteStringLiteral, which hands its pieces to a sink: a std::string for AppendStringLiteral, the
 * writer's own buffer for an FQuoted piece of a line.
 */
#include "CodeNames.h"

#include "CodeWriter.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

namespace
{
	// What a string literal writes for each byte that it cannot hold as it is.
	constexpr std::array<const char*, 256> Escapes = [] {
		// Entries left null mean that the byte is written as it is, bytes from 0x80 up included,
		// so UTF-8 text passes through unchanged.
		std::array<const char*, 256> Table{};
		Table['"'] = "\\\"";
		Table['\\'] = "\\\\";
		Table['\n'] = "\\n";
		Table['\r'] = "\\r";
		Table['\t'] = "\\t";
		return Table;
	}();

	// Whether eight bytes may hold one that needs an escape: a control character,
	// '"', '\\' or '?'. Most metadata text holds none, and is passed over eight bytes a step.
	bool MayNeedEscape(const char* Bytes)
	{
		constexpr uint64_t Ones = 0x0101010101010101u;
		constexpr uint64_t Highs = 0x8080808080808080u;
		uint64_t Word;
		std::memcpy(&Word, Bytes, sizeof(Word));
		const auto HasZeroByte = [](uint64_t Value) { return (Value - Ones) & ~Value & Highs; };
		// Flags bytes below 0x20: '\n' is 0x0A, and 0x0A - 0x20 gives 0xEA, whose high bit is set.
		// "& ~Word" drops bytes that had that bit already, such as 0xC3. A borrow starts only at a
		// byte that is itself flagged, so it cannot make a clean word look dirty.
		const uint64_t HasControl = (Word - Ones * 0x20) & ~Word & Highs;
		return (HasControl | HasZeroByte(Word ^ (Ones * '"')) | HasZeroByte(Word ^ (Ones * '\\')) | HasZeroByte(Word ^ (Ones * '?'))) != 0;
	}

	// Hands Append the pieces of Text written as a literal: runs of characters that
	// need no escape go in whole.
	template <typename FAppend>
	void WriteStringLiteral(std::string_view Text, FAppend&& Append)
	{
		Append("\"");
		size_t Run = 0;
		for (size_t Index = 0; Index < Text.size();)
		{
			if (Index + 8 <= Text.size() && !MayNeedEscape(Text.data() + Index))
			{
				Index += 8;
				continue;
			}
			for (const size_t BlockEnd = std::min(Index + 8, Text.size()); Index < BlockEnd; ++Index)
			{
				const char* Escaped = Escapes[uint8_t(Text[Index])];
				// "??" starts a trigraph, which a compiler reads as another character or refuses.
				if (Text[Index] == '?' && Index > 0 && Text[Index - 1] == '?') Escaped = "\\?";
				if (Escaped)
				{
					// For a"b the quote at index 1 sends a, then \", and sets Run to 2; the last
					// Append sends b.
					Append(Text.substr(Run, Index - Run));
					Append(Escaped);
					Run = Index + 1;
				}
			}
		}
		Append(Text.substr(Run));
		Append("\"");
	}
} // namespace

namespace CodeNames
{
	std::string PackageFunction(const std::string& Module)
	{
		return "Z_Construct_UPackage__Script_" + Module;
	}
	std::string ClassFunction(const FClassDecl& Class)
	{
		return "Z_Construct_UClass_" + Class.Name;
	}
	std::string ClassNoRegisterFunction(const FClassDecl& Class)
	{
		return ClassFunction(Class) + "_NoRegister";
	}
	std::string StructFunction(const FStructDecl& Struct)
	{
		return "Z_Construct_UScriptStruct_" + Struct.Name;
	}
	std::string EnumFunction(const FEnumDecl& Enum)
	{
		return "Z_Construct_UEnum_" + Enum.Module + "_" + Enum.Name;
	}

	std::string DelegateFunction(const FDelegateDecl& Delegate)
	{
		const std::string Owner = Delegate.Owner ? Delegate.Owner->Name : Delegate.Module;
		return "Z_Construct_UDelegateFunction_" + Owner + "_" + RegisteredName(Delegate);
	}

	std::string FunctionFunction(const FClassDecl& Class, const FFunction& Function)
	{
		// Class A_B with function C and class A with function B_C would both end in A_B_C, so such
		// pairs have to be refused before this name is used.
		return "Z_Construct_UFunction_" + Class.Name + "_" + Function.Name;
	}

	std::string StaticsOf(const std::string& ConstructFunction)
	{
		return ConstructFunction + "_Statics";
	}

	std::string OwnNamespace(const std::string& Module)
	{
		return Module + "_Generated";
	}

	std::string WriteEventName(FCodeWriter& Body, const FClassDecl& Class, const FFunction& Function)
	{
		const std::string Namespace = OwnNamespace(Class.Module);
		const std::string Name = "NAME_" + Class.Name + "_" + Function.Name;
		// For function OnHit of class Foo in module Game this declares NAME_Foo_OnHit and returns
		// Game_Generated::NAME_Foo_OnHit. It opens a namespace, so call it at file scope, ahead of
		// the wrapper's body.
		Body.Namespace(
			Namespace, [&](FCodeWriter& Own) { Own.Line("static const FName ", Name, "(TEXT(", FQuoted{Function.Name}, "));"); });
		return Namespace + "::" + Name;
	}

	// With parameters Result and Result_, Base "Result" becomes "Result__".
	std::string FreeName(std::string Base, const std::vector<FProperty>& Params)
	{
		while (std::any_of(Params.begin(), Params.end(), [&Base](const FProperty& Param) { return Param.Name == Base; })) Base += '_';
		return Base;
	}

	std::string CppName(const FTypeDecl& Decl)
	{
		if (Decl.Kind == ETypeKind::Enum)
		{
			const FEnumDecl& Enum = static_cast<const FEnumDecl&>(Decl);
			if (Enum.Form == EEnumForm::Namespaced) return Enum.Name + "::" + Enum.InnerName;
		}
		if (Decl.Kind == ETypeKind::Delegate)
		{
			const FDelegateDecl& Delegate = static_cast<const FDelegateDecl&>(Decl);
			if (Delegate.Owner) return Delegate.Owner->Name + "::" + Delegate.Name;
		}
		return Decl.Name;
	}

	std::string FileId(const FHeader& Header)
	{
		return "FID_" + Header.Module + "_" + Identifier(Header.IncludePath);
	}

	std::string Identifier(std::string_view Text)
	{
		std::string Result(Text);
		for (char& Character : Result)
		{
			// Works on bytes, so a two-byte UTF-8 character becomes two underscores. A leading
			// digit is kept, which FileId's prefix makes harmless.
			const bool bWordCharacter = (Character >= 'a' && Character <= 'z') || (Character >= 'A' && Character <= 'Z') ||
				(Character >= '0' && Character <= '9') || Character == '_';
			if (!bWordCharacter) Character = '_';
		}
		return Result;
	}

	std::string HexLiteral(uint32_t Value)
	{
		std::string Literal = "0x00000000u";
		// Fills digits from index 9 down to 2 at the lowest: 0x1AB gives 0x000001ABu.
		for (size_t Digit = 9; Value != 0; --Digit, Value >>= 4) Literal[Digit] = "0123456789ABCDEF"[Value & 0xF];
		return Literal;
	}

	std::string Int64Literal(int64_t Value)
	{
		return Value == INT64_MIN ? std::to_string(Value + 1) + " - 1" : std::to_string(Value);
	}

	std::string CppStringLiteral(std::string_view Text)
	{
		std::string Result;
		AppendStringLiteral(Result, Text);
		return Result;
	}

	void AppendStringLiteral(std::string& Out, std::string_view Text)
	{
		// Text must not view Out's own characters, since appending may move them.
		WriteStringLiteral(Text, [&Out](std::string_view Piece) { Out.append(Piece); });
	}
}

void FCodeWriter::Put(FQuoted Piece)
{
	WriteStringLiteral(Piece.Text, [this](std::string_view Text) { Put(Text); });
}
