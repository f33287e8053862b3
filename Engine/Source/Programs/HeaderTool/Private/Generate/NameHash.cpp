/*
 * Wraps the engine's name hash, as a number and as that number's literal.
 */
#include "NameHash.h"

#include "CodeNames.h"
#include "UObject/NameHash.h"

uint32_t NameTextHash(std::string_view Text)
{
	return NameHash::Hash(Text);
}

std::string NameHashLiteral(std::string_view Text)
{
	return CodeNames::HexLiteral(NameTextHash(Text));
}
