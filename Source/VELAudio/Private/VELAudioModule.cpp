/*
 * Sets the default audio settings and registers the module with the engine. Voice-over defaults to
 * English, while single language and state group records start at None.
 */
#include "Modules/ModuleManager.h"
#include "VELAudioLanguageSetting.h"
#include "VELAudioSettings.h"
#include "VELAudioStateGroupSettings.h"

UVELAudioSettings::UVELAudioSettings()
{
	DefaultLanguage = EVELAudioLanguage::English;
	VOAssetNamePrefix = TEXT("AudioEvent_DIALOG_");
	VOLocKeyPrefix = TEXT("DIALOG_");
	VOLocNamespace = TEXT("VELAudioVoiceOver");
}

FVELAudioLanguageSetting::FVELAudioLanguageSetting()
{
	Type = EVELAudioLanguage::None;
	WwiseType = TEXT("");
}

FVELAudioStateGroupSettings::FVELAudioStateGroupSettings()
{
	Type = EVELAudioStateGroup::None;
	WwiseType = TEXT("");
}

// The second argument must match the module's name in its build rules.
IMPLEMENT_GAME_MODULE(FDefaultGameModuleImpl, VELAudio)
