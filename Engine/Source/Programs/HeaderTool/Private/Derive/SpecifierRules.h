#pragma once

#include "Model.h"

#include <string>
#include <string_view>

enum class EValueRule : uint8_t
{
	None,	  // "Transient"
	Required, // "Category=Stats", "HideCategories=(A, B)"
	Optional, // "BlueprintPure" or "BlueprintPure=false"
};

// Specifier names compare without case, as annotations are written both ways ("noexport").
template <typename TRule, size_t Count>
const TRule* FindRule(const TRule (&Rules)[Count], std::string_view Name)
{
	for (const TRule& Rule : Rules)
	{
		if (EqualsIgnoreCase(Rule.Name, Name))
		{
			return &Rule;
		}
	}
	return nullptr;
}

// An error message when the specifier's value does not follow the rule, else empty.
std::string CheckSpecifierValue(const FSpecifier& Specifier, EValueRule Rule);

std::string JoinWords(const std::vector<std::string>& Words, std::string_view Separator = " ");
