/*
 * Defines the constructor of the analytics manager base, which does no work.
 */
#include "AbstractAnalyticsManager.h"

UAbstractAnalyticsManager::UAbstractAnalyticsManager() {}
