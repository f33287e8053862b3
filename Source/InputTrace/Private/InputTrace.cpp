#include "InputDebugSubsystem.h"
#include "InputFlowSettings.h"

// Focus is all the debugger watches at first: pointer, key and analog capture,
// the overlay, the panels and the navigation simulation start switched off.
UInputFlowSettings::UInputFlowSettings()
	: bCaptureClicks(false), bCaptureKeyEvents(false), bCaptureHover(false), bCaptureMouseMove(false), bCaptureAnalog(false),
	  bCaptureFocus(true), bShowHandledEvents(false), bEnableOverlay(false), bShowFocusHighlight(true), bShowHitTestGrid(false),
	  bShowLogPanel(false), bShowDashboardPanel(false), bShowHierarchyPanel(false), bShowEnhancedInputPanel(false),
	  bShowMVVMInspectorPanel(false), OverlayScale(1.0f), bEnableNavSimulation(false), NavigationSearchDepth(1),
	  NavigationSimPollInterval(0.5f), bShowNavLabels(true), bShowRejection_UserIndex(false), bShowRejection_Intersection(false),
	  bShowRejection_Distance(false), bShowRejection_Descendant(false), bShowRejection_Disabled(false), bShowRejection_Focus(false)
{
}

UInputDebugSubsystem::UInputDebugSubsystem() {}
