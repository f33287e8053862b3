/*
 * Defines the constructors of the button and tab list bases, which only forward the initializer,
 * and registers the CommonUI module.
 */
#include "CommonButtonBase.h"
#include "CommonTabListWidgetBase.h"
#include "Modules/ModuleManager.h"

UCommonButtonBase::UCommonButtonBase(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

UCommonTabListWidgetBase::UCommonTabListWidgetBase(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

IMPLEMENT_MODULE(FDefaultModuleImpl, CommonUI)
