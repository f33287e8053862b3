/*
 * Constructors that start the audio objects and records empty, with null pointers, empty
 * containers and NAME_None. The audio subsystem alone builds something: three helper objects that
 * it owns.
 */
#include "AudioEventMapper.h"
#include "LoadAsyncBankData.h"
#include "SoundBankLoader.h"
#include "VELAudioGroupSSOTRow.h"
#include "VELAudioSSOTRow.h"
#include "VELAudioSSOTSubsystem.h"
#include "VELAudioSubsystem.h"
#include "VELVOId.h"
#include "WwiseConnector.h"

UVELAudioSubsystem::UVELAudioSubsystem()
{
	// CreateDefaultSubobject may be called only during construction, and each name must be unique
	// within the owner.
	_audioEventMapper = CreateDefaultSubobject<UAudioEventMapper>(TEXT("AudioEventMapper"));
	_soundBankLoader = CreateDefaultSubobject<USoundBankLoader>(TEXT("SoundBankLoader"));
	_wwiseConnector = CreateDefaultSubobject<UWwiseConnector>(TEXT("WwiseConnector"));
}

UAudioEventMapper::UAudioEventMapper() {}

FAudioEventReference::FAudioEventReference()
{
	SoftPtr = nullptr;
	// A structure on the stack is not zeroed the way a new UObject is, so without this line the
	// raw pointer would hold garbage.
	Event = nullptr;
}

USoundBankLoader::USoundBankLoader() {}

ULoadAsyncBankData::ULoadAsyncBankData()
{
	Bank = nullptr;
	SoundBankLoader = nullptr;
}

FBankTrackingData::FBankTrackingData()
{
	Bank = nullptr;
	OnLoadedCallbacks = {};
}

UWwiseConnector::UWwiseConnector() {}

UVELAudioSSOTSubsystem::UVELAudioSSOTSubsystem()
{
	SSOTPersistentDataTables = {};
	SSOTLoadedPersistentDataTables = {};
	SSOTDataTable = nullptr;
}

void UVELAudioSSOTSubsystem::PostEventSoftPtrOnComponent(UAkComponent* inComponent, const FString& inEventString) {}

FVELAudioSSOTRow::FVELAudioSSOTRow()
{
	AudioEvent = nullptr;
	HasRoot = false;
}

FVELAudioGroupSSOTRow::FVELAudioGroupSSOTRow()
{
	AudioEvent = nullptr;
	LoadedAudioEvent = nullptr;
}

FVELVOId::FVELVOId()
{
	Id = NAME_None;
}
