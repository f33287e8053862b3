#pragma once

#include "CoreMinimal.h"
#include "UObject/Interface.h"
#include "NetworkFenceActorRPCProxy.generated.h"

UINTERFACE()
class NETTOOLKIT_API UNetworkFenceActorRPCProxy : public UInterface
{
	GENERATED_BODY()
};

// An object that relays the remote calls of a network fence.
class NETTOOLKIT_API INetworkFenceActorRPCProxy
{
	GENERATED_BODY()
};
