/*
 * Defines the base widget's constructor, which starts a widget as Visible.
 */
#include "Components/Widget.h"

UWidget::UWidget(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer), Visibility(ESlateVisibility::Visible) {}
