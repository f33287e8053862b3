#pragma once

#include "CoreMinimal.h"
#include "Components/Widget.h"
#include "UserWidget.generated.h"

// A widget that content builds from other widgets in a widget Blueprint. Widgets
// are made inline where they are used, and a widget held by another is its own.
UCLASS(Abstract, EditInlineNew, DefaultToInstanced, BlueprintType, Blueprintable)
class UMG_API UUserWidget : public UWidget
{
	GENERATED_BODY()

public:
	UUserWidget(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());
};
