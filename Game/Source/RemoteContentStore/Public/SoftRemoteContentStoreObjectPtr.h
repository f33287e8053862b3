#pragma once

#include "CoreMinimal.h"
#include "SoftRemoteContentStoreObjectPtr.generated.h"

// A soft reference to content that the remote content store caches. The editor
// needs only the type; what it refers to is filled at run time.
USTRUCT(BlueprintType)
struct REMOTECONTENTSTORE_API FSoftRemoteContentStoreObjectPtr
{
	GENERATED_BODY()

	FSoftRemoteContentStoreObjectPtr();
};
