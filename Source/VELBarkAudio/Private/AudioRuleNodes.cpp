/*
 * Gives the audio decorators and tasks their starting values: names begin as None, numbers at
 * zero, switches off and lists empty. The constructors do no other work, and the destructors are
 * defaulted. The cheat calls have empty bodies, so calling them changes nothing.
 */
#include "KVDecorator_AudioState.h"
#include "KVDecorator_VOConversation.h"
#include "KVTask_PostAudioEvent.h"
#include "KVTask_PostVO.h"
#include "KVTask_StartVOConversation.h"
#include "KVTask_StopVOConversation.h"
#include "VELBarkCheat_VO.h"
#include "VELBarkFact_Audio.h"
#include "VELBarkSimpleConversationVOTask.h"

UKVDecorator_AudioState::UKVDecorator_AudioState()
{
	StateGroup = EVELAudioStateGroup::None;
	ExpectedState = NAME_None;
}

UKVDecorator_AudioState::~UKVDecorator_AudioState() = default;

UKVDecorator_VOConversation::UKVDecorator_VOConversation()
{
	Id = NAME_None;
	Flags = 0;
}

UKVDecorator_VOConversation::~UKVDecorator_VOConversation() = default;

UKVTask_PostAudioEvent::UKVTask_PostAudioEvent() {}

UKVTask_PostAudioEvent::~UKVTask_PostAudioEvent() = default;

UKVTask_PostVO::UKVTask_PostVO()
{
	// The target is set by casting 0, which picks the value by number and does not depend on an
	// entry's name.
	Target = EVELBarkTargetObject(0);
	Events = {};
	PostOnTarget = false;
}

UKVTask_PostVO::~UKVTask_PostVO() = default;

UKVTask_StartVOConversation::UKVTask_StartVOConversation()
{
	PlayOnce = false;
	Conversations = {};
}

UKVTask_StartVOConversation::~UKVTask_StartVOConversation() = default;

UKVTask_StopVOConversation::UKVTask_StopVOConversation()
{
	Target = EVELBarkTargetObject(0);
	// None is the zero entry, so a new task selects no conversations by type; the priority of 0
	// and the empty id list below are only starting values.
	Type = EVELBarkConversationStopType::None;
	IsInterrupt = false;
	SpecificPriority = 0;
	SpecificIds = {};
}

UKVTask_StopVOConversation::~UKVTask_StopVOConversation() = default;

UVELBarkCheat_VO::UVELBarkCheat_VO() {}

UVELBarkCheat_VO::~UVELBarkCheat_VO() = default;

void UVELBarkCheat_VO::InterruptActiveConversation() {}

// The argument is accepted and dropped, so no setting is kept between calls.
void UVELBarkCheat_VO::SetIgnorePlayLimits(bool value) {}

void UVELBarkCheat_VO::SetPreferredConversation(const FString& conversationId) {}

void UVELBarkCheat_VO::SetPreferredLine(const FString& lineId) {}

void UVELBarkCheat_VO::StopActiveConversation() {}

UVELBarkFact_Audio::UVELBarkFact_Audio() {}

UVELBarkFact_Audio::~UVELBarkFact_Audio() = default;

UVELBarkSimpleConversationVOTask::UVELBarkSimpleConversationVOTask() {}
