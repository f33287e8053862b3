/*
 * Sets the starting values of the conversation and sound records and registers the VELBarkAudio
 * module. Records that contain others reset them through the inner type's own default constructor,
 * so a change to an inner default carries through to the outer record.
 */
#include "Modules/ModuleManager.h"
#include "VELBarkAudioEvent.h"
#include "VELBarkAudioSoftEvent.h"
#include "VELBarkAudioSoftVOEvent.h"
#include "VELBarkConversationAutoInterruptInfo.h"
#include "VELBarkConversationLine.h"
#include "VELBarkConversationVOPostInfo.h"
#include "VELBarkPossibleConversationVOInfo.h"

FVELBarkAudioEvent::FVELBarkAudioEvent()
{
	_akEvent = nullptr;
}

FVELBarkAudioSoftEvent::FVELBarkAudioSoftEvent()
{
	_akEvent = nullptr;
}

FVELBarkAudioSoftVOEvent::FVELBarkAudioSoftVOEvent()
{
	Weight = 0;
	MaxDistance = 0.0f;
	Event = FVELBarkAudioSoftEvent();
}

FVELBarkConversationLine::FVELBarkConversationLine()
{
	VO = FVELVOId();
	Weight = 0;
}

FVELBarkConversationVOPostInfo::FVELBarkConversationVOPostInfo()
{
	// This enumeration has no None entry: Spatialized is its zero value, so a new post already has
	// a real type.
	Type = EVELBarkConversationPostType::Spatialized;
	PostTarget = EVELBarkTargetObject(0);
	UseDelay = false;
	DelaySeconds = 0.0f;
	SubtitleDistance = 0.0f;
	Lines = {};
}

FVELBarkConversationAutoInterruptInfo::FVELBarkConversationAutoInterruptInfo()
{
	MaxDistanceBetweenActors = 0.0f;
	UseHeightRange = false;
	HeightRange = FActorPairQueryHeightRange();
}

FVELBarkPossibleConversationVOInfo::FVELBarkPossibleConversationVOInfo()
{
	Id = NAME_None;
	EnableAutoInterrupt = false;
	AutoInterrupt = FVELBarkConversationAutoInterruptInfo();
	PlayOnce = false;
	Priority = 0;
	Weight = 0;
	Posts.Empty();
}

// The default implementation is used, so the module adds no start-up or shutdown work.
IMPLEMENT_GAME_MODULE(FDefaultGameModuleImpl, VELBarkAudio)
