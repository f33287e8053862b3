#pragma once

#include "CoreMinimal.h"
#include "Engine/DeveloperSettings.h"
#include "UObject/SoftObjectPtr.h"
#include "KilnDynamicContentSettings.generated.h"

class UKilnDynamicContentSource;
class UKilnDynamicContentUtil;

// Project settings of dynamic content: which source and utility classes to use
// and where content is installed. Values live in the class defaults, not in a
// configuration file.
UCLASS(BlueprintType, Blueprintable)
class KILNDYNAMICCONTENT_API UKilnDynamicContentSettings : public UDeveloperSettings
{
	GENERATED_BODY()

public:
	UKilnDynamicContentSettings();

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	bool bShouldDeleteDeprecatedContent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSoftClassPtr<UKilnDynamicContentSource> ContentSource;

	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	TSoftClassPtr<UKilnDynamicContentUtil> Util;

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite)
	FString RelativeInstallationFolder;
};
