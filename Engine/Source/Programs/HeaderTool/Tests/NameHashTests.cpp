#include "NameHash.h"
#include "UObject/NameTypes.h"

#include <gtest/gtest.h>

// Registration takes the name hashes of generated tables as they are: each must
// be the one the engine's names compute from the text.
TEST(NameHash, IsTheEnginesHashOfTheText)
{
	const std::string Long(300, 'q');
	const std::string_view Names[] = {"", "A", "a", "None", "Seven77", "Eight888", "NineNine9", "SixteenCharsLong", "K40ProjectileAbility",
		"bIsWaitingForAutomaticRecall_Inner", "EHostColor::EHostColor_MAX", "Default__FixtureObject", "with space", "UPPER lower 0123",
		"\xC3\x9C"
		"nic\xC3\xB6"
		"de",
		Long};
	for (const std::string_view Name : Names) { EXPECT_EQ(NameTextHash(Name), FName::HashText(Name)) << Name; }
	EXPECT_EQ(NameHashLiteral("None"), [] {
		char Literal[16];
		std::snprintf(Literal, sizeof(Literal), "0x%08Xu", FName::HashText("None"));
		return std::string(Literal);
	}());
}
