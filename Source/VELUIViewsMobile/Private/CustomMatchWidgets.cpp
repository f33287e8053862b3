/*
 * Constructs the custom-match structures, data assets and widgets, giving sizes, positions,
 * paddings and the option type fixed starting values. The two button handlers have empty bodies,
 * so calling them changes nothing.
 */
#include "CustomMatchTabConfig.h"
#include "MatchConfigDifficultyData.h"
#include "MatchConfigDifficultyDataAsset.h"
#include "MatchConfigOptionUIData.h"
#include "MatchConfigOptionsDataAsset.h"
#include "MatchConfigTabData.h"
#include "MatchConfigTabsDataAsset.h"
#include "MatchOptionAssetData.h"
#include "UMGMarlowCustomMatchLobbyRule.h"
#include "UMGMarlowCustomMatchLobbyScreen.h"
#include "UMGMarlowMatchConfigPageScroll.h"
#include "UMGMarlowMatchConfigScreen.h"

FMatchConfigTabData::FMatchConfigTabData() {}

FMatchConfigDifficultyData::FMatchConfigDifficultyData() {}

FMatchOptionAssetData::FMatchOptionAssetData() {}

// An enumeration has no default value of its own in C++, so without an initializer a structure
// made on the stack would hold an arbitrary OptionType.
FMatchConfigOptionUIData::FMatchConfigOptionUIData() : Id(0), OptionType(ECustomMatchOptions::All) {}

// All four start at zero, so two default entries share row 0, column 0 until content sets them
// apart.
FCustomMatchTabConfig::FCustomMatchTabConfig() : ItemWidth(0), ItemHeight(0), Row(0), Column(0) {}

UMatchConfigTabsDataAsset::UMatchConfigTabsDataAsset() {}

UMatchConfigDifficultyDataAsset::UMatchConfigDifficultyDataAsset() {}

UMatchConfigOptionsDataAsset::UMatchConfigOptionsDataAsset() {}

UUMGMarlowCustomMatchLobbyScreen::UUMGMarlowCustomMatchLobbyScreen() {}

void UUMGMarlowCustomMatchLobbyScreen::HandleEditConfigButtonClicked() {}

UUMGMarlowCustomMatchLobbyRule::UUMGMarlowCustomMatchLobbyRule() {}

UUMGMarlowMatchConfigScreen::UUMGMarlowMatchConfigScreen() : TabsVerticalPadding(0.0f), TabsHorizontalPadding(0.0f) {}

void UUMGMarlowMatchConfigScreen::HandleBackButtonClicked() {}

UUMGMarlowMatchConfigPageScroll::UUMGMarlowMatchConfigPageScroll() {}
