/*
 * Defines the user widget's constructor, which only passes the initializer to its base.
 */
#include "Blueprint/UserWidget.h"

UUserWidget::UUserWidget(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}
