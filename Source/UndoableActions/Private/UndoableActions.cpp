/*
 * Defines the default constructors of the module's structures and classes, giving plain members a
 * known start: key 0, delay 0.0 and a null handler.
 */
#include "ActionPredictionKey.h"
#include "BaseReversibleInstantActionHandler.h"
#include "ExecuteInstantActionParams.h"
#include "InstantActionList.h"
#include "PendingInstantAction.h"
#include "PendingInstantActionList.h"
#include "UndoableActionsComponent.h"

FActionPredictionKey::FActionPredictionKey() : _keyValue(0) {}

FExecuteInstantActionParams::FExecuteInstantActionParams() : PredictionKey(FActionPredictionKey()), PredictionDelay(0.0f) {}

FInstantActionList::FInstantActionList() {}

// The timer handle has its own default constructor; the raw pointer would otherwise be left unset.
FPendingInstantAction::FPendingInstantAction() : Handler(nullptr) {}

FPendingInstantActionList::FPendingInstantActionList() {}

UBaseReversibleInstantActionHandler::UBaseReversibleInstantActionHandler() {}

UUndoableActionsComponent::UUndoableActionsComponent() {}
