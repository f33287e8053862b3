#pragma once

#include <optional>
#include <string>
#include <string_view>

// The text a string literal token stands for, as the compiler reads it: line
// splices removed, escapes decoded, and wide literals' characters in UTF-8. A
// raw literal is taken as written. Nothing, with the reason in OutError, for
// an escape that no character can hold.
std::optional<std::string> DecodeStringLiteral(std::string_view Literal, std::string& OutError);
