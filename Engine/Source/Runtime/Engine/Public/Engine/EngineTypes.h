#pragma once

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "EngineTypes.generated.h"

// What a world is on the network.
enum ENetMode
{
	NM_Standalone, // no network
	NM_DedicatedServer, // a server without a local player
	NM_ListenServer, // a server with a local player
	NM_Client, // connected to a server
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

// The channel a collision query or a collision object moves in.
UENUM(BlueprintType)
enum ECollisionChannel : int
{
	ECC_WorldStatic,
	ECC_WorldDynamic,
	ECC_Pawn,
};

// Why an actor leaves play.
UENUM(BlueprintType)
namespace EEndPlayReason
{
	enum Type : int
	{
		Destroyed,
		LevelTransition,
		EndPlayInEditor,
		RemovedFromWorld,
		Quit,
	};
}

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

// The lighting channels a primitive is lit by; lights affect only primitives that share a channel.
// A new primitive is in the first channel only.
USTRUCT(BlueprintType)
struct ENGINE_API FLightingChannels
{
	GENERATED_BODY()

	FLightingChannels() : bChannel0(true), bChannel1(false), bChannel2(false) {}

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Channels)
	uint8 bChannel0 : 1;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Channels)
	uint8 bChannel1 : 1;

	UPROPERTY(EditAnywhere, BlueprintReadOnly, Category = Channels)
	uint8 bChannel2 : 1;
};

// What spawning an actor does when the actor would collide with something where it is placed.
UENUM()
enum class ESpawnActorCollisionHandlingMethod : uint8
{
	Undefined, // the actor class decides
	AlwaysSpawn, // where asked, colliding or not
	DontSpawnIfColliding, // not at all when it would collide
};

// How the scale given to a spawned actor combines with the scale of its root component.
UENUM()
enum class ESpawnActorScaleMethod : uint8
{
	OverrideRootScale, // the given scale replaces the root's
	MultiplyWithRoot, // the given scale multiplies the root's
};

// A directory, as the editor's directory picker gives it.
USTRUCT(BlueprintType)
struct ENGINE_API FDirectoryPath
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = Path)
	FString Path;
};

// A file, as the editor's file picker gives it.
USTRUCT(BlueprintType)
struct ENGINE_API FFilePath
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = FilePath)
	FString FilePath;
};
