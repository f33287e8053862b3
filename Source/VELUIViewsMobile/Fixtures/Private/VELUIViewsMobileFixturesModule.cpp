/*
 * Supplies the tab's constructor and the module's entry point; the header tool generates the body
 * of OnPageShown.
 */
#include "FixtureFriendListTab.h"
#include "Modules/ModuleManager.h"

UFixtureFriendListTab::UFixtureFriendListTab() {}

IMPLEMENT_GAME_MODULE(FDefaultGameModuleImpl, VELUIViewsMobileFixtures)
