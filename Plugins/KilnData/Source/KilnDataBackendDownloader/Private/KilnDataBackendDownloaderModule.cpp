/*
 * Defines the downloader subsystem's constructor and registers the module with the engine.
 */
#include "KilnDataBackendDownloaderSubsystem.h"
#include "Modules/ModuleManager.h"

UKilnDataBackendDownloaderSubsystem::UKilnDataBackendDownloaderSubsystem() {}

IMPLEMENT_GAME_MODULE(FDefaultGameModuleImpl, KilnDataBackendDownloader)
