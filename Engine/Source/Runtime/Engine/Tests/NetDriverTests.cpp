// The network stand-in: what reaches clients, and where remote calls run.
#include "EngineFixtureModule.h"
#include "Engine/World.h"
#include "FixtureRemoteCalls.h"
#include "FixtureReplication.h"
#include "GameFramework/PlayerController.h"
#include "Net/NetDriverStandIn.h"

namespace
{
	// ProcessEvent reads the record by the layout of the function's parameters, so this fits
	// functions that take a single int32, such as Server_SetValue and Client_Report.
	struct FIntParms
	{
		int32 Value;
	};
	// The record for Multicast_Ping. It carries the caller's pointer, which the network replaces
	// with the receiver's own object.
	struct FActorParms
	{
		AActor* Actor;
	};

	// A component of Class that replicates, on a new actor of the server world that replicates.
	template <typename T>
	T* NewReplicatedComponent(FNetDriverStandIn& Net, const char* Class, const char* Name)
	{
		AActor* Actor = Net.GetServerWorld()->SpawnActor<AActor>();
		// The actor has to replicate as well, because the client's component lives inside the
		// client's copy of the actor.
		Actor->SetReplicates(true);
		T* Component = NewFixture<T>(Class, Actor, Name);
		// A replicating actor does not bring its components along; each needs its own mark.
		Component->SetIsReplicated(true);
		return Component;
	}

	// Owner decides where client calls go: a player controller sends them to its connection, while
	// null leaves the actor without a client and the calls run on the server.
	AFixtureRpcActor* SpawnRpcActor(UWorld* World, AActor* Owner = nullptr)
	{
		AFixtureRpcActor* Actor = static_cast<AFixtureRpcActor*>(World->SpawnActor<AActor>(FindClass("FixtureRpcActor")));
		Actor->SetReplicates(true);
		Actor->SetOwner(Owner);
		return Actor;
	}
}

// The tests find fixture classes by path, so the module must be loaded first. A failed load is a
// fatal failure inside SetUp, after which GoogleTest skips the test body.
class NetDriver : public ::testing::Test
{
protected:
	void SetUp() override { LoadEngineFixtures(); }
};

TEST_F(NetDriver, ReplicatedPropertiesReachClientsAndNotifyWithThePreviousValue)
{
	FNetDriverStandIn Net;
	FNetConnectionStandIn& Client = Net.AddClient();
	AActor* Actor = Net.GetServerWorld()->SpawnActor<AActor>();
	Actor->SetReplicates(true);
	UFixtureReplicatedComponent* Stats = NewFixture<UFixtureReplicatedComponent>("FixtureReplicatedComponent", Actor, "Stats");
	Stats->Score = 5;
	// This tick creates the client's copy of the actor. Stats is not marked yet, so it has no
	// counterpart there although its Score is already 5.
	Net.Tick();
	AActor* ClientActor = Client.GetClientObject(Actor);
	ASSERT_TRUE(ClientActor);
	EXPECT_EQ(ClientActor->GetLocalRole(), ROLE_SimulatedProxy);
	EXPECT_EQ(Client.GetClientObject(Stats), nullptr) << "a component replicates only once marked to";

	Stats->SetIsReplicated(true);
	Stats->Samples[1] = 2.5f;
	Stats->Target = Actor;
	// The reference points into the array's storage, so the slot is filled before anything else is
	// added to Slots.
	FFixtureSlot& Slot = Stats->Slots.AddDefaulted_GetRef();
	Slot.Actor = Actor;
	Slot.Rank = 2;
	// A value other than the default, so that the 0 found on the client shows it was not sent.
	Stats->LocalOnly = 9;
	Net.Tick();
	UFixtureReplicatedComponent* ClientStats = Client.GetClientObject(Stats);
	ASSERT_TRUE(ClientStats);
	EXPECT_EQ(ClientStats->GetOuter(), ClientActor);
	EXPECT_EQ(ClientStats->Score, 5);
	EXPECT_EQ(ClientStats->Samples[1], 2.5f);
	EXPECT_EQ(ClientStats->Target, ClientActor) << "references arrive as the client's own objects";
	ASSERT_EQ(ClientStats->Slots.Num(), 1);
	EXPECT_EQ(ClientStats->Slots[0].Actor, ClientActor) << "inside arrays and structures too";
	EXPECT_EQ(ClientStats->Slots[0].Rank, 2);
	EXPECT_EQ(ClientStats->LocalOnly, 0) << "not replicated";
	// The client's component starts from its defaults and the first values arrive as changes:
	// Score goes from 0 to 5, and the notification records the 0.
	EXPECT_EQ(ClientStats->PreviousScores, TArray<int32>{0});
	EXPECT_EQ(ClientStats->TargetNotifications, 1);
	EXPECT_EQ(Stats->PreviousScores.Num(), 0) << "the server is not notified";

	Stats->Score = 7;
	// The first tick sends 7 over 5, which adds the 5 to PreviousScores. The second finds no
	// difference and sends nothing.
	Net.Tick();
	Net.Tick();
	EXPECT_EQ(ClientStats->PreviousScores, (TArray<int32>{0, 5})) << "one notification per change, with the value before it";
	EXPECT_EQ(ClientStats->TargetNotifications, 1) << "nothing sent, nothing notified, even when notified always";

	// A value the client already holds changes nothing there.
	ClientStats->Score = 9;
	// The client holds 9 before the server's 9 arrives. The two compare equal on arrival, so
	// OnRep_Score does not run and PreviousScores stays at two entries.
	Stats->Score = 9;
	Net.Tick();
	EXPECT_EQ(ClientStats->PreviousScores.Num(), 2);
	EXPECT_EQ(Client.GetNotifications(), (TArray<FName>{"OnRep_Score", "OnRep_Target", "OnRep_Score"}))
		<< "each notification run, in order";
}

// Members marked NotReplicated are each side's own at any depth of a replicated
// value: the client keeps what it holds, and a new element starts from its defaults.
TEST_F(NetDriver, MembersNotReplicatedStayAsEachSideHasThem)
{
	FNetDriverStandIn Net;
	FNetConnectionStandIn& Client = Net.AddClient();
	UFixtureReplicatedComponent* Stats = NewReplicatedComponent<UFixtureReplicatedComponent>(Net, "FixtureReplicatedComponent", "Stats");
	AActor* Actor = Stats->GetOwner();
	// Rank 2 and Mark.Shown 3 are sent. LocalNote 9 and Mark.Seen 4 are not, and they differ from
	// the defaults -1 and 0, so a leak to the client would show.
	FFixtureSlot Slot{Actor, 2, 9, {3, 4}};
	Stats->Slots.Add(Slot);
	Net.Tick();
	UFixtureReplicatedComponent* ClientStats = Client.GetClientObject(Stats);
	ASSERT_TRUE(ClientStats);
	ASSERT_EQ(ClientStats->Slots.Num(), 1);
	EXPECT_EQ(ClientStats->Slots[0].Rank, 2);
	EXPECT_EQ(ClientStats->Slots[0].Mark.Shown, 3);
	EXPECT_EQ(ClientStats->Slots[0].LocalNote, -1) << "a new element starts from its defaults";
	EXPECT_EQ(ClientStats->Slots[0].Mark.Seen, 0) << "inside a member structure too";

	// These differ from both the server's values and the defaults, so either an overwrite or a
	// reset of the element would be noticed.
	ClientStats->Slots[0].LocalNote = 5;
	ClientStats->Slots[0].Mark.Seen = 6;
	Stats->Slots[0].Rank = 7;
	Stats->Slots[0].LocalNote = 10;
	// Growing the array in the same tick as the change to element 0 shows that the existing
	// element is updated in place while the added one is built from defaults.
	Stats->Slots.Add(Slot);
	Net.Tick();
	ASSERT_EQ(ClientStats->Slots.Num(), 2);
	EXPECT_EQ(ClientStats->Slots[0].Rank, 7);
	EXPECT_EQ(ClientStats->Slots[0].LocalNote, 5) << "the client's own";
	EXPECT_EQ(ClientStats->Slots[0].Mark.Seen, 6);
	EXPECT_EQ(ClientStats->Slots[1].Rank, 2);
	EXPECT_EQ(ClientStats->Slots[1].LocalNote, -1);
}

// A structure that holds an array of itself replicates as deep as values may nest,
// and its members that are not sent stay each side's own at every level.
TEST_F(NetDriver, AStructureHoldingAnArrayOfItselfReplicates)
{
	FNetDriverStandIn Net;
	FNetConnectionStandIn& Client = Net.AddClient();
	UFixtureTreeComponent* Tree = NewReplicatedComponent<UFixtureTreeComponent>(Net, "FixtureTreeComponent", "Tree");
	FFixtureReplicatedNode Leaf;
	Leaf.Value = 3;
	Leaf.LocalMark = 8;
	FFixtureReplicatedNode Branch;
	Branch.Value = 2;
	// Add copies the node, so the tree is built from the leaf up: Leaf must be complete before it
	// goes into Branch, and Branch before it goes under Root.
	Branch.Children.Add(Leaf);
	Tree->Root.Value = 1;
	Tree->Root.Children.Add(Branch);
	Net.Tick();
	UFixtureTreeComponent* OnClient = Client.GetClientObject(Tree);
	ASSERT_TRUE(OnClient);
	ASSERT_EQ(OnClient->Root.Children.Num(), 1);
	ASSERT_EQ(OnClient->Root.Children[0].Children.Num(), 1);
	EXPECT_EQ(OnClient->Root.Children[0].Children[0].Value, 3);
	EXPECT_EQ(OnClient->Root.Children[0].Children[0].LocalMark, 0) << "not sent, at any depth";

	// Set on the client's copy just before a change to the same node's Value, so the update has to
	// pass through this node without touching the mark.
	OnClient->Root.Children[0].Children[0].LocalMark = 5;
	Tree->Root.Children[0].Children[0].Value = 4;
	Net.Tick();
	EXPECT_EQ(OnClient->Root.Children[0].Children[0].Value, 4);
	EXPECT_EQ(OnClient->Root.Children[0].Children[0].LocalMark, 5) << "the client's own";

	// No deeper than values may nest: a tree deeper is refused, and the client keeps what it had.
	for (const int32 Levels : {64, 65})
	{
		// Root starts as a single node and the loop wraps it Levels - 1 times: 64 gives 63 wraps
		// and a chain of 64 nodes, the deepest one accepted.
		FFixtureReplicatedNode Root;
		for (int32 Level = 1; Level < Levels; ++Level)
		{
			FFixtureReplicatedNode Parent;
			// The wrappers carry the chain's length, so the client's Root.Value tells which tree
			// it holds. The pass with 64 must come first: the client takes that tree, then still
			// shows 64 once the one with 65 nodes is refused.
			Parent.Value = Levels;
			Parent.Children.Add(std::move(Root));
			// Root was moved from on the line above and gets a new value here before it is read
			// again.
			Root = std::move(Parent);
		}
		Tree->Root = std::move(Root);
		Net.Tick();
		EXPECT_EQ(OnClient->Root.Value, 64) << "nodes " << Levels;
	}
}

TEST_F(NetDriver, RemoteCallsRunWhereTheirFlagsSendThem)
{
	FNetDriverStandIn Net;
	FNetConnectionStandIn& Owner = Net.AddClient();
	FNetConnectionStandIn& Other = Net.AddClient();
	AFixtureRpcActor* Actor = SpawnRpcActor(Net.GetServerWorld(), Owner.GetPlayerController());
	Net.Tick();
	AFixtureRpcActor* OnOwner = Owner.GetClientObject(Actor);
	AFixtureRpcActor* OnOther = Other.GetClientObject(Actor);
	// Both copies are used through plain pointers below, so the test stops here if either client
	// did not receive the actor.
	ASSERT_TRUE(OnOwner && OnOther);
	EXPECT_TRUE(Owner.GetClientObject(Owner.GetPlayerController())) << "a client receives its own controller";
	EXPECT_EQ(Other.GetClientObject(Owner.GetPlayerController()), nullptr) << "and no other";

	// Server calls: from the owning client only, and only once the network carries them.
	CallFunction(OnOwner, "Server_SetValue", FIntParms{4});
	// The two clients send different numbers in the same tick, so a final Value of 4 shows which
	// call got through: 8 would mean the call of the client that does not own the actor had run.
	CallFunction(OnOther, "Server_SetValue", FIntParms{8});
	EXPECT_EQ(Actor->Value, 0);
	Net.Tick();
	EXPECT_EQ(Actor->Value, 4);
	EXPECT_EQ(OnOwner->Value, 0) << "a server call does not run on the client";
	EXPECT_EQ(Owner.GetCallsRunOnServer(), TArray<FName>{"Server_SetValue"});
	// The list names calls that ran, so a call dropped for lack of ownership leaves no trace in
	// it.
	EXPECT_TRUE(Other.GetCallsRunOnServer().IsEmpty());

	// Client calls: to the owning client only.
	CallFunction(Actor, "Client_Report", FIntParms{6});
	// The call is queued for the owner and does not run on the server's copy, which keeps its 0.
	EXPECT_EQ(Actor->LastReport, 0);
	Net.Tick();
	EXPECT_EQ(OnOwner->LastReport, 6);
	EXPECT_EQ(OnOther->LastReport, 0);

	// Multicast: on the server now, on every client with the network, references as their own.
	CallFunction(Actor, "Multicast_Ping", FActorParms{Actor});
	EXPECT_EQ(Actor->Pings, 1);
	Net.Tick();
	EXPECT_EQ(OnOwner->Pings, 1);
	EXPECT_EQ(OnOther->Pings, 1);
	EXPECT_EQ(OnOther->LastPingFrom, OnOther);
	// Calls are listed in the order the server made them; the client that does not own the actor
	// is missing just the client call.
	EXPECT_EQ(Owner.GetReceivedCalls(), (TArray<FName>{"Client_Report", "Multicast_Ping"}));
	EXPECT_EQ(Other.GetReceivedCalls(), TArray<FName>{"Multicast_Ping"});

	// An actor that no client owns runs its client calls on the server.
	AFixtureRpcActor* Unowned = SpawnRpcActor(Net.GetServerWorld());
	CallFunction(Unowned, "Client_Report", FIntParms{5});
	// There is no tick before this check: without a connection to send to, the call runs inside
	// CallFunction.
	EXPECT_EQ(Unowned->LastReport, 5);
}

TEST_F(NetDriver, ACallRefusedByItsValidationNeverRunsAndIsReported)
{
	FNetDriverStandIn Net;
	FNetConnectionStandIn& Client = Net.AddClient();
	AFixtureRpcActor* Actor = SpawnRpcActor(Net.GetServerWorld(), Client.GetPlayerController());
	// A number that neither call below sends, so an unchanged 4 can be told from a call that ran.
	Actor->Value = 4;
	Net.Tick();
	AFixtureRpcActor* OnClient = Client.GetClientObject(Actor);
	ASSERT_TRUE(OnClient);

	// -1 fails the validation function, so the body is skipped. The rejection is recorded under
	// the validation function's name, not the name of the call.
	CallFunction(OnClient, "Server_SetChecked", FIntParms{-1});
	Net.Tick();
	EXPECT_EQ(Actor->Value, 4);
	EXPECT_EQ(Client.GetRejectedCalls(), TArray<FName>{FName("Server_SetChecked_Validate")});
	EXPECT_TRUE(Client.GetCallsRunOnServer().IsEmpty());

	// A refusal does not shut the client out: its next valid call runs, and the list of rejections
	// stays at one.
	CallFunction(OnClient, "Server_SetChecked", FIntParms{2});
	Net.Tick();
	EXPECT_EQ(Actor->Value, 2);
	EXPECT_EQ(Client.GetRejectedCalls().Num(), 1);
	EXPECT_EQ(Client.GetCallsRunOnServer(), TArray<FName>{"Server_SetChecked"});
}

TEST_F(NetDriver, OnlyReliableCallsCrossALossyLink)
{
	FNetDriverStandIn Net;
	FNetConnectionStandIn& Client = Net.AddClient();
	AFixtureRpcActor* Actor = SpawnRpcActor(Net.GetServerWorld(), Client.GetPlayerController());
	Net.Tick();
	// Switched on after the tick that gives the client its copy of the actor, which both calls
	// need as their target.
	Client.SetLosesUnreliableCalls(true);
	// The unreliable hint goes first, so the test also shows that a lost call does not hold back
	// the reliable one behind it.
	CallFunction(Actor, "Client_Hint", FIntParms{3});
	CallFunction(Actor, "Client_Report", FIntParms{7});
	Net.Tick();
	AFixtureRpcActor* OnClient = Client.GetClientObject(Actor);
	EXPECT_EQ(OnClient->LastHint, 0);
	EXPECT_EQ(OnClient->LastReport, 7);

	// Repeating the same call over a link without loss shows that loss alone kept the first one
	// away, not the function or its routing.
	Client.SetLosesUnreliableCalls(false);
	CallFunction(Actor, "Client_Hint", FIntParms{3});
	Net.Tick();
	EXPECT_EQ(OnClient->LastHint, 3);
}

TEST_F(NetDriver, ComponentCallsTravelAsTheirOwnersDo)
{
	FNetDriverStandIn Net;
	FNetConnectionStandIn& Client = Net.AddClient();
	AActor* Actor = Net.GetServerWorld()->SpawnActor<AActor>();
	Actor->SetReplicates(true);
	// The component has no owner setting of its own: its server calls are accepted because its
	// actor belongs to this client's controller.
	Actor->SetOwner(Client.GetPlayerController());
	UFixtureReplicatedComponent* Stats = NewFixture<UFixtureReplicatedComponent>("FixtureReplicatedComponent", Actor, "Stats");
	Stats->SetIsReplicated(true);
	Net.Tick();
	UFixtureReplicatedComponent* ClientStats = Client.GetClientObject(Stats);
	ASSERT_TRUE(ClientStats);
	CallFunction(ClientStats, "Server_AddScore", FIntParms{3});
	Net.Tick();
	EXPECT_EQ(Stats->Score, 3);
	// The trip takes two steps: the tick before carried the call to the server and raised Score
	// there, and this one makes sure the new Score has come back before the client is checked.
	Net.Tick();
	EXPECT_EQ(ClientStats->Score, 3);
}

// A number that no entry of its enumeration has is not what a peer meant to send:
// the receiver refuses it, in replicated values (inside arrays too) and in the
// parameters of remote calls both ways, and keeps what it had.
TEST_F(NetDriver, EnumerationValuesOfNoEntryAreRefused)
{
	// The member has the enumeration's type, but a cast can still put a number without an entry
	// into it, which is what the refused calls below send.
	struct FStanceParms
	{
		EFixtureStance NewStance;
	};
	FNetDriverStandIn Net;
	FNetConnectionStandIn& Client = Net.AddClient();
	AActor* Actor = Net.GetServerWorld()->SpawnActor<AActor>();
	Actor->SetReplicates(true);
	Actor->SetOwner(Client.GetPlayerController());
	UFixtureStanceComponent* Stance = NewFixture<UFixtureStanceComponent>("FixtureStanceComponent", Actor, "Stance");
	Stance->SetIsReplicated(true);
	Stance->Stance = EFixtureStance::Crouching;
	Stance->History = {EFixtureStance::Standing};
	Net.Tick();
	UFixtureStanceComponent* OnClient = Client.GetClientObject(Stance);
	ASSERT_TRUE(OnClient);
	EXPECT_EQ(OnClient->Stance, EFixtureStance::Crouching);

	Stance->Stance = EFixtureStance(7);
	// One bad element refuses the whole array: the client keeps its single Standing instead of
	// taking the good element and dropping the 9.
	Stance->History.Add(EFixtureStance(9));
	Net.Tick();
	EXPECT_EQ(OnClient->Stance, EFixtureStance::Crouching);
	EXPECT_EQ(OnClient->History, TArray<EFixtureStance>{EFixtureStance::Standing});
	// The server's own values were never corrected by the refusal, so they must be set to real
	// entries before the client follows again.
	Stance->Stance = EFixtureStance::Prone;
	Stance->History = {EFixtureStance::Prone, EFixtureStance::Crouching};
	Net.Tick();
	EXPECT_EQ(OnClient->Stance, EFixtureStance::Prone) << "values of entries pass again";
	EXPECT_EQ(OnClient->History, (TArray<EFixtureStance>{EFixtureStance::Prone, EFixtureStance::Crouching}));

	// The server checks the parameter before running the call: 5 has no entry, so it stays Prone
	// until the valid call below sets Standing.
	CallFunction(OnClient, "Server_SetStance", FStanceParms{EFixtureStance(5)});
	Net.Tick();
	EXPECT_EQ(Stance->Stance, EFixtureStance::Prone);
	CallFunction(OnClient, "Server_SetStance", FStanceParms{EFixtureStance::Standing});
	Net.Tick();
	EXPECT_EQ(Stance->Stance, EFixtureStance::Standing);

	CallFunction(Stance, "Client_SetStance", FStanceParms{EFixtureStance(6)});
	Net.Tick();
	// Standing arrived by replication, after the valid server call changed the server's value. The
	// refused 6 did not replace it.
	EXPECT_EQ(OnClient->Stance, EFixtureStance::Standing);
	// A refused call is left out of the received list, so the name appears only after the valid
	// call that follows.
	EXPECT_FALSE(Client.GetReceivedCalls().Contains("Client_SetStance"));
	CallFunction(Stance, "Client_SetStance", FStanceParms{EFixtureStance::Crouching});
	Net.Tick();
	EXPECT_TRUE(Client.GetReceivedCalls().Contains("Client_SetStance"));
}

// A fixed array replicates element by element: a change to one element, or to
// one element of a fixed array inside it, reaches the client with its references
// remapped and its unsent members kept; a value refused there is named with its indices.
TEST_F(NetDriver, AFixedArrayOfStructuresReplicatesElementByElement)
{
	FNetDriverStandIn Net;
	FNetConnectionStandIn& Client = Net.AddClient();
	UFixtureStanceComponent* Stance = NewReplicatedComponent<UFixtureStanceComponent>(Net, "FixtureStanceComponent", "Stance");
	// Element 1 rather than 0, so a change sent to the wrong index would show. Writes through this
	// reference are changes on the server's side.
	FFixtureStanceTaken& Taken = Stance->Taken[1];
	Taken.By = Stance->GetOwner();
	Taken.Before = {EFixtureStance::Crouching};
	Net.Tick();
	UFixtureStanceComponent* OnClient = Client.GetClientObject(Stance);
	ASSERT_TRUE(OnClient);
	// The reference stays good over the later ticks because a fixed array is stored inside the
	// component and does not move when values arrive.
	const FFixtureStanceTaken& TakenOnClient = OnClient->Taken[1];
	EXPECT_EQ(TakenOnClient.By, Client.GetClientObject(Stance->GetOwner()));
	EXPECT_EQ(TakenOnClient.Before, TArray<EFixtureStance>{EFixtureStance::Crouching});

	Taken.Last[1] = EFixtureStance::Prone;
	Net.Tick();
	EXPECT_EQ(TakenOnClient.Last[1], EFixtureStance::Prone);
	// Written through OnClient because TakenOnClient is const; both name the same element.
	OnClient->Taken[1].Seen = 5;
	Taken.Before.Add(EFixtureStance::Prone);
	Net.Tick();
	EXPECT_EQ(TakenOnClient.Before, (TArray<EFixtureStance>{EFixtureStance::Crouching, EFixtureStance::Prone}));
	EXPECT_EQ(TakenOnClient.Seen, 5) << "the client's own";

	Taken.Last[0] = EFixtureStance(9);
	// Capturing starts just before the tick that refuses the value and ends right after it, so Log
	// holds the output of that tick.
	testing::internal::CaptureStderr();
	Net.Tick();
	const std::string Log = testing::internal::GetCapturedStderr();
	// Last[0] was not set before, so the value kept is its default, Standing, while the other
	// index already holds Prone.
	EXPECT_EQ(TakenOnClient.Last[0], EFixtureStance::Standing);
	EXPECT_NE(
		Log.find(".Stance.Taken[1].Last[0] holds 9, which is no entry of EFixtureStance; the client keeps its value"), std::string::npos)
		<< Log;
}

// Cosmetic functions do not run on a dedicated server; authority-only ones run
// only where the actor has authority; outside a network everything runs.
TEST_F(NetDriver, CosmeticAndAuthorityOnlyFunctionsRunWhereTheyMayRun)
{
	for (const ENetMode ServerMode : {NM_DedicatedServer, NM_ListenServer})
	{
		FNetDriverStandIn Net(ServerMode);
		FNetConnectionStandIn& Client = Net.AddClient();
		AFixtureRpcActor* Actor = SpawnRpcActor(Net.GetServerWorld());
		Net.Tick();
		AFixtureRpcActor* OnClient = Client.GetClientObject(Actor);
		// Sounds is static, shared by both copies and by both passes of the loop, so each check
		// measures growth from a count taken just before the call.
		int32 SoundsBefore = AFixtureRpcActor::Sounds;
		CallFunction(Actor, "PlaySound");
		// A listen server also has a local player to hear the sound, so it plays there; a
		// dedicated server skips it.
		EXPECT_EQ(AFixtureRpcActor::Sounds - SoundsBefore, ServerMode == NM_ListenServer ? 1 : 0)
			<< "a static cosmetic call, server mode " << int(ServerMode);
		SoundsBefore = AFixtureRpcActor::Sounds;
		CallFunction(OnClient, "PlaySound");
		EXPECT_EQ(AFixtureRpcActor::Sounds - SoundsBefore, 1) << "a static cosmetic call on a client";
		// The same two calls go to both copies. The effect is skipped just on the dedicated
		// server, and the reset runs on the server's copy alone, since the client's copy has no
		// authority.
		for (AFixtureRpcActor* Copy : {Actor, OnClient})
		{
			CallFunction(Copy, "ShowEffect");
			CallFunction(Copy, "ResetValue");
		}
		EXPECT_EQ(Actor->Effects, ServerMode == NM_ListenServer ? 1 : 0) << "server mode " << int(ServerMode);
		EXPECT_EQ(OnClient->Effects, 1);
		EXPECT_EQ(Actor->Resets, 1);
		EXPECT_EQ(OnClient->Resets, 0);
	}

	// This world belongs to no network driver, so the server call runs at once on the actor itself
	// and no tick is needed.
	UWorld* Standalone = NewObject<UWorld>();
	AFixtureRpcActor* Alone = SpawnRpcActor(Standalone);
	CallFunction(Alone, "ShowEffect");
	CallFunction(Alone, "Server_SetValue", FIntParms{2});
	EXPECT_EQ(Alone->Effects, 1);
	EXPECT_EQ(Alone->Value, 2);
}

TEST_F(NetDriver, APlainObjectRunsItsServerCallsItself)
{
	UFixtureNetObject* Object = NewFixture<UFixtureNetObject>("FixtureNetObject");
	// The object is neither an actor nor part of one, so there is no connection to send the call
	// over and it runs inside CallFunction.
	CallFunction(Object, "Server_Touch");
	EXPECT_EQ(Object->TouchCount, 1);
}
