/*
 * Sets the starting state of the structs and assets that describe animations and montages, and
 * defines the static queries on an animation instance. Pointers start null and names start as
 * NAME_None, while the maps and arrays start empty through their own constructors.
 */
#include "AnimCollection.h"
#include "AnimInstanceExt.h"
#include "AnimSequenceSelector.h"
#include "AnimationMontageDescriptor.h"
#include "EditorAnimCollectionDisplay.h"
#include "EditorCollectionMetadata.h"
#include "MontagePlaybackDefinition.h"
#include "MontageStopDefinition.h"
#include "TaggedAnimCollection.h"
#include "TaggedAnimSequence.h"

FAnimationMontageDescriptor::FAnimationMontageDescriptor() : MontageID(NAME_None) {}

// A new definition has a play rate of 0.0, not the usual 1.0.
FMontagePlaybackDefinition::FMontagePlaybackDefinition() : PlayRate(0.0f), Follower(false)
{
	Descriptor = FAnimationMontageDescriptor();
}

FMontageStopDefinition::FMontageStopDefinition() : BlendOutTime(0.0f)
{
	Descriptor = FAnimationMontageDescriptor();
}

FTaggedAnimSequence::FTaggedAnimSequence() : Sequence(nullptr) {}

FAnimSequenceSelector::FAnimSequenceSelector() : _selected(nullptr) {}

FTaggedAnimCollection::FTaggedAnimCollection() {}

FEditorCollectionMetadata::FEditorCollectionMetadata() {}

FEditorAnimCollectionDisplay::FEditorAnimCollectionDisplay() {}

UAnimCollection::UAnimCollection() : _parent(nullptr) {}

UAnimInstanceExt::UAnimInstanceExt() {}

// Returns null without reading its argument, as do the four queries below, so callers must be
// ready for a null result.
AActor* UAnimInstanceExt::GetOwningActor(const UAnimInstance* animInstance)
{
	return nullptr;
}

ACharacter* UAnimInstanceExt::GetOwningCharacter(const UAnimInstance* animInstance)
{
	return nullptr;
}

USkeletalMeshComponent* UAnimInstanceExt::GetOwningCharacterSkeletalMeshComponent(const UAnimInstance* animInstance)
{
	return nullptr;
}

USkeletalMeshComponent* UAnimInstanceExt::GetRootSkeletalMeshComponent(const UAnimInstance* animInstance)
{
	return nullptr;
}

UAnimInstance* UAnimInstanceExt::GetSubAnimInstance(const UAnimInstance* root, UClass* type)
{
	return nullptr;
}
