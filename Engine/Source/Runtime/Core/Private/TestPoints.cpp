/*
 * Defines the process-wide test hook, null from constant initialisation until set.
 */
#include "Misc/TestPoints.h"

constinit std::atomic<void (*)(ETestPoint, const void*)> GTestPointHook = nullptr;
