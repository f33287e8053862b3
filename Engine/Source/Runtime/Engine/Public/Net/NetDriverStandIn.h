#pragma once

#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "UObject/WeakObjectPtr.h"
#include <memory>

class AActor;
class APlayerController;
class FNetDriverStandIn;
class UFunction;
class UWorld;

// One client's link with the server, seen from both ends: the client's world,
// the player controller the server keeps for it, which object of one side
// stands for which of the other, and the remote calls under way.
class ENGINE_API FNetConnectionStandIn
{
public:
	~FNetConnectionStandIn();

	UWorld* GetClientWorld() const { return ClientWorld; }
	// The controller of this client's player, on the server.
	APlayerController* GetPlayerController() const { return PlayerController.Get(); }

	// The client's copy of a server object; null until it has reached the client.
	UObject* GetClientObject(const UObject* ServerObject) const;
	template <typename T>
	T* GetClientObject(const T* ServerObject) const
	{
		return static_cast<T*>(GetClientObject(static_cast<const UObject*>(ServerObject)));
	}
	// The server object that a client object copies; null for the client's own objects.
	UObject* GetServerObject(const UObject* ClientObject) const;

	// Loses every unreliable call in both directions, as a link that drops packets would.
	void SetLosesUnreliableCalls(bool bLoses) { bLosesUnreliableCalls = bLoses; }
	// The calls of this client that the server refused, by their failed validation function.
	const TArray<FName>& GetRejectedCalls() const { return RejectedCalls; }
	// The server's calls that reached this client, by function name, in the order run.
	const TArray<FName>& GetReceivedCalls() const { return ReceivedCalls; }
	// The calls of this client that the server ran, by function name, in the order run.
	const TArray<FName>& GetCallsRunOnServer() const { return CallsRunOnServer; }
	// The notifications that updates ran on this client's objects, by function name, in the order run.
	const TArray<FName>& GetNotifications() const { return Notifications; }

private:
	friend class FNetDriverStandIn;

	// A server object replicated to this client, with the values last sent for it.
	struct FReplicatedObject
	{
		FWeakObjectPtr Server;
		FWeakObjectPtr Client;
		UClass* Class = nullptr;
		uint8* Shadow = nullptr;
		bool bInitialSent = false;
	};

	FReplicatedObject* FindReplicated(const UObject* ServerObject) const;
	void Forget(const UObject* ServerObject);

	UWorld* ClientWorld = nullptr;
	TWeakObjectPtr<APlayerController> PlayerController;
	bool bLosesUnreliableCalls = false;
	TArray<FName> RejectedCalls;
	TArray<FName> ReceivedCalls;
	TArray<FName> CallsRunOnServer;
	TArray<FName> Notifications;
	TMap<const UObject*, FReplicatedObject> ServerToClient;
	TMap<const UObject*, const UObject*> ClientToServer;
};

// An in-process network: one server world and the worlds of its clients. Tests
// drive it: they spawn and change actors on the server, call Tick, and find
// what reached each client. Actors and their components replicate only once
// marked to; properties travel by their class's replication list, and remote
// calls by their flags (Server from the owning client, Client to the owning
// client, NetMulticast to every client holding the object).
class ENGINE_API FNetDriverStandIn
{
public:
	explicit FNetDriverStandIn(ENetMode ServerNetMode = NM_DedicatedServer);
	~FNetDriverStandIn();
	FNetDriverStandIn(const FNetDriverStandIn&) = delete;
	FNetDriverStandIn& operator=(const FNetDriverStandIn&) = delete;

	UWorld* GetServerWorld() const { return ServerWorld; }
	// Connects a new client: its world, and on the server its player controller.
	FNetConnectionStandIn& AddClient();
	int32 NumClients() const { return Clients.Num(); }
	FNetConnectionStandIn& GetClient(int32 Index) const { return *Clients[Index]; }

	// One network update: the calls clients made reach the server; the server's
	// replicated state reaches every client (new objects, changed values, then
	// the clients' notifications); then the calls the server made reach the clients.
	void Tick();

	// Sends a remote call of Target (Actor, or one of its components) on its way.
	void ProcessRemoteFunction(AActor* Actor, UFunction* Function, void* Parms, UObject* Target);

private:
	struct FPendingCall;
	struct FPendingNotify;

	FNetConnectionStandIn* FindConnectionOfWorld(const UWorld* World) const;
	void QueueCall(TArray<FPendingCall>& Queue, FNetConnectionStandIn& Connection, UObject* Target, UFunction* Function, void* Parms);
	void DeliverCallsToServer();
	void DeliverCallsToClients();
	void ReplicateTo(FNetConnectionStandIn& Connection, TArray<FPendingNotify>& OutNotifies);
	UObject* FindOrCreateClientObject(FNetConnectionStandIn& Connection, UObject* ServerObject);
	void SendProperties(
		FNetConnectionStandIn& Connection, FNetConnectionStandIn::FReplicatedObject& Replicated, TArray<FPendingNotify>& OutNotifies);
	void ForgetDestroyedObjects(FNetConnectionStandIn& Connection);
	static bool CallNotification(const FPendingNotify& Notify);

	UWorld* ServerWorld = nullptr;
	TArray<std::unique_ptr<FNetConnectionStandIn>> Clients;
	TArray<FPendingCall> CallsToServer;
	TArray<FPendingCall> CallsToClients;
};
