/*
 * Defines the animation instances and the registerer of sleeping meshes. The master mesh starts
 * null, and neither its getter nor its setter touches the stored pointer.
 */
#include "SlaveAnimInstance.h"
#include "SleepingAnimInstance.h"
#include "SleepingSkinnedMeshRegisterer.h"

USleepingAnimInstance::USleepingAnimInstance() {}

void USleepingAnimInstance::OnMontageStart(UAnimMontage* montage) {}

void USleepingAnimInstance::SetNeverIdle(bool neverIdle) {}

void USleepingAnimInstance::Wakeup() {}

USlaveAnimInstance::USlaveAnimInstance()
{
	_masterMesh = nullptr;
}

USkeletalMeshComponent* USlaveAnimInstance::GetMasterMesh() const
{
	return nullptr;
}

void USlaveAnimInstance::SetMasterMesh(USkeletalMeshComponent* masterMesh) {}

USleepingSkinnedMeshRegisterer::USleepingSkinnedMeshRegisterer() {}
