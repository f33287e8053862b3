/*
 * Plays a network inside one process, with a server world and a world for each client, between
 * which Tick copies objects, property values and remote calls. Calls are queued when made and run
 * at fixed points of the tick: those for the server before replication, those for clients after
 * it. Each connection maps server objects to their client copies and back, and keeps for each
 * object a shadow of the values last taken for sending. References are exchanged for their
 * counterparts in the receiving world on the way.
 */
#include "Net/NetDriverStandIn.h"
#include "Components/ActorComponent.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "UObject/CoreNet.h"
#include "UObject/ObjectReferenceRemap.h"
#include "UObject/ReplicatedValues.h"
#include "UObject/ScratchValue.h"

DEFINE_LOG_CATEGORY_STATIC(LogNet, Log, All)

namespace
{
	// Tests only the outers, so the world does not count as being in itself. The remaps pass
	// objects outside the sending world through unchanged.
	bool IsInWorld(const UObject* Object, const UWorld* World)
	{
		for (const UObject* Outer = Object->GetOuter(); Outer; Outer = Outer->GetOuter())
		{
			if (Outer == World) return true;
		}
		return false;
	}

	// An actor answers with itself and a component with the actor above it. Anything else gives
	// null, which makes SendProperties skip the object.
	AActor* OwningActor(UObject* Object)
	{
		if (AActor* Actor = Cast<AActor>(Object)) return Actor;
		UActorComponent* Component = Cast<UActorComponent>(Object);
		return Component ? Component->GetOwner() : nullptr;
	}

	void RemapParms(UFunction* Function, void* Parms, const FObjectReferenceRemap& Remap)
	{
		for (TFieldIterator<FProperty> It(Function, false); Parms && It; ++It)
			RemapObjectReferences(FNestedStart::PropertyIn(*It, Parms), Remap);
	}

	// What FindValueOfNoEntry refuses in the first parameter of a remote call that holds such a value; empty when none.
	FString FindParmOfNoEntry(UFunction* Function, const void* Parms)
	{
		for (TFieldIterator<FProperty> It(Function, false); Parms && It; ++It)
		{
			// The first refusal is enough, because a single refused value drops the whole call.
			if (const FString Found = FindValueOfNoEntry(FNestedStart::PropertyIn(*It, Parms)); !Found.IsEmpty()) return Found;
		}
		return FString();
	}

	// The roles travel apart from the other properties: a client's roles follow from
	// the server's and from who owns the actor.
	bool IsRoleProperty(const FProperty* Property)
	{
		// Comparing pointers is enough, since subclasses share AActor's property objects; a
		// property that is merely named Role in another class does not match.
		static const FProperty* const RoleProperty = AActor::StaticClass()->FindPropertyByName("Role");
		static const FProperty* const RemoteRoleProperty = AActor::StaticClass()->FindPropertyByName("RemoteRole");
		return Property == RoleProperty || Property == RemoteRoleProperty;
	}
}

// A call waiting for delivery. Parms is a copy, because the caller's parameters may be gone by
// then, and Sender is weak, because the object may be destroyed in the meantime. Sender belongs to
// the calling side; the receiver is looked up at delivery.
struct FNetDriverStandIn::FPendingCall
{
	FNetConnectionStandIn* Connection = nullptr;
	FWeakObjectPtr Sender;
	UFunction* Function = nullptr;
	FScratchValue Parms;
};

// A client object's notification, with its property's value from before the update.
struct FNetDriverStandIn::FPendingNotify
{
	FNetConnectionStandIn* Connection = nullptr;
	FWeakObjectPtr Object;
	const FProperty* Property = nullptr;
	// Not freed by this struct: SendProperties allocates and fills it, and Tick destroys the value
	// and frees the block.
	uint8* OldValue = nullptr;
};

// FNetConnectionStandIn

FNetConnectionStandIn::~FNetConnectionStandIn()
{
	for (TPair<const UObject*, FReplicatedObject>& Pair : ServerToClient)
	{
		// Uses the stored class, since the object may be gone already. The block is raw memory, so
		// strings and arrays in it would leak if it were freed without destroying its properties.
		Pair.Value.Class->DestroyProperties(Pair.Value.Shadow);
		FMemory::Free(Pair.Value.Shadow);
	}
}

FNetConnectionStandIn::FReplicatedObject* FNetConnectionStandIn::FindReplicated(const UObject* ServerObject) const
{
	const FReplicatedObject* Found = ServerToClient.Find(ServerObject);
	// An entry outlives its object; a new object at the same address is not it.
	return Found && Found->Server.Get() == ServerObject ? const_cast<FReplicatedObject*>(Found) : nullptr;
}

UObject* FNetConnectionStandIn::GetClientObject(const UObject* ServerObject) const
{
	const FReplicatedObject* Found = ServerObject ? FindReplicated(ServerObject) : nullptr;
	return Found ? Found->Client.Get() : nullptr;
}

UObject* FNetConnectionStandIn::GetServerObject(const UObject* ClientObject) const
{
	const UObject* const* Server = ClientObject ? ClientToServer.Find(ClientObject) : nullptr;
	const FReplicatedObject* Found = Server ? FindReplicated(*Server) : nullptr;
	// ClientToServer can still hold the address of a destroyed client object, so the entry's weak
	// pointer must lead back to the very object that was asked about.
	return Found && Found->Client.Get() == ClientObject ? Found->Server.Get() : nullptr;
}

void FNetConnectionStandIn::Forget(const UObject* ServerObject)
{
	// ServerObject serves only as a key here and is not dereferenced, because it may point to an
	// object that no longer exists.
	FReplicatedObject* Found = ServerToClient.Find(ServerObject);
	if (!Found) return;
	// The client keeps its copy: destroying an object here would leave its subobjects without their outer.
	if (const UObject* Client = Found->Client.Get()) ClientToServer.Remove(Client);
	// Found points into the map, so the shadow has to be released before the entry is removed.
	Found->Class->DestroyProperties(Found->Shadow);
	FMemory::Free(Found->Shadow);
	ServerToClient.Remove(ServerObject);
}

// FNetDriverStandIn

FNetDriverStandIn::FNetDriverStandIn(ENetMode ServerNetMode)
{
	checkf(ServerNetMode == NM_DedicatedServer || ServerNetMode == NM_ListenServer,
		"A network's server world is a dedicated or a listen server");
	ServerWorld = NewObject<UWorld>();
	ServerWorld->NetMode = ServerNetMode;
	ServerWorld->NetDriver = this;
}

FNetDriverStandIn::~FNetDriverStandIn()
{
	// The worlds stay, with what is in them, but no longer reach a network.
	ServerWorld->NetDriver = nullptr;
	for (const std::unique_ptr<FNetConnectionStandIn>& Client : Clients)
	{
		// The world and the controller outlive the driver and its connections; left set, these
		// pointers would dangle and later remote calls would follow them.
		Client->ClientWorld->NetDriver = nullptr;
		if (APlayerController* Controller = Client->GetPlayerController()) Controller->NetConnection = nullptr;
	}
}

FNetConnectionStandIn& FNetDriverStandIn::AddClient()
{
	// The connection lives on the heap, so the returned reference and the controller's pointer to
	// it stay valid when Clients grows.
	Clients.Add(std::make_unique<FNetConnectionStandIn>());
	FNetConnectionStandIn& Connection = *Clients.Last();
	Connection.ClientWorld = NewObject<UWorld>();
	Connection.ClientWorld->NetMode = NM_Client;
	Connection.ClientWorld->NetDriver = this;

	// Only the server's controller is made here. The client's copy appears with the first
	// replication in Tick.
	APlayerController* Controller = ServerWorld->SpawnActor<APlayerController>();
	Controller->NetConnection = &Connection;
	Controller->SetReplicates(true);
	// The autonomous remote role is what later lets SendProperties give the owning client an
	// autonomous copy, while other clients get a simulated one.
	Controller->SetRoles(ROLE_Authority, ROLE_AutonomousProxy);
	Connection.PlayerController = Controller;
	return Connection;
}

FNetConnectionStandIn* FNetDriverStandIn::FindConnectionOfWorld(const UWorld* World) const
{
	for (const std::unique_ptr<FNetConnectionStandIn>& Client : Clients)
	{
		if (Client->ClientWorld == World) return Client.get();
	}
	return nullptr;
}

void FNetDriverStandIn::Tick()
{
	DeliverCallsToServer();
	TArray<FPendingNotify> Notifies;
	for (const std::unique_ptr<FNetConnectionStandIn>& Client : Clients) ReplicateTo(*Client, Notifies);
	// Runs after values have gone to all clients, so a handler sees its object fully updated and
	// not halfway through the property list.
	for (FPendingNotify& Notify : Notifies)
	{
		if (CallNotification(Notify)) Notify.Connection->Notifications.Add(Notify.Property->RepNotifyFunc);
		// Released whether or not the notification ran, as nothing else frees it.
		Notify.Property->DestroyValue(Notify.OldValue);
		FMemory::Free(Notify.OldValue);
	}
	// A client call that a server handler made at the start of this tick still arrives in it. A
	// server call made by a notification or by a call delivered here waits for the next tick.
	DeliverCallsToClients();
}

bool FNetDriverStandIn::CallNotification(const FPendingNotify& Notify)
{
	UObject* Object = Notify.Object.Get();
	if (!Object) return false; // destroyed by an earlier notification
	UFunction* Function = Object->FindFunction(Notify.Property->RepNotifyFunc);
	if (!Function)
	{
		UE_LOG(LogNet, Error, "%s has no function %s to notify of %s", *Object->GetPathName(), Notify.Property->RepNotifyFunc.GetChars(),
			Notify.Property->GetFName().GetChars());
		return false;
	}
	if (Function->NumParms == 0)
	{
		Object->ProcessEvent(Function, nullptr);
		return true;
	}
	const FProperty* Param = Function->PropertyLink;
	// The old value is copied as if the parameter were the property, so both must agree. An int32
	// parameter fits the int32 Score; a float has the same size but another property class and is
	// refused.
	if (Function->NumParms != 1 || Param->GetClass() != Notify.Property->GetClass() || Param->GetSize() != Notify.Property->GetSize())
	{
		UE_LOG(LogNet, Error, "%s.%s cannot notify of %s: it must take no parameter or one of the property's type",
			*Object->GetClass()->GetName(), Function->GetFName().GetChars(), Notify.Property->GetFName().GetChars());
		return false;
	}
	// A notification with a parameter receives the value from before the update.
	const FScratchValue Parms(Function);
	Param->CopyCompleteValue(Param->ContainerPtrToValuePtr(Parms.Get()), Notify.OldValue);
	Object->ProcessEvent(Function, Parms.Get());
	return true;
}

// Chooses the receivers by direction. From the server world, a multicast goes to all clients and a
// client call to the connection that owns Actor; from a client world, only server calls go on.
// Actor decides the ownership, while Target, which may be one of its components, is the object the
// function will run on.
void FNetDriverStandIn::ProcessRemoteFunction(AActor* Actor, UFunction* Function, void* Parms, UObject* Target)
{
	const UWorld* World = Actor->GetWorld();
	if (World == ServerWorld)
	{
		if (Function->HasAnyFunctionFlags(FUNC_NetMulticast))
		{
			for (const std::unique_ptr<FNetConnectionStandIn>& Client : Clients)
				QueueCall(CallsToClients, *Client, Target, Function, Parms);
		}
		else if (FNetConnectionStandIn* Owner = Actor->GetNetConnection(); Owner && Function->HasAnyFunctionFlags(FUNC_NetClient))
		{
			QueueCall(CallsToClients, *Owner, Target, Function, Parms);
		}
		return;
	}
	FNetConnectionStandIn* Connection = FindConnectionOfWorld(World);
	if (!Connection || !Function->HasAnyFunctionFlags(FUNC_NetServer)) return;
	// Only the client that owns an actor may call the server on it.
	AActor* ServerActor = Cast<AActor>(Connection->GetServerObject(Actor));
	// Ownership is read from the server's actor, so an Owner set only on the client's copy does
	// not count.
	if (!ServerActor || ServerActor->GetNetConnection() != Connection)
	{
		UE_LOG(LogNet, Warning, "No owning connection for %s: %s will not be processed", *Actor->GetPathName(),
			Function->GetFName().GetChars());
		return;
	}
	// The actor may replicate while the component called on does not; the server then has no
	// object to match it with.
	if (!Connection->GetServerObject(Target))
	{
		UE_LOG(LogNet, Warning, "%s does not replicate: %s will not be processed", *Target->GetPathName(), Function->GetFName().GetChars());
		return;
	}
	QueueCall(CallsToServer, *Connection, Target, Function, Parms);
}

void FNetDriverStandIn::QueueCall(
	TArray<FPendingCall>& Queue, FNetConnectionStandIn& Connection, UObject* Target, UFunction* Function, void* Parms)
{
	// Imitates packet loss: with the flag set, Client_Hint is dropped here while the reliable
	// Client_Report is still queued.
	if (Connection.bLosesUnreliableCalls && !Function->HasAnyFunctionFlags(FUNC_NetReliable)) return;
	Queue.Add(FPendingCall{&Connection, FWeakObjectPtr(Target), Function, FScratchValue(Function, Parms)});
}

void FNetDriverStandIn::DeliverCallsToServer()
{
	// Takes the whole queue first, so that handlers can queue further calls without changing the
	// array this loop walks. Those calls wait for the next delivery.
	TArray<FPendingCall> Calls = std::move(CallsToServer);
	CallsToServer.Empty();
	for (FPendingCall& Call : Calls)
	{
		FNetConnectionStandIn& Connection = *Call.Connection;
		// Null when either side's object has been destroyed since the call was queued; the call is
		// then dropped without a message.
		UObject* Receiver = Connection.GetServerObject(Call.Sender.Get());
		if (Receiver)
		{
			// A client object without a counterpart on the server arrives as null.
			RemapParms(Call.Function, Call.Parms.Get(), [&Connection](const FProperty*, UObject* Referenced) -> UObject* {
				return IsInWorld(Referenced, Connection.ClientWorld) ? Connection.GetServerObject(Referenced) : Referenced;
			});
			// Checked after the remap and before the call, so the function never sees a refused
			// value.
			if (const FString Refused = FindParmOfNoEntry(Call.Function, Call.Parms.Get()); !Refused.IsEmpty())
			{
				UE_LOG(LogNet, Error, "%s.%s was refused: %s", *Receiver->GetPathName(), Call.Function->GetFName().GetChars(), *Refused);
				continue;
			}
			// The reason is global state, so an old one must be cleared or it would be blamed on
			// this call. When validation fails, as for Server_SetChecked(-1), a reason is set and
			// goes to RejectedCalls; otherwise the function's name goes to CallsRunOnServer.
			RPC_ResetLastFailedReason();
			Receiver->ProcessEvent(Call.Function, Call.Parms.Get());
			if (const TCHAR* Reason = RPC_GetLastFailedReason())
			{
				Connection.RejectedCalls.Add(FName(Reason));
				RPC_ResetLastFailedReason();
			}
			else { Connection.CallsRunOnServer.Add(Call.Function->GetFName()); }
		}
	}
}

void FNetDriverStandIn::DeliverCallsToClients()
{
	TArray<FPendingCall> Calls = std::move(CallsToClients);
	CallsToClients.Empty();
	for (FPendingCall& Call : Calls)
	{
		FNetConnectionStandIn& Connection = *Call.Connection;
		// Resolved only now, after replication, so a call on an object that first reached the
		// client in this tick finds its copy.
		if (UObject* Receiver = Connection.GetClientObject(Call.Sender.Get()))
		{
			RemapParms(Call.Function, Call.Parms.Get(), [this, &Connection](const FProperty*, UObject* Referenced) -> UObject* {
				return IsInWorld(Referenced, ServerWorld) ? Connection.GetClientObject(Referenced) : Referenced;
			});
			if (const FString Refused = FindParmOfNoEntry(Call.Function, Call.Parms.Get()); !Refused.IsEmpty())
			{
				UE_LOG(LogNet, Error, "%s.%s was refused: %s", *Receiver->GetPathName(), Call.Function->GetFName().GetChars(), *Refused);
			}
			else
			{
				Receiver->ProcessEvent(Call.Function, Call.Parms.Get());
				Connection.ReceivedCalls.Add(Call.Function->GetFName());
			}
		}
		else if (Call.Function->HasAnyFunctionFlags(FUNC_NetClient))
		{
			// A multicast reaches the clients that hold the object; a client call was meant for this one.
			UE_LOG(LogNet, Warning, "%s has not reached its owning client: %s will not be processed",
				Call.Sender.Get() ? *Call.Sender.Get()->GetPathName() : "A destroyed object", Call.Function->GetFName().GetChars());
		}
	}
}

void FNetDriverStandIn::ReplicateTo(FNetConnectionStandIn& Connection, TArray<FPendingNotify>& OutNotifies)
{
	// Has to come before new entries are made: an object created at a freed address would
	// otherwise replace the old entry and lose the shadow it owns.
	ForgetDestroyedObjects(Connection);
	// Every object first, so that references between them resolve on the client.
	TArray<UObject*> Relevant;
	ForEachObjectWithOuter(ServerWorld, [&](UObject* Object) {
		AActor* Actor = Cast<AActor>(Object);
		if (!Actor || !Actor->GetIsReplicated()) return;
		if (Actor->bOnlyRelevantToOwner && Actor->GetNetConnection() != &Connection) return;
		Relevant.Add(Actor);
		// Components follow their actor in the list, because creating a component's copy needs the
		// copy of its outer. Subobjects that are not components are not sent on their own.
		ForEachObjectWithOuter(Actor, [&](UObject* Member) {
			if (UActorComponent* Component = Cast<UActorComponent>(Member); Component && Component->GetIsReplicated())
				Relevant.Add(Component);
		});
	});
	for (UObject* Object : Relevant) FindOrCreateClientObject(Connection, Object);
	for (UObject* Object : Relevant)
	{
		// Null when no copy could be made, for instance because an object of another class has the
		// name; such an object is skipped and tried again next tick.
		if (FNetConnectionStandIn::FReplicatedObject* Replicated = Connection.FindReplicated(Object))
			SendProperties(Connection, *Replicated, OutNotifies);
	}
}

UObject* FNetDriverStandIn::FindOrCreateClientObject(FNetConnectionStandIn& Connection, UObject* ServerObject)
{
	if (UObject* Existing = Connection.GetClientObject(ServerObject)) return Existing;
	UObject* ClientOuter = Connection.ClientWorld;
	if (Cast<UActorComponent>(ServerObject))
	{
		// The outer must have reached the client already, so a component inside an object that
		// does not replicate is not created.
		ClientOuter = Connection.GetClientObject(ServerObject->GetOuter());
		if (!ClientOuter) return nullptr;
	}
	// A component its actor's constructor made on the client already exists there by name.
	UObject* Client = StaticFindObjectFast(nullptr, ClientOuter, ServerObject->GetFName());
	if (Client && Client->GetClass() != ServerObject->GetClass())
	{
		UE_LOG(LogNet, Error, "%s cannot be replicated into %s: an object of another class has its name", *ServerObject->GetPathName(),
			*ClientOuter->GetPathName());
		return nullptr;
	}
	if (!Client) Client = StaticConstructObject_Internal(ServerObject->GetClass(), ClientOuter, ServerObject->GetFName());
	if (!Client) return nullptr;

	UClass* Class = ServerObject->GetClass();
	// The block is laid out like an object of the class, so the same property offsets work on
	// both. The connection's entry owns it until Forget or the destructor releases it.
	uint8* Shadow = static_cast<uint8*>(FMemory::MallocZeroed(SIZE_T(Class->GetPropertiesSize()), uint32(Class->GetMinAlignment())));
	Class->InitializeProperties(Shadow);
	Connection.ServerToClient.Add(
		ServerObject, FNetConnectionStandIn::FReplicatedObject{FWeakObjectPtr(ServerObject), FWeakObjectPtr(Client), Class, Shadow});
	Connection.ClientToServer.Add(Client, ServerObject);
	return Client;
}

void FNetDriverStandIn::SendProperties(
	FNetConnectionStandIn& Connection, FNetConnectionStandIn::FReplicatedObject& Replicated, TArray<FPendingNotify>& OutNotifies)
{
	UObject* Server = Replicated.Server.Get();
	UObject* Client = Replicated.Client.Get();
	AActor* ServerActor = OwningActor(Server);
	AActor* ClientActor = OwningActor(Client);
	if (!Server || !Client || !ServerActor || !ClientActor) return;
	const bool bIsOwner = ServerActor->GetNetConnection() == &Connection;
	const bool bAutonomous = bIsOwner && ServerActor->GetRemoteRole() == ROLE_AutonomousProxy;
	// Roles are seen from the other side: the client's copy always names the server as authority.
	// A controller from AddClient becomes an autonomous proxy on its own client and a simulated
	// one elsewhere. Since this is set on each pass, a change of owner takes effect at the next.
	if (Client == ClientActor) ClientActor->SetRoles(bAutonomous ? ROLE_AutonomousProxy : ROLE_SimulatedProxy, ROLE_Authority);

	const FObjectReferenceRemap ToClient = [this, &Connection](const FProperty*, UObject* Referenced) -> UObject* {
		return IsInWorld(Referenced, ServerWorld) ? Connection.GetClientObject(Referenced) : Referenced;
	};
	const TArray<FRepRecord>& Reps = Server->GetClass()->ClassReps;
	for (const FLifetimeProperty& Entry : GetLifetimeReplicatedPropsOf(Server))
	{
		checkf(Reps.IsValidIndex(Entry.RepIndex), "%s lists replication index %d, beyond its class's records", *Server->GetPathName(),
			int32(Entry.RepIndex));
		// A record stands for one element: Samples[3] has three records with the same property and
		// indices 0 to 2, so changing one element sends just that one.
		const FRepRecord& Record = Reps[Entry.RepIndex];
		const FProperty* Property = Record.Property;
		if (IsRoleProperty(Property)) continue;
		bool bSend = true;
		switch (Entry.Condition)
		{
		case COND_None: break;
		case COND_InitialOnly: bSend = !Replicated.bInitialSent; break;
		case COND_OwnerOnly: bSend = bIsOwner; break;
		case COND_SkipOwner: bSend = !bIsOwner; break;
		case COND_SimulatedOnly: bSend = !bAutonomous; break;
		case COND_AutonomousOnly: bSend = bAutonomous; break;
		case COND_Never: bSend = false; break;
		}
		const void* ServerValue = Property->ContainerPtrToValuePtr(Server, Record.Index);
		void* ShadowValue = Property->ContainerPtrToValuePtr(Replicated.Shadow, Record.Index);
		// The first pass sends even what equals the shadow, which holds mere defaults then. Later
		// an unchanged server value stops here, so even REPNOTIFY_Always needs a change on the
		// server to fire.
		if (!bSend || (Replicated.bInitialSent && IdenticalWhenSent(Property, ShadowValue, ServerValue))) continue;
		// Updated before the refusal check, so a refused value is logged once and not on each tick
		// until it changes.
		Property->CopySingleValue(ShadowValue, ServerValue);

		if (const FString Refused = FindValueOfNoEntry(FNestedStart::ElementIn(Property, Server, Record.Index)); !Refused.IsEmpty())
		{
			UE_LOG(LogNet, Error, "%s.%s; the client keeps its value", *Client->GetPathName(), *Refused);
			continue;
		}
		// What arrives: the server's value, with the client's objects in place of the server's.
		const FScratchValue Incoming(Property, ServerValue);
		RemapObjectReferences(FNestedStart::ValueAt(Property, Incoming.Get()), ToClient);
		void* ClientValue = Property->ContainerPtrToValuePtr(Client, Record.Index);
		// Compares with what the client holds now: if it has set Score to 8 by itself and 8
		// arrives, OnRep_Score is not called.
		const bool bChanged = !IdenticalWhenSent(Property, ClientValue, Incoming.Get());
		const bool bNotify = !Property->RepNotifyFunc.IsNone() && (bChanged || Entry.RepNotifyCondition == REPNOTIFY_Always);
		// Elements of a fixed array share one property, so several changed elements lead to a
		// single notification.
		const bool bNotifyQueued = OutNotifies.FindByPredicate([&](const FPendingNotify& Notify) {
			return Notify.Object.Get() == Client && Notify.Property == Property;
		}) != nullptr;
		if (bNotify && !bNotifyQueued)
		{
			uint8* OldValue = static_cast<uint8*>(FMemory::MallocZeroed(SIZE_T(Property->GetSize()), uint32(Property->Alignment)));
			Property->InitializeValue(OldValue);
			// Copies the whole property and not just the element at Record.Index, and does so
			// before the new value is written below; in a fixed array, later elements have not
			// been touched yet either.
			Property->CopyCompleteValue(OldValue, Property->ContainerPtrToValuePtr(Client));
			OutNotifies.Add(FPendingNotify{&Connection, FWeakObjectPtr(Client), Property, OldValue});
		}
		if (bChanged) CopyWhenSent(Property, ClientValue, Incoming.Get());
	}
	// Set after the loop, so that COND_InitialOnly holds for all properties of the first pass.
	Replicated.bInitialSent = true;
}

void FNetDriverStandIn::ForgetDestroyedObjects(FNetConnectionStandIn& Connection)
{
	// Keys are gathered first because Forget removes entries from the map being walked.
	TArray<const UObject*> Gone;
	for (const TPair<const UObject*, FNetConnectionStandIn::FReplicatedObject>& Pair : Connection.ServerToClient)
	{
		// The weak pointer no longer yields the key once the object is destroyed, even if another
		// object has taken its address.
		if (Pair.Value.Server.Get() != Pair.Key) Gone.Add(Pair.Key);
	}
	for (const UObject* Object : Gone) Connection.Forget(Object);
}
