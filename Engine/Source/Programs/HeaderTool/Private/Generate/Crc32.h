#pragma once

#include <cstdint>
#include <string_view>

// The standard reflected CRC-32 (polynomial 0xEDB88320) of Text, continuing
// from Crc: Crc32(B, Crc32(A)) == Crc32(A + B). The hashes cover every generated
// line, so this runs over several times a module's output.
uint32_t Crc32(std::string_view Text, uint32_t Crc = 0);
