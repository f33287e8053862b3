#pragma once

#include "Lexer.h"

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The integer types a constant can have on the platforms the modules build for
// (int 32 bits, long and long long 64), under the engine's names.
enum class EIntegerType : uint8_t
{
	Int8,
	UInt8,
	Int16,
	UInt16,
	Int32,
	UInt32,
	Int64,
	UInt64
};

const char* IntegerTypeName(EIntegerType Type);
// "int32", "uint8", "int", "unsigned int", "long long", "size_t", ...
std::optional<EIntegerType> IntegerTypeNamed(std::string_view Name);

// A typed value, as the compiler holds it in a constant expression.
struct FIntegerConstant
{
	uint64_t Bits = 0; // two's complement, extended to 64 bits by the type's signedness
	EIntegerType Type = EIntegerType::Int32;
	bool bScoped = false; // an enumerator of a scoped enumeration: converts to an integer only by a cast

	bool IsNegative() const;
	std::string ToString() const;
	bool FitsIn(EIntegerType Target) const;
	// Modular, as a cast is.
	FIntegerConstant ConvertedTo(EIntegerType Target) const;
};

FIntegerConstant MakeConstant(int64_t Value, EIntegerType Type);

// An integer literal with the type its value and suffix give it; nothing, with
// the reason, for what is no integer literal or is too large for every type.
std::optional<FIntegerConstant> ParseIntegerLiteral(std::string_view Text, std::string& OutReason);

struct FConstantError
{
	FSourceLocation Location;
	std::string Reason;
	bool bTooDeep = false;
};

// Finds a name ("A", "EFoo::A", "EFoo::Type::A"); nothing, with the reason, for one it cannot evaluate.
using FConstantLookup = std::function<std::optional<FIntegerConstant>(const std::string& Name, std::string& OutReason)>;

inline constexpr size_t MaxConstantDepth = 256;

// Evaluates Tokens[First, End) as an integral constant expression: literals,
// names through Lookup, casts to integer types, unary + - ~ and binary * / % + -
// << >> & ^ |, each in the type the compiler gives it. What the compiler would
// refuse (an overflow, a shift past the width) is refused too.
std::optional<FIntegerConstant> EvaluateConstant(
	const std::vector<FToken>& Tokens, size_t First, size_t End, const FConstantLookup& Lookup, FConstantError& OutError);
