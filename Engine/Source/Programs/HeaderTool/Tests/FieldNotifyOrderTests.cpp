// The order of a class's notifying fields against the orders the engine's
// header tool gives the classes with more than sixteen of them.

#include "FieldNotify.h"

#include <gtest/gtest.h>

namespace
{
	// "0, 24 down to 14, 25" as positions.
	std::vector<size_t> Positions(std::initializer_list<std::pair<size_t, size_t>> Runs)
	{
		std::vector<size_t> Result;
		for (const auto& [From, To] : Runs)
		{
			for (size_t Position = From;; Position += From <= To ? 1 : -1)
			{
				Result.push_back(Position);
				if (Position == To) { break; }
			}
		}
		return Result;
	}

	TEST(FieldNotifyOrderTest, SixteenOrFewerKeepTheirListedOrder)
	{
		EXPECT_EQ(FieldNotifyIndexOrder(0), std::vector<size_t>());
		EXPECT_EQ(FieldNotifyIndexOrder(5), Positions({{0, 4}}));
		EXPECT_EQ(FieldNotifyIndexOrder(16), Positions({{0, 15}}));
	}

	TEST(FieldNotifyOrderTest, LongerListsAreRearrangedAsTheEngineDoes)
	{
		const struct
		{
			size_t Count;
			std::vector<size_t> Expected;
		} Cases[] = {
			{17, Positions({{0, 0}, {14, 9}, {15, 15}, {8, 8}, {6, 1}, {7, 7}, {16, 16}})},
			{18, Positions({{0, 0}, {15, 1}, {16, 17}})}, // UHudLoadoutItemViewModel
			{20, Positions({{0, 0}, {17, 1}, {18, 19}})}, // UInteractionProgressViewModel
			{23, Positions({{0, 0}, {20, 12}, {21, 21}, {11, 11}, {9, 1}, {10, 10}, {22, 22}})}, // UCharacterVM
			{27, Positions({{0, 0}, {24, 14}, {25, 25}, {13, 13}, {11, 1}, {12, 12}, {26, 26}})}, // UBaseLoadoutPartVM, UPlayerInfoVM
			{39,
				Positions({{0, 0}, {21, 27}, {20, 20}, {28, 28}, {30, 36}, {29, 29}, {37, 37}, {19, 19}, {17, 17}, {1, 7}, {18, 18}, {8, 8},
					{10, 16}, {9, 9}, {38, 38}})}, // UCustomizationVM
		};
		for (const auto& Case : Cases) { EXPECT_EQ(FieldNotifyIndexOrder(Case.Count), Case.Expected) << Case.Count << " fields"; }
	}
} // namespace
