/*
 * Keeps a location and a rotation beside the animation, socket and notify names they belong to.
 */
#pragma once

#include "CoreMinimal.h"
#include "UObject/SoftObjectPtr.h"
#include "SocketOrBoneCache.generated.h"

class UAnimSequence;

// Where a socket or bone is in a source animation at a named notify.
USTRUCT(BlueprintType)
struct ANIMTOOLKIT_API FSocketOrBoneCache
{
	GENERATED_BODY()

	FSocketOrBoneCache();

private:
	// A soft reference holds a path, so loading the cache does not load the animation.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SocketOrBoneCache", meta = (AllowPrivateAccess = "TRUE"))
	TSoftObjectPtr<UAnimSequence> _sourceAnimation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SocketOrBoneCache", meta = (AllowPrivateAccess = "TRUE"))
	FName _socketName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SocketOrBoneCache", meta = (AllowPrivateAccess = "TRUE"))
	FName _notifyName;

	// The struct has no function that refreshes location and rotation; changing the animation or a
	// name leaves both as they were.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SocketOrBoneCache", meta = (AllowPrivateAccess = "TRUE"))
	FVector _location;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "SocketOrBoneCache", meta = (AllowPrivateAccess = "TRUE"))
	FRotator _rotation;
};
