/*
 * Supplies small concrete classes through which tests exercise the toolkit's interfaces,
 * components and structs. The constructors fill objects with known values, and the static calls
 * take any target object and report what its notify-handler side does. The remaining wrapper opens
 * a protected event to outside callers.
 */
#include "AnimInstanceLeader.h"
#include "AnimLayerUpdateInterface.h"
#include "AnimationDependency.h"
#include "FixtureAnimCalls.h"
#include "FixtureEffectHandler.h"
#include "FixtureFeet.h"
#include "FixtureSleepingAnimInstance.h"
#include "FootGroundDetectorComponent.h"
#include "Modules/ModuleManager.h"
#include "SleepableSkeletalMesh.h"

UFixtureSleepingAnimInstance::UFixtureSleepingAnimInstance() : Level(4)
{
	Montage.MontageID = "Fixture";
	Montage.Tags.Add("Entry");
}

// The descriptor arrives as a copy, and the out parameter is written even when there are no tags.
// Given the Montage of a new instance, it returns 1 and sets OutMontageID to Fixture.
int32 UFixtureSleepingAnimInstance::CountTags(FAnimationMontageDescriptor descriptor, FName& OutMontageID) const
{
	OutMontageID = descriptor.MontageID;
	return descriptor.Tags.Num();
}

UFixtureFeet::UFixtureFeet()
{
	// The order of the names fixes the indices that the getters below use: 0 right front, 1 right,
	// 2 left front, 3 left. Default subobjects can be created just during construction, each under
	// a different name.
	for (const char* Foot : {"RightFrontFoot", "RightFoot", "LeftFrontFoot", "LeftFoot"})
	{
		Detectors.Add(CreateDefaultSubobject<UFootGroundDetectorComponent>(Foot));
	}
}

UBaseGroundDetectorComponent* UFixtureFeet::GetRightFrontFootGroundDetector() const
{
	return Detectors[0];
}

UBaseGroundDetectorComponent* UFixtureFeet::GetRightFootGroundDetector() const
{
	return Detectors[1];
}

UBaseGroundDetectorComponent* UFixtureFeet::GetLeftFrontFootGroundDetector() const
{
	return Detectors[2];
}

UBaseGroundDetectorComponent* UFixtureFeet::GetLeftFootGroundDetector() const
{
	return Detectors[3];
}

bool UFixtureAnimCalls::HandleEvent(UObject* Target, FName EventName)
{
	// The generated Execute_ call looks the event up on the object by reflection, so it also
	// reaches a body written in a Blueprint. The target must implement the interface.
	return IAnimNotifyHandler::Execute_AttemptToHandleEvent(Target, EventName);
}

bool UFixtureAnimCalls::HandleEventDirectly(UObject* Target, FName EventName)
{
	// The cast finds a native implementer. It gives null for a null target or for a class that
	// adds the interface in a Blueprint, and the result is then false.
	IAnimNotifyHandler* Handler = Cast<IAnimNotifyHandler>(Target);
	return Handler && Handler->AttemptToHandleEvent(EventName);
}

bool UFixtureAnimCalls::ReachesObjectThroughInterface(UObject* Target)
{
	const IAnimNotifyHandler* Handler = Cast<IAnimNotifyHandler>(Target);
	// The interface part of an object can lie at another address than the object, so _getUObject
	// does the way back and not a pointer cast.
	return Handler && Handler->_getUObject() == Target;
}

namespace
{
	// These structs inherit the native side of an interface without being a UObject, so they have
	// no object to lead back to.
	struct FBareLayerUpdate : IAnimLayerUpdateInterface
	{
	};
	struct FBareDependency : IAnimationDependency
	{
	};
	struct FBareSleepable : ISleepableSkeletalMesh
	{
	};
	struct FBareLeader : IAnimInstanceLeader
	{
	};
	struct FBareNotifyHandler : IAnimNotifyHandler
	{
	};
}

bool UFixtureAnimCalls::BareInterfacesReachNothing()
{
	return !FBareLayerUpdate()._getUObject() && !FBareDependency()._getUObject() && !FBareSleepable()._getUObject() &&
		!FBareLeader()._getUObject() && !FBareNotifyHandler()._getUObject();
}

UFixtureEffectHandler::UFixtureEffectHandler() {}

bool UFixtureEffectHandler::CallHandleAnimNotify(AActor* Player, FName NotifyName) const
{
	// HandleAnimNotify is protected in the base class. The generated caller runs a Blueprint
	// override if there is one, and the native _Implementation otherwise.
	return HandleAnimNotify(Player, NotifyName);
}

IMPLEMENT_MODULE(FDefaultGameModuleImpl, AnimToolkitFixtures)
