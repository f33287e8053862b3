#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The hash that the engine's names keep of their text, without regard to case,
// computed here for the names that generated tables carry, so that registration
// does not hash them again. It must stay the engine's function bit for bit: a
// test compares the two, and a debug build of the engine checks every hash it
// is handed.
uint32_t NameTextHash(std::string_view Text);

// The hash as a literal for generated code ("0x1234ABCDu").
std::string NameHashLiteral(std::string_view Text);
