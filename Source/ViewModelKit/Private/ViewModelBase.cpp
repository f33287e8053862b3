/*
 * Leaves the debug-data hook empty, so view models without debug data need no override.
 */
#include "ViewModelBase.h"

UViewModelBase::UViewModelBase() {}

void UViewModelBase::CreateDebugData_Implementation() {}
