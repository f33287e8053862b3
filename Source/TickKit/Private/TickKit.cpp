/*
 * Defines five empty constructors; the ticker's map starts empty through its own default
 * constructor, so nothing has to be set here.
 */
#include "ExecutionTimeBudgetManagerSystem.h"
#include "FrameHikeMonitor.h"
#include "RoundRobinTicker.h"
#include "RoundRobinTickerFunctionWrapper.h"
#include "TimeBudgeter.h"

UExecutionTimeBudgetManagerSystem::UExecutionTimeBudgetManagerSystem() {}

UFrameHikeMonitor::UFrameHikeMonitor() {}

FRoundRobinTickerFunctionWrapper::FRoundRobinTickerFunctionWrapper() {}

URoundRobinTicker::URoundRobinTicker() {}

UTimeBudgeter::UTimeBudgeter() {}
