#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The hash that the engine's names keep of their text, without regard to case,
// computed here with the engine's own function for the names that generated
// tables carry, so that registration does not hash them again.
uint32_t NameTextHash(std::string_view Text);

// The hash as a literal for generated code ("0x1234ABCDu").
std::string NameHashLiteral(std::string_view Text);
