/*
 * Defines the constructors of the concrete widget classes and of the widget animation, each of
 * which only hands the object initializer on to its base. The widgets thereby reach the UWidget
 * constructor, which sets Visibility, so none of them sets it again. A default meant for all
 * widgets belongs in that base constructor; a default for one class alone belongs in its
 * constructor here.
 */
#include "Components/Button.h"
#include "Components/Image.h"
#include "Components/TextBlock.h"
#include "Components/RichTextBlock.h"
#include "Components/EditableTextBox.h"
#include "Components/CanvasPanel.h"
#include "Components/HorizontalBox.h"
#include "Components/VerticalBox.h"
#include "Components/SizeBox.h"
#include "Components/WidgetSwitcher.h"
#include "Components/NamedSlot.h"
#include "Components/ExpandableArea.h"
#include "Animation/WidgetAnimation.h"

UButton::UButton(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

UImage::UImage(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

UTextBlock::UTextBlock(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

URichTextBlock::URichTextBlock(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

UEditableTextBox::UEditableTextBox(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

UCanvasPanel::UCanvasPanel(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

UHorizontalBox::UHorizontalBox(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

UVerticalBox::UVerticalBox(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

USizeBox::USizeBox(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

UWidgetSwitcher::UWidgetSwitcher(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

UNamedSlot::UNamedSlot(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

UExpandableArea::UExpandableArea(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

// Unlike the classes above, this one derives from UObject directly, so it has no Visibility and no
// widget state is set up.
UWidgetAnimation::UWidgetAnimation(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}
