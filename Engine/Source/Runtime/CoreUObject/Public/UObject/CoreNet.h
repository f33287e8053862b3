#pragma once

#include "UObject/UnrealType.h"

// Replication as classes declare it: each class lists its replicated properties
// in GetLifetimeReplicatedProps, by name, with the condition under which a
// connection receives them and when clients hear of a change. Indices come from
// the class's replication records (UClass::ClassReps), which the generated
// ValidateGeneratedRepEnums of each class checks against what HeaderTool counted.

// Which connections receive a replicated property.
enum ELifetimeCondition : uint8
{
	COND_None = 0, // every connection that receives the object
	COND_InitialOnly = 1, // only with the object's first update
	COND_OwnerOnly = 2, // only the connection that owns the object
	COND_SkipOwner = 3, // every connection but the owner
	COND_SimulatedOnly = 4, // connections that simulate the object
	COND_AutonomousOnly = 5, // the connection that controls the object
	COND_Never = 15,
};

// When a client's notification function runs for a received value.
enum ELifetimeRepNotifyCondition : uint8
{
	REPNOTIFY_OnChanged = 0, // only when the value differs from the client's
	REPNOTIFY_Always = 1, // on every received update
};

namespace UE::Net
{
	class FReplicationFragment;
	class FFragmentRegistrationContext;
	struct FReplicationStateDescriptor;

	// Makes the replication fragment of a value that replicates itself (a fast array).
	using CreateAndRegisterReplicationFragmentFunction = FReplicationFragment* (*)(UObject* Owner,
		const FReplicationStateDescriptor* Descriptor, FFragmentRegistrationContext& Context);
}

// The id of an object that does not take part in push-model replication.
constexpr uint64 INDEX_NONE_NET_PUSH_ID = ~uint64(0);

struct FDoRepLifetimeParams
{
	ELifetimeCondition Condition = COND_None;
	ELifetimeRepNotifyCondition RepNotifyCondition = REPNOTIFY_OnChanged;
	// Sent only once marked dirty; the network stand-in sends such properties like any other.
	bool bIsPushBased = false;
	UE::Net::CreateAndRegisterReplicationFragmentFunction CreateAndRegisterReplicationFragmentFunction = nullptr;
};

// One entry of a class's replication list: one replicated value, by its index
// in the class's replication records.
struct FLifetimeProperty
{
	FLifetimeProperty() = default;
	FLifetimeProperty(uint16 InRepIndex, const FDoRepLifetimeParams& Params)
		: RepIndex(InRepIndex), Condition(Params.Condition), RepNotifyCondition(Params.RepNotifyCondition),
		  bIsPushBased(Params.bIsPushBased),
		  CreateAndRegisterReplicationFragmentFunction(Params.CreateAndRegisterReplicationFragmentFunction)
	{
	}

	uint16 RepIndex = 0;
	ELifetimeCondition Condition = COND_None;
	ELifetimeRepNotifyCondition RepNotifyCondition = REPNOTIFY_OnChanged;
	bool bIsPushBased = false;
	UE::Net::CreateAndRegisterReplicationFragmentFunction CreateAndRegisterReplicationFragmentFunction = nullptr;
};

// The property PropName that PropClass declares, found for CallingClass (PropClass
// or a class derived from it); stops the program when there is none.
COREUOBJECT_API FProperty* GetReplicatedProperty(const UClass* CallingClass, const UClass* PropClass, FName PropName);

// Adds one entry per element of Property to the list; stops the program when the
// property is not marked to replicate.
COREUOBJECT_API void RegisterReplicatedLifetimeProperty(
	const FProperty* Property, TArray<FLifetimeProperty>& OutLifetimeProps, const FDoRepLifetimeParams& Params);

// The lifetime list of Object's class, as its GetLifetimeReplicatedProps gives it.
COREUOBJECT_API TArray<FLifetimeProperty> GetLifetimeReplicatedPropsOf(const UObject* Object);

// Whether the replication record at Index is element ArrayIndex of the property named Name;
// what the generated ValidateGeneratedRepEnums asks of each replicated property.
inline bool IsRepRecordOf(const TArray<FRepRecord>& ClassReps, int32 Index, FName Name, int32 ArrayIndex = 0)
{
	return ClassReps.IsValidIndex(Index) && ClassReps[Index].Property->GetFName() == Name && ClassReps[Index].Index == ArrayIndex;
}

// The name of a member, checked by the compiler to exist (bit fields included).
#define GET_MEMBER_NAME_CHECKED(ClassName, MemberName) \
	((void)sizeof(decltype(static_cast<ClassName*>(nullptr)->MemberName)), FName(TEXT(#MemberName)))

// Registration of replicated properties, inside GetLifetimeReplicatedProps of
// the class or of a class derived from it.
#define DOREPLIFETIME_WITH_PARAMS(Class, Property, Params) \
	RegisterReplicatedLifetimeProperty( \
		GetReplicatedProperty(StaticClass(), Class::StaticClass(), GET_MEMBER_NAME_CHECKED(Class, Property)), OutLifetimeProps, Params)
#define DOREPLIFETIME(Class, Property) DOREPLIFETIME_WITH_PARAMS(Class, Property, FDoRepLifetimeParams())
#define DOREPLIFETIME_CONDITION(Class, Property, InCondition) \
	DOREPLIFETIME_WITH_PARAMS(Class, Property, FDoRepLifetimeParams{.Condition = InCondition})

// A remote call whose _Validate function refused its arguments: the generated
// native entry reports it here and does not run the call's body. The network
// stand-in reads the reason back to reject the call.
COREUOBJECT_API void RPC_ValidateFailed(const TCHAR* Reason);
COREUOBJECT_API const TCHAR* RPC_GetLastFailedReason();
COREUOBJECT_API void RPC_ResetLastFailedReason();
