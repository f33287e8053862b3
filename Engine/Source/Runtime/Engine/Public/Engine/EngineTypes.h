#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "EngineTypes.generated.h"

// What a world is on the network.
enum ENetMode
{
	NM_Standalone,		// no network
	NM_DedicatedServer, // a server without a local player
	NM_ListenServer,	// a server with a local player
	NM_Client,			// connected to a server
	NM_MAX,
};

// The part a machine plays for an actor: the authority over it, or a proxy of
// the authority's actor, controlled by this machine's player (autonomous) or not.
UENUM()
enum ENetRole : int
{
	ROLE_None,
	ROLE_SimulatedProxy,
	ROLE_AutonomousProxy,
	ROLE_Authority,
};

// Whether a scene component may move once the game runs.
UENUM()
namespace EComponentMobility
{
	enum Type : int
	{
		Static,
		Stationary,
		Movable,
	};
}
