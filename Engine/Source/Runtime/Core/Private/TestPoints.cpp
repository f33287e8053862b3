#include "Misc/TestPoints.h"

constinit std::atomic<void (*)(ETestPoint)> GTestPointHook = nullptr;
