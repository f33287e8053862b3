#pragma once

#include "CoreMinimal.h"
#include "UMGBaseButtonWidget.h"
#include "UMGMarlowMatchConfigTab.generated.h"

class UCanvasPanel;
class USizeBox;

// A tab of the custom-match configuration screen: its icon's box, its name and the panel of the random choice.
UCLASS(Abstract, Blueprintable, BlueprintType)
class UUMGMarlowMatchConfigTab : public UUMGBaseButtonWidget
{
	GENERATED_BODY()

public:
	VELUIVIEWSMOBILE_API UUMGMarlowMatchConfigTab();

protected:
	UPROPERTY(BlueprintReadWrite, Category = "UMGMarlowMatchConfigTab", meta = (BindWidgetOptional))
	USizeBox* IconSizeBox;

	UPROPERTY(BlueprintReadWrite, Category = "UMGMarlowMatchConfigTab", meta = (BindWidgetOptional))
	UTextBlock* TabName;

	UPROPERTY(BlueprintReadWrite, Category = "UMGMarlowMatchConfigTab", meta = (BindWidgetOptional))
	UCanvasPanel* RandomPanel;
};
