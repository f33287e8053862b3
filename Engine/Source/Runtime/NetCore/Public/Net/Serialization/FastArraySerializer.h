#pragma once

#include "CoreMinimal.h"
#include "UObject/CoreNet.h"
#include "FastArraySerializer.generated.h"

// One element of a fast array. Its replication bookkeeping describes where the
// element stands in the array that replicates it, so a copy, which stands nowhere
// yet, starts without any: copying gives the target INDEX_NONE in all three.
USTRUCT()
struct NETCORE_API FFastArraySerializerItem
{
	GENERATED_BODY()

	FFastArraySerializerItem() : ReplicationID(INDEX_NONE), ReplicationKey(INDEX_NONE), MostRecentArrayReplicationKey(INDEX_NONE) {}
	FFastArraySerializerItem(const FFastArraySerializerItem&) : FFastArraySerializerItem() {}
	FFastArraySerializerItem& operator=(const FFastArraySerializerItem& Other)
	{
		// Assigning an item to itself keeps its place in its array.
		if (&Other != this)
		{
			ReplicationID = INDEX_NONE;
			ReplicationKey = INDEX_NONE;
			MostRecentArrayReplicationKey = INDEX_NONE;
		}
		return *this;
	}

	// Which element of its array this is, for the array's whole life.
	UPROPERTY(NotReplicated)
	int32 ReplicationID;

	// Changes whenever the element does, so that the array sends it again.
	UPROPERTY(NotReplicated)
	int32 ReplicationKey;

	// The array's own key when this element was last sent.
	UPROPERTY(NotReplicated)
	int32 MostRecentArrayReplicationKey;
};

// Base of a structure that replicates an array of FFastArraySerializerItem
// elements. It holds the bookkeeping of a sender that sends only the elements
// that changed (where each element is, what was sent), but none is built here:
// the network stand-in sends the structure member by member, as any other. The
// structure declares which member is its array with UE_NET_DECLARE_FASTARRAY.
// Copying copies this state member by member.
USTRUCT()
struct NETCORE_API FFastArraySerializer
{
	GENERATED_BODY()

	FFastArraySerializer() = default;

	// Index in the item array of each replication id.
	TMap<int32, int32> ItemMap;
	// The replication id that the next new element gets.
	int32 IDCounter = 0;
	// Changes whenever the array does.
	int32 ArrayReplicationKey = 0;
	// Per replication id, the network ids of the objects that the element refers
	// to and that the receiving side has not resolved yet.
	TMap<int32, TArray<int32>> GuidReferencesMap;
	// The element count when the array was last sent; INDEX_NONE before that.
	int32 CachedNumItems = INDEX_NONE;
	int32 CachedNumItemsToConsiderForWriting = INDEX_NONE;
};

// Inside the body of a structure derived from FFastArraySerializer: declares
// ItemArray (a TArray of items) as its replicated array, and the hook that makes
// its replication fragment, exported with Api. UE_NET_IMPLEMENT_FASTARRAY defines
// the hook in one source file of the module.
#define UE_NET_DECLARE_FASTARRAY(FastArrayType, ItemArray, Api) \
	Api static UE::Net::CreateAndRegisterReplicationFragmentFunction GetFastArrayCreateReplicationFragmentFunction()

// Fast arrays replicate through the network stand-in like any other structure,
// member by member, so no fragment is made for them: the hook gives none.
#define UE_NET_IMPLEMENT_FASTARRAY(FastArrayType) \
	static_assert(std::is_base_of_v<FFastArraySerializer, FastArrayType>, #FastArrayType " is not a fast array"); \
	UE::Net::CreateAndRegisterReplicationFragmentFunction FastArrayType::GetFastArrayCreateReplicationFragmentFunction() \
	{ \
		return nullptr; \
	}
