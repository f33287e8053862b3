#pragma once

#include "CoreMinimal.h"
#include "MobileBaseUserWidget.h"
#include "UMGMarlowCustomMatchLobbyRule.generated.h"

class UTextBlock;

// One line of the lobby's rules: the rule and the option chosen for it.
UCLASS(Abstract, Blueprintable, BlueprintType)
class UUMGMarlowCustomMatchLobbyRule : public UMobileBaseUserWidget
{
	GENERATED_BODY()

public:
	VELUIVIEWSMOBILE_API UUMGMarlowCustomMatchLobbyRule();

protected:
	UPROPERTY(BlueprintReadWrite, Category = "UMGMarlowCustomMatchLobbyRule", meta = (BindWidgetOptional))
	UTextBlock* RuleName;

	UPROPERTY(BlueprintReadWrite, Category = "UMGMarlowCustomMatchLobbyRule", meta = (BindWidgetOptional))
	UTextBlock* OptionName;
};
