/*
 * Describes the setting in which the game runs as one flat record: service environment and locale,
 * graphics hardware and driver, display settings, platform and streaming, versions, input device
 * and access flags. It queries nothing itself, so the code that fills it copies each value in.
 * Related fields are stored side by side and not derived from one another, so keeping them
 * consistent is up to that code.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "EnvironmentAnalytics.generated.h"

// Records the player's environment.
USTRUCT(BlueprintType)
struct FEnvironmentAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EnvironmentAnalytics")
	FString Environment;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EnvironmentAnalytics")
	FString Endpoint;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EnvironmentAnalytics")
	FString Language;

	// Independent of Language and Timezone, so the three may point to different places.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EnvironmentAnalytics")
	FString SelectedCountry;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EnvironmentAnalytics")
	FString Timezone;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EnvironmentAnalytics")
	FString DeviceProfile;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EnvironmentAnalytics")
	FString GpuAdapter;

	// Held beside GpuAdapter as a second value, so a difference between the two stays visible in
	// the record.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EnvironmentAnalytics")
	FString ActualGpuAdapter;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EnvironmentAnalytics")
	FString GpuProviderName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EnvironmentAnalytics")
	FString GpuDriverVersion;

	// RHI is Unreal's rendering hardware interface, the layer over graphics APIs such as Direct3D
	// and Vulkan, so the same GPU can appear with different values here.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EnvironmentAnalytics")
	FString RHIName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EnvironmentAnalytics")
	FString Cpu;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EnvironmentAnalytics")
	int32 QualitySetting;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EnvironmentAnalytics")
	bool IsFullScreen;

	// A number can tell apart more modes than the IsFullScreen flag. In Unreal's EWindowMode, 0 is
	// fullscreen, 1 is windowed fullscreen and 2 is windowed, so under that numbering 0 does not
	// mean off.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EnvironmentAnalytics")
	int32 FullscreenMode;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EnvironmentAnalytics")
	bool IsAutomaticResolution;

	// One number, so it cannot hold a width and a height; those are in the engine resolution pair.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EnvironmentAnalytics")
	int32 ScreenResolutionSetting;

	// Read together with EngineResolutionY: 1920 here and 1080 there describe one 16:9 surface.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EnvironmentAnalytics")
	int32 EngineResolutionX;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EnvironmentAnalytics")
	int32 EngineResolutionY;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EnvironmentAnalytics")
	FString Provider;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EnvironmentAnalytics")
	FString Device;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EnvironmentAnalytics")
	FString OperatingSystem;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EnvironmentAnalytics")
	bool IsPlayingUsingStreaming;

	// Relevant when IsPlayingUsingStreaming is true; the struct does not clear it or the server
	// location when the flag is false.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EnvironmentAnalytics")
	FString StreamingService;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EnvironmentAnalytics")
	FString StreamingServerLocation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EnvironmentAnalytics")
	FString HalcyonVersion;

	// Separate from HalcyonVersion, so a change of content can be told from a change of the other
	// version.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EnvironmentAnalytics")
	FString ContentVersion;

	// Does not exclude a value in ControllerType; the two are set independently.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EnvironmentAnalytics")
	bool IsUsingKeyboard;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EnvironmentAnalytics")
	FString ControllerType;

	// This flag and the two after it are separate booleans, so the struct allows more than one of
	// them to be true at once.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EnvironmentAnalytics")
	bool IsFreeToPlayEventRunning;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EnvironmentAnalytics")
	bool IsFullApp;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "EnvironmentAnalytics")
	bool IsFreeTrialLogin;
};
