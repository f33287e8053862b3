#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text a string literal token stands for, as the compiler reads it: line
// splices removed, escapes decoded, and wide literals' characters in UTF-8. A
// raw literal is taken as written. Nothing, with the reason in OutError, for
// an escape that no character can hold. bWide decodes as a wide literal
// whatever the prefix: one joined to a wide literal becomes one.
std::optional<std::string> DecodeStringLiteral(std::string_view Literal, std::string& OutError, bool bWide = false);

// The one character a character literal stands for, in UTF-8; nothing, with
// the reason, for an empty or multi-character literal.
std::optional<std::string> DecodeCharacterLiteral(std::string_view Literal, std::string& OutError);

// "L", "u", "U", "u8" or nothing: the prefix of a string or character literal, without a raw literal's R.
std::string_view EncodingPrefix(std::string_view Literal);
