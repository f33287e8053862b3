#include "Net/NetDriverStandIn.h"
#include "Components/ActorComponent.h"
#include "Engine/World.h"
#include "GameFramework/PlayerController.h"
#include "UObject/CoreNet.h"
#include "UObject/ObjectReferenceRemap.h"

DEFINE_LOG_CATEGORY_STATIC(LogNet, Log, All)

namespace
{
	// A copy of one element of a property's value, for as long as it is needed.
	class FElementCopy
	{
	public:
		FElementCopy(const FProperty* InProperty, const void* Source)
			: Property(InProperty),
			  Data(static_cast<uint8*>(FMemory::MallocZeroed(SIZE_T(InProperty->ElementSize), uint32(InProperty->Alignment))))
		{
			Property->InitializeSingleValue(Data);
			Property->CopySingleValue(Data, Source);
		}
		~FElementCopy()
		{
			Property->DestroySingleValue(Data);
			FMemory::Free(Data);
		}
		FElementCopy(const FElementCopy&) = delete;
		FElementCopy& operator=(const FElementCopy&) = delete;

		uint8* Get() const { return Data; }

	private:
		const FProperty* Property;
		uint8* Data;
	};

	// Whether a value of Property holds, in a structure or an array of them, a member
	// marked NotReplicated: such a member stays as each side has it. Visited holds the
	// structures the walk is inside of.
	bool HoldsUnsentMembers(const FProperty* Property, TArray<const UStruct*>& Visited)
	{
		if (const FArrayProperty* Array = CastField<FArrayProperty>(Property)) return HoldsUnsentMembers(Array->Inner, Visited);
		const FStructProperty* Struct = CastField<FStructProperty>(Property);
		// A structure inside itself (through an array of itself) holds nothing that the outer one does not.
		if (!Struct || Visited.Contains(Struct->Struct)) return false;
		Visited.Add(Struct->Struct);
		bool bHolds = false;
		for (const FProperty* Member = Struct->Struct->PropertyLink; Member && !bHolds; Member = Member->PropertyLinkNext)
		{
			bHolds = Member->HasAnyPropertyFlags(CPF_RepSkip) || HoldsUnsentMembers(Member, Visited);
		}
		Visited.RemoveAt(Visited.Num() - 1);
		return bHolds;
	}

	bool HoldsUnsentMembers(const FProperty* Property)
	{
		TArray<const UStruct*> Visited;
		return HoldsUnsentMembers(Property, Visited);
	}

	// Whether two values of Property agree in everything that replication sends.
	bool IdenticalWhenSent(const FProperty* Property, const void* A, const void* B)
	{
		if (!HoldsUnsentMembers(Property)) return Property->Identical(A, B);
		if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
		{
			FScriptArrayHelper HelperA(Array, A), HelperB(Array, B);
			if (HelperA.Num() != HelperB.Num()) return false;
			for (int32 Index = 0; Index < HelperA.Num(); ++Index)
			{
				if (!IdenticalWhenSent(Array->Inner, HelperA.GetRawPtr(Index), HelperB.GetRawPtr(Index))) return false;
			}
			return true;
		}
		for (const FProperty* Member = CastField<FStructProperty>(Property)->Struct->PropertyLink; Member;
			 Member = Member->PropertyLinkNext)
		{
			if (Member->HasAnyPropertyFlags(CPF_RepSkip)) continue;
			for (int32 Index = 0; Index < Member->ArrayDim; ++Index)
			{
				if (!IdenticalWhenSent(Member, Member->ContainerPtrToValuePtr(A, Index), Member->ContainerPtrToValuePtr(B, Index)))
					return false;
			}
		}
		return true;
	}

	// Writes what replication sends of Source into Target, member by member where a
	// structure has members that are not sent: those keep Target's values, and a new
	// array element starts with its structure's defaults.
	void CopyWhenSent(const FProperty* Property, void* Target, const void* Source)
	{
		if (!HoldsUnsentMembers(Property))
		{
			Property->CopySingleValue(Target, Source);
			return;
		}
		if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
		{
			FScriptArrayHelper TargetHelper(Array, Target), SourceHelper(Array, Source);
			TargetHelper.Resize(SourceHelper.Num());
			for (int32 Index = 0; Index < SourceHelper.Num(); ++Index)
			{
				CopyWhenSent(Array->Inner, TargetHelper.GetRawPtr(Index), SourceHelper.GetRawPtr(Index));
			}
			return;
		}
		for (const FProperty* Member = CastField<FStructProperty>(Property)->Struct->PropertyLink; Member;
			 Member = Member->PropertyLinkNext)
		{
			if (Member->HasAnyPropertyFlags(CPF_RepSkip)) continue;
			for (int32 Index = 0; Index < Member->ArrayDim; ++Index)
			{
				CopyWhenSent(Member, Member->ContainerPtrToValuePtr(Target, Index), Member->ContainerPtrToValuePtr(Source, Index));
			}
		}
	}

	bool IsInWorld(const UObject* Object, const UWorld* World)
	{
		for (const UObject* Outer = Object->GetOuter(); Outer; Outer = Outer->GetOuter())
		{
			if (Outer == World) return true;
		}
		return false;
	}

	AActor* OwningActor(UObject* Object)
	{
		if (AActor* Actor = Cast<AActor>(Object)) return Actor;
		UActorComponent* Component = Cast<UActorComponent>(Object);
		return Component ? Component->GetOwner() : nullptr;
	}

	// A parameter record: a copy of the caller's, whose object references may then
	// be turned into those of the receiving side.
	uint8* CopyParms(UFunction* Function, const void* Parms)
	{
		if (Function->ParmsSize == 0) return nullptr;
		uint8* Copy = static_cast<uint8*>(FMemory::MallocZeroed(Function->ParmsSize, uint32(Function->GetMinAlignment())));
		Function->InitializeProperties(Copy);
		if (Parms)
		{
			for (TFieldIterator<FProperty> It(Function, false); It; ++It)
			{
				It->CopyCompleteValue(It->ContainerPtrToValuePtr(Copy), It->ContainerPtrToValuePtr(Parms));
			}
		}
		return Copy;
	}

	void FreeParms(UFunction* Function, uint8* Parms)
	{
		if (!Parms) return;
		Function->DestroyProperties(Parms);
		FMemory::Free(Parms);
	}

	void RemapParms(UFunction* Function, uint8* Parms, const FObjectReferenceRemap& Remap)
	{
		if (!Parms) return;
		for (TFieldIterator<FProperty> It(Function, false); It; ++It)
		{
			for (int32 Index = 0; Index < It->ArrayDim; ++Index)
				RemapObjectReferences(*It, It->ContainerPtrToValuePtr(Parms, Index), Remap);
		}
	}

	// An enumeration value inside one value of Property that is none of its
	// enumeration's entries (nor, for bit flags, a combination of them), as
	// "[2].Mode holds 7, which is no entry of EMode"; empty when there is none. Such a
	// value is what a peer's code did not mean to send, and a receiver must not take.
	FString FindValueOfNoEntry(const FProperty* Property, const void* Value)
	{
		const UEnum* Enum = nullptr;
		const FNumericProperty* Number = nullptr;
		if (const FEnumProperty* EnumProperty = CastField<FEnumProperty>(Property))
		{
			Enum = EnumProperty->GetEnum();
			Number = EnumProperty->GetUnderlyingProperty();
		}
		else if (const FByteProperty* Byte = CastField<FByteProperty>(Property))
		{
			Enum = Byte->Enum;
			Number = Byte;
		}
		if (Enum)
		{
			const int64 Held = Number->GetSignedIntPropertyValue(Value);
			return Enum->IsValidEnumValueOrBitfield(Held)
				? FString()
				: FString::Printf(" holds %lld, which is no entry of %s", (long long)Held, *Enum->GetName());
		}
		const auto InElements = [](int32 Num, const FProperty* Element, const auto& ElementAt) {
			for (int32 Index = 0; Index < Num; ++Index)
			{
				const FString Found = FindValueOfNoEntry(Element, ElementAt(Index));
				if (!Found.IsEmpty()) return FString::Printf("[%d]", Index) + Found;
			}
			return FString();
		};
		if (const FStructProperty* Struct = CastField<FStructProperty>(Property))
		{
			for (const FProperty* Member = Struct->Struct->PropertyLink; Member; Member = Member->PropertyLinkNext)
			{
				for (int32 Index = 0; Index < Member->ArrayDim; ++Index)
				{
					const FString Found = FindValueOfNoEntry(Member, Member->ContainerPtrToValuePtr(Value, Index));
					if (!Found.IsEmpty())
						return "." + Member->GetName() + (Member->ArrayDim > 1 ? FString::Printf("[%d]", Index) : FString()) + Found;
				}
			}
		}
		else if (const FArrayProperty* Array = CastField<FArrayProperty>(Property))
		{
			FScriptArrayHelper Helper(Array, Value);
			return InElements(Helper.Num(), Array->Inner, [&](int32 Index) { return Helper.GetRawPtr(Index); });
		}
		else if (const FSetProperty* Set = CastField<FSetProperty>(Property))
		{
			FScriptSetHelper Helper(Set, Value);
			return InElements(Helper.Num(), Set->ElementProp, [&](int32 Index) { return Helper.GetElementPtr(Index); });
		}
		else if (const FMapProperty* Map = CastField<FMapProperty>(Property))
		{
			FScriptMapHelper Helper(Map, Value);
			const FString InKeys = InElements(Helper.Num(), Map->KeyProp, [&](int32 Index) { return Helper.GetKeyPtr(Index); });
			return InKeys.IsEmpty() ? InElements(Helper.Num(), Map->ValueProp, [&](int32 Index) { return Helper.GetValuePtr(Index); })
									: InKeys;
		}
		else if (const FOptionalProperty* Optional = CastField<FOptionalProperty>(Property))
		{
			if (Optional->IsSet(Value)) return FindValueOfNoEntry(Optional->GetValueProperty(), Value);
		}
		return FString();
	}

	// The first parameter of a remote call that holds such a value, named; empty when none.
	FString FindParmOfNoEntry(UFunction* Function, const uint8* Parms)
	{
		for (TFieldIterator<FProperty> It(Function, false); Parms && It; ++It)
		{
			for (int32 Index = 0; Index < It->ArrayDim; ++Index)
			{
				const FString Found = FindValueOfNoEntry(*It, It->ContainerPtrToValuePtr(Parms, Index));
				if (!Found.IsEmpty()) return It->GetName() + Found;
			}
		}
		return FString();
	}

	// The roles travel apart from the other properties: a client's roles follow from
	// the server's and from who owns the actor.
	bool IsRoleProperty(const FProperty* Property)
	{
		static const FProperty* const RoleProperty = AActor::StaticClass()->FindPropertyByName("Role");
		static const FProperty* const RemoteRoleProperty = AActor::StaticClass()->FindPropertyByName("RemoteRole");
		return Property == RoleProperty || Property == RemoteRoleProperty;
	}
}

struct FNetDriverStandIn::FPendingCall
{
	FNetConnectionStandIn* Connection = nullptr;
	FWeakObjectPtr Sender;
	UFunction* Function = nullptr;
	uint8* Parms = nullptr;
};

// A client object's notification, with its property's value from before the update.
struct FNetDriverStandIn::FPendingNotify
{
	FNetConnectionStandIn* Connection = nullptr;
	FWeakObjectPtr Object;
	const FProperty* Property = nullptr;
	uint8* OldValue = nullptr;
};

// FNetConnectionStandIn

FNetConnectionStandIn::~FNetConnectionStandIn()
{
	for (TPair<const UObject*, FReplicatedObject>& Pair : ServerToClient)
	{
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
	return Found && Found->Client.Get() == ClientObject ? Found->Server.Get() : nullptr;
}

void FNetConnectionStandIn::Forget(const UObject* ServerObject)
{
	FReplicatedObject* Found = ServerToClient.Find(ServerObject);
	if (!Found) return;
	// The client keeps its copy: destroying an object here would leave its subobjects without their outer.
	if (const UObject* Client = Found->Client.Get()) ClientToServer.Remove(Client);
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
	for (FPendingCall& Call : CallsToServer) FreeParms(Call.Function, Call.Parms);
	for (FPendingCall& Call : CallsToClients) FreeParms(Call.Function, Call.Parms);
	// The worlds stay, with what is in them, but no longer reach a network.
	ServerWorld->NetDriver = nullptr;
	for (const std::unique_ptr<FNetConnectionStandIn>& Client : Clients)
	{
		Client->ClientWorld->NetDriver = nullptr;
		if (APlayerController* Controller = Client->GetPlayerController()) Controller->NetConnection = nullptr;
	}
}

FNetConnectionStandIn& FNetDriverStandIn::AddClient()
{
	Clients.Add(std::make_unique<FNetConnectionStandIn>());
	FNetConnectionStandIn& Connection = *Clients.Last();
	Connection.ClientWorld = NewObject<UWorld>();
	Connection.ClientWorld->NetMode = NM_Client;
	Connection.ClientWorld->NetDriver = this;

	APlayerController* Controller = ServerWorld->SpawnActor<APlayerController>();
	Controller->NetConnection = &Connection;
	Controller->SetReplicates(true);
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
	for (FPendingNotify& Notify : Notifies)
	{
		if (CallNotification(Notify)) Notify.Connection->Notifications.Add(Notify.Property->RepNotifyFunc);
		Notify.Property->DestroyValue(Notify.OldValue);
		FMemory::Free(Notify.OldValue);
	}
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
	if (Function->NumParms != 1 || Param->GetClass() != Notify.Property->GetClass() || Param->GetSize() != Notify.Property->GetSize())
	{
		UE_LOG(LogNet, Error, "%s.%s cannot notify of %s: it must take no parameter or one of the property's type",
			*Object->GetClass()->GetName(), Function->GetFName().GetChars(), Notify.Property->GetFName().GetChars());
		return false;
	}
	// A notification with a parameter receives the value from before the update.
	uint8* Parms = CopyParms(Function, nullptr);
	Param->CopyCompleteValue(Param->ContainerPtrToValuePtr(Parms), Notify.OldValue);
	Object->ProcessEvent(Function, Parms);
	FreeParms(Function, Parms);
	return true;
}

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
	if (!ServerActor || ServerActor->GetNetConnection() != Connection)
	{
		UE_LOG(LogNet, Warning, "No owning connection for %s: %s will not be processed", *Actor->GetPathName(),
			Function->GetFName().GetChars());
		return;
	}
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
	if (Connection.bLosesUnreliableCalls && !Function->HasAnyFunctionFlags(FUNC_NetReliable)) return;
	Queue.Add(FPendingCall{&Connection, FWeakObjectPtr(Target), Function, CopyParms(Function, Parms)});
}

void FNetDriverStandIn::DeliverCallsToServer()
{
	TArray<FPendingCall> Calls = std::move(CallsToServer);
	CallsToServer.Empty();
	for (FPendingCall& Call : Calls)
	{
		FNetConnectionStandIn& Connection = *Call.Connection;
		UObject* Receiver = Connection.GetServerObject(Call.Sender.Get());
		if (Receiver)
		{
			RemapParms(Call.Function, Call.Parms, [&Connection](const FProperty*, UObject* Referenced) -> UObject* {
				return IsInWorld(Referenced, Connection.ClientWorld) ? Connection.GetServerObject(Referenced) : Referenced;
			});
			if (const FString Refused = FindParmOfNoEntry(Call.Function, Call.Parms); !Refused.IsEmpty())
			{
				UE_LOG(LogNet, Error, "%s.%s was refused: %s", *Receiver->GetPathName(), Call.Function->GetFName().GetChars(), *Refused);
				FreeParms(Call.Function, Call.Parms);
				continue;
			}
			RPC_ResetLastFailedReason();
			Receiver->ProcessEvent(Call.Function, Call.Parms);
			if (const TCHAR* Reason = RPC_GetLastFailedReason())
			{
				Connection.RejectedCalls.Add(FName(Reason));
				RPC_ResetLastFailedReason();
			}
			else { Connection.CallsRunOnServer.Add(Call.Function->GetFName()); }
		}
		FreeParms(Call.Function, Call.Parms);
	}
}

void FNetDriverStandIn::DeliverCallsToClients()
{
	TArray<FPendingCall> Calls = std::move(CallsToClients);
	CallsToClients.Empty();
	for (FPendingCall& Call : Calls)
	{
		FNetConnectionStandIn& Connection = *Call.Connection;
		if (UObject* Receiver = Connection.GetClientObject(Call.Sender.Get()))
		{
			RemapParms(Call.Function, Call.Parms, [this, &Connection](const FProperty*, UObject* Referenced) -> UObject* {
				return IsInWorld(Referenced, ServerWorld) ? Connection.GetClientObject(Referenced) : Referenced;
			});
			if (const FString Refused = FindParmOfNoEntry(Call.Function, Call.Parms); !Refused.IsEmpty())
			{
				UE_LOG(LogNet, Error, "%s.%s was refused: %s", *Receiver->GetPathName(), Call.Function->GetFName().GetChars(), *Refused);
			}
			else
			{
				Receiver->ProcessEvent(Call.Function, Call.Parms);
				Connection.ReceivedCalls.Add(Call.Function->GetFName());
			}
		}
		else if (Call.Function->HasAnyFunctionFlags(FUNC_NetClient))
		{
			// A multicast reaches the clients that hold the object; a client call was meant for this one.
			UE_LOG(LogNet, Warning, "%s has not reached its owning client: %s will not be processed",
				Call.Sender.Get() ? *Call.Sender.Get()->GetPathName() : "A destroyed object", Call.Function->GetFName().GetChars());
		}
		FreeParms(Call.Function, Call.Parms);
	}
}

void FNetDriverStandIn::ReplicateTo(FNetConnectionStandIn& Connection, TArray<FPendingNotify>& OutNotifies)
{
	ForgetDestroyedObjects(Connection);
	// Every object first, so that references between them resolve on the client.
	TArray<UObject*> Relevant;
	ForEachObjectWithOuter(ServerWorld, [&](UObject* Object) {
		AActor* Actor = Cast<AActor>(Object);
		if (!Actor || !Actor->GetIsReplicated()) return;
		if (Actor->bOnlyRelevantToOwner && Actor->GetNetConnection() != &Connection) return;
		Relevant.Add(Actor);
		ForEachObjectWithOuter(Actor, [&](UObject* Member) {
			if (UActorComponent* Component = Cast<UActorComponent>(Member); Component && Component->GetIsReplicated())
				Relevant.Add(Component);
		});
	});
	for (UObject* Object : Relevant) FindOrCreateClientObject(Connection, Object);
	for (UObject* Object : Relevant)
	{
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
	if (Client == ClientActor) ClientActor->SetRoles(bAutonomous ? ROLE_AutonomousProxy : ROLE_SimulatedProxy, ROLE_Authority);

	const FObjectReferenceRemap ToClient = [this, &Connection](const FProperty*, UObject* Referenced) -> UObject* {
		return IsInWorld(Referenced, ServerWorld) ? Connection.GetClientObject(Referenced) : Referenced;
	};
	const TArray<FRepRecord>& Reps = Server->GetClass()->ClassReps;
	for (const FLifetimeProperty& Entry : GetLifetimeReplicatedPropsOf(Server))
	{
		checkf(Reps.IsValidIndex(Entry.RepIndex), "%s lists replication index %d, beyond its class's records", *Server->GetPathName(),
			int32(Entry.RepIndex));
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
		if (!bSend || (Replicated.bInitialSent && IdenticalWhenSent(Property, ShadowValue, ServerValue))) continue;
		Property->CopySingleValue(ShadowValue, ServerValue);

		if (const FString Refused = FindValueOfNoEntry(Property, ServerValue); !Refused.IsEmpty())
		{
			UE_LOG(LogNet, Error, "%s.%s%s; the client keeps its value", *Client->GetPathName(), Property->GetFName().GetChars(), *Refused);
			continue;
		}
		// What arrives: the server's value, with the client's objects in place of the server's.
		FElementCopy Incoming(Property, ServerValue);
		RemapObjectReferences(Property, Incoming.Get(), ToClient);
		void* ClientValue = Property->ContainerPtrToValuePtr(Client, Record.Index);
		const bool bChanged = !IdenticalWhenSent(Property, ClientValue, Incoming.Get());
		const bool bNotify = !Property->RepNotifyFunc.IsNone() && (bChanged || Entry.RepNotifyCondition == REPNOTIFY_Always);
		const bool bNotifyQueued = OutNotifies.FindByPredicate([&](const FPendingNotify& Notify) {
			return Notify.Object.Get() == Client && Notify.Property == Property;
		}) != nullptr;
		if (bNotify && !bNotifyQueued)
		{
			uint8* OldValue = static_cast<uint8*>(FMemory::MallocZeroed(SIZE_T(Property->GetSize()), uint32(Property->Alignment)));
			Property->InitializeValue(OldValue);
			Property->CopyCompleteValue(OldValue, Property->ContainerPtrToValuePtr(Client));
			OutNotifies.Add(FPendingNotify{&Connection, FWeakObjectPtr(Client), Property, OldValue});
		}
		if (bChanged) CopyWhenSent(Property, ClientValue, Incoming.Get());
	}
	Replicated.bInitialSent = true;
}

void FNetDriverStandIn::ForgetDestroyedObjects(FNetConnectionStandIn& Connection)
{
	TArray<const UObject*> Gone;
	for (const TPair<const UObject*, FNetConnectionStandIn::FReplicatedObject>& Pair : Connection.ServerToClient)
	{
		if (Pair.Value.Server.Get() != Pair.Key) Gone.Add(Pair.Key);
	}
	for (const UObject* Object : Gone) Connection.Forget(Object);
}
