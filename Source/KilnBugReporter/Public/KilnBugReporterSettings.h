#pragma once

#include "CoreMinimal.h"
#include "InputCoreTypes.h"
#include "UObject/Object.h"
#include "KilnBugReporterSettings.generated.h"

// Options of the in-game bug reporter. Each deployment enters its own endpoint,
// projects and tokens on the object: there is no built-in value and no
// configuration file behind them. The tokens are secrets: the details panel masks
// them, and content that holds them is kept out of what is shared.
UCLASS(Blueprintable, BlueprintType)
class UKilnBugReporterSettings : public UObject
{
	GENERATED_BODY()

public:
	KILNBUGREPORTER_API UKilnBugReporterSettings();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnBugReporterSettings")
	bool MasterEnabled;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnBugReporterSettings")
	FString ApiEndpoint;

	// Reports from shipping builds.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnBugReporterSettings")
	FString ShippingBuildProjectId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnBugReporterSettings", meta = (PasswordField = true))
	FString ShippingBuildProjectToken;

	// Reports from internal test builds.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnBugReporterSettings")
	FString InternalTestProjectId;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnBugReporterSettings", meta = (PasswordField = true))
	FString InternalTestProjectToken;

	// The key that opens the reporter.
	UPROPERTY(EditAnywhere, Category = "KilnBugReporterSettings")
	FKey ShortcutKey;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnBugReporterSettings")
	bool EnableLogging;
};
