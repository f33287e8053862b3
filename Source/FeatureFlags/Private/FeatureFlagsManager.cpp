/*
 * Defines the manager's constructor, which adds nothing to what the base class sets up.
 */
#include "FeatureFlagsManager.h"

UFeatureFlagsManager::UFeatureFlagsManager() {}
