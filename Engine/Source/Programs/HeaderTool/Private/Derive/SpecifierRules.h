#pragma once

#include "Model.h"

#include <string>
#include <string_view>

enum class EValueRule : uint8_t
{
	None, // "Transient"
	Required, // "Category=Stats", "HideCategories=(A, B)"
	Optional, // "BlueprintPure" or "BlueprintPure=false"
};

// Specifier names compare without case, as annotations are written both ways ("noexport").
template <typename TRule, size_t Count>
const TRule* FindRule(const TRule (&Rules)[Count], std::string_view Name)
{
	for (const TRule& Rule : Rules)
	{
		// Most rules differ in length: compared here, that takes no call.
		if (Rule.Name.size() == Name.size() && EqualsIgnoreCase(Rule.Name, Name)) { return &Rule; }
	}
	return nullptr;
}

// Where the value of a metadata entry that a specifier implies comes from.
enum class EMetaSource : uint8_t
{
	Fixed, // the rule's own text: Blueprintable gives IsBlueprintBase "true"
	Words, // the specifier's values joined with spaces: ClassGroup=(A, B) gives "A B"
	CategoryPath, // joined with '|': Category=(A, B) gives "A|B"
	FirstValue, // BlueprintGetter=GetSpeed gives "GetSpeed"
};

// One metadata entry that a specifier implies.
struct FSpecifierMeta
{
	std::string_view Key;
	std::string_view Value = {};
	EMetaSource Source = EMetaSource::Fixed;
	bool bInterfaceOnly = false; // written only when the specifier annotates a UINTERFACE

	bool IsSet() const { return !Key.empty(); }
	std::string ValueFor(const FSpecifier& Specifier) const;
};

// An error message when the specifier's value does not follow the rule, else empty.
std::string CheckSpecifierValue(const FSpecifier& Specifier, EValueRule Rule);

std::string JoinWords(const std::vector<std::string>& Words, std::string_view Separator = " ");
