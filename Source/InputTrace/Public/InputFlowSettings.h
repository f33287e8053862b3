/*
 * Declares the switches and numbers that configure the input-flow debugger: what it captures, what
 * it displays, how it simulates navigation and which rejections it shows. It holds data only, with
 * no function besides the constructor. Every option is a private member that AllowPrivateAccess
 * opens to Blueprints, so C++ code outside the class cannot name the members directly and has to
 * go through reflection, as the module's tests do.
 */
#pragma once

#include "CoreMinimal.h"
#include "Engine/DeveloperSettings.h"
#include "InputFlowSettings.generated.h"

// Options of the user interface's input-flow debugger. They live on the object
// only: no configuration file sets them, so every new object starts from the
// constructor's values.
UCLASS(Blueprintable, BlueprintType)
class INPUTTRACE_API UInputFlowSettings : public UDeveloperSettings
{
	GENERATED_BODY()

public:
	// Sets every property below in one initializer list that follows the declaration order. A new
	// option needs an entry there and a row in the settings test, which compares the full list of
	// properties, types and defaults.
	UInputFlowSettings();

private:
	// Which input events the debugger records.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InputFlowSettings", meta = (AllowPrivateAccess = "TRUE"))
	bool bCaptureClicks;

	// Each capture option is a separate bool, not a bit in a mask, so any combination can be set
	// and changing one leaves the others alone.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InputFlowSettings", meta = (AllowPrivateAccess = "TRUE"))
	bool bCaptureKeyEvents;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InputFlowSettings", meta = (AllowPrivateAccess = "TRUE"))
	bool bCaptureHover;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InputFlowSettings", meta = (AllowPrivateAccess = "TRUE"))
	bool bCaptureMouseMove;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InputFlowSettings", meta = (AllowPrivateAccess = "TRUE"))
	bool bCaptureAnalog;

	// The only capture option that starts on.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InputFlowSettings", meta = (AllowPrivateAccess = "TRUE"))
	bool bCaptureFocus;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InputFlowSettings", meta = (AllowPrivateAccess = "TRUE"))
	bool bShowHandledEvents;

	// What the debugger shows: the overlay and its scale, highlights and panels.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InputFlowSettings", meta = (AllowPrivateAccess = "TRUE"))
	bool bEnableOverlay;

	// Starts true while bEnableOverlay starts false; the two are stored independently, and setting
	// one does not change the other.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InputFlowSettings", meta = (AllowPrivateAccess = "TRUE"))
	bool bShowFocusHighlight;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InputFlowSettings", meta = (AllowPrivateAccess = "TRUE"))
	bool bShowHitTestGrid;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InputFlowSettings", meta = (AllowPrivateAccess = "TRUE"))
	bool bShowLogPanel;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InputFlowSettings", meta = (AllowPrivateAccess = "TRUE"))
	bool bShowDashboardPanel;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InputFlowSettings", meta = (AllowPrivateAccess = "TRUE"))
	bool bShowHierarchyPanel;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InputFlowSettings", meta = (AllowPrivateAccess = "TRUE"))
	bool bShowEnhancedInputPanel;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InputFlowSettings", meta = (AllowPrivateAccess = "TRUE"))
	bool bShowMVVMInspectorPanel;

	// Starts at 1.0. No clamp metadata is attached to this or the other numbers, so the property
	// itself does not limit what is entered.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InputFlowSettings", meta = (AllowPrivateAccess = "TRUE"))
	float OverlayScale;

	// Simulated focus navigation: how deep it searches and how often it polls.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InputFlowSettings", meta = (AllowPrivateAccess = "TRUE"))
	bool bEnableNavSimulation;

	// Starts at 1. The type is signed, so code reading it cannot take a positive value for granted
	// from the type.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InputFlowSettings", meta = (AllowPrivateAccess = "TRUE"))
	int32 NavigationSearchDepth;

	// Starts at 0.5; like the depth, it keeps its value whether or not the simulation is enabled.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InputFlowSettings", meta = (AllowPrivateAccess = "TRUE"))
	float NavigationSimPollInterval;

	// Already on by default, although the simulation itself starts off.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InputFlowSettings", meta = (AllowPrivateAccess = "TRUE"))
	bool bShowNavLabels;

	// Which reasons for rejecting a navigation candidate are shown.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InputFlowSettings", meta = (AllowPrivateAccess = "TRUE"))
	bool bShowRejection_UserIndex;

	// The rejection reasons are independent switches too, and all six start off.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InputFlowSettings", meta = (AllowPrivateAccess = "TRUE"))
	bool bShowRejection_Intersection;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InputFlowSettings", meta = (AllowPrivateAccess = "TRUE"))
	bool bShowRejection_Distance;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InputFlowSettings", meta = (AllowPrivateAccess = "TRUE"))
	bool bShowRejection_Descendant;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InputFlowSettings", meta = (AllowPrivateAccess = "TRUE"))
	bool bShowRejection_Disabled;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "InputFlowSettings", meta = (AllowPrivateAccess = "TRUE"))
	bool bShowRejection_Focus;
};
