/*
 * Gives the ticker and subsystem classes constructors with empty bodies.
 */
#include "PreviewStageCaptureTicker.h"
#include "PreviewStageSubsystem.h"

APreviewStageCaptureTicker::APreviewStageCaptureTicker() {}

UPreviewStageSubsystem::UPreviewStageSubsystem() {}
