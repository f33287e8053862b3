#include "UObject/CoreNet.h"
#include "UObject/UObjectGlobals.h"

DEFINE_LOG_CATEGORY_STATIC(LogNet, Log, All)

namespace
{
	// "BoolProperty /Script/Package.Class:Name", as the engine names a property in its messages.
	FString FullNameOf(const FProperty* Property)
	{
		const UStruct* Owner = Property->GetOwnerStruct();
		return FString::Printf(
			"%s %s:%s", Property->GetClass()->Name, Owner ? *Owner->GetPathName() : "None", Property->GetFName().GetChars());
	}

	thread_local FString LastFailedReason;
}

FProperty* GetReplicatedProperty(const UClass* CallingClass, const UClass* PropClass, FName PropName)
{
	if (!CallingClass->IsChildOf(PropClass))
	{
		UE_LOG(LogNet, Fatal, "Attempt to replicate property '%s.%s' from class '%s', which does not derive from '%s'",
			*PropClass->GetName(), PropName.GetChars(), *CallingClass->GetName(), *PropClass->GetName());
	}
	for (TFieldIterator<FProperty> It(PropClass, false); It; ++It)
	{
		if (It->GetFName() == PropName) return *It;
	}
	UE_LOG(LogNet, Fatal, "Attempt to replicate property '%s.%s' that was not found in class '%s'", *PropClass->GetName(),
		PropName.GetChars(), *PropClass->GetName());
	return nullptr;
}

void RegisterReplicatedLifetimeProperty(
	const FProperty* Property, TArray<FLifetimeProperty>& OutLifetimeProps, const FDoRepLifetimeParams& Params)
{
	if (!Property->HasAnyPropertyFlags(CPF_Net))
	{
		UE_LOG(LogNet, Fatal,
			"Attempt to replicate property '%s' that was not tagged to replicate! Please use 'Replicated' or 'ReplicatedUsing' keyword in "
			"the UPROPERTY() declaration.",
			*FullNameOf(Property));
	}
	for (int32 Index = 0; Index < Property->ArrayDim; ++Index)
	{
		const uint16 RepIndex = uint16(Property->RepIndex + Index);
		// A value registered twice keeps its first entry.
		if (!OutLifetimeProps.FindByPredicate([RepIndex](const FLifetimeProperty& Entry) { return Entry.RepIndex == RepIndex; }))
		{
			OutLifetimeProps.Add(FLifetimeProperty(RepIndex, Params));
		}
	}
}

TArray<FLifetimeProperty> GetLifetimeReplicatedPropsOf(const UObject* Object)
{
	TArray<FLifetimeProperty> Props;
	Object->GetLifetimeReplicatedProps(Props);
	return Props;
}

void RPC_ValidateFailed(const TCHAR* Reason)
{
	LastFailedReason = Reason;
	UE_LOG(LogNet, Warning, "Remote call rejected: %s returned false", Reason);
}

const TCHAR* RPC_GetLastFailedReason()
{
	return LastFailedReason.IsEmpty() ? nullptr : *LastFailedReason;
}

void RPC_ResetLastFailedReason()
{
	LastFailedReason.Empty();
}

void UClass::SetUpRuntimeReplicationData()
{
	if (HasAnyClassFlags(CLASS_ReplicationDataIsSetUp)) return;
	UClass* SuperClass = GetSuperClass();
	// A constructed super was linked before its subclasses, its records with it.
	if (SuperClass && !SuperClass->HasAnyClassFlags(CLASS_Constructed)) SuperClass->SetUpRuntimeReplicationData();
	int32 NumOwned = 0;
	for (TFieldIterator<FProperty> It(this, false); It; ++It)
	{
		if (It->HasAnyPropertyFlags(CPF_Net)) NumOwned += It->ArrayDim;
	}
	ClassReps.Empty();
	FirstOwnedClassRep = 0;
	// Nothing to record where neither the class nor its supers replicate.
	if (NumOwned == 0 && (!SuperClass || SuperClass->ClassReps.IsEmpty())) return;
	// The super's records first, in one allocation with the class's own.
	if (SuperClass)
	{
		ClassReps.Reserve(SuperClass->ClassReps.Num() + NumOwned);
		for (const FRepRecord& Record : SuperClass->ClassReps) ClassReps.Add(Record);
	}
	FirstOwnedClassRep = ClassReps.Num();
	// The class's own replicated values follow its super's, in declaration order,
	// one record per element of a fixed array.
	for (TFieldIterator<FProperty> It(this, false); It; ++It)
	{
		if (!It->HasAnyPropertyFlags(CPF_Net)) continue;
		It->RepIndex = uint16(ClassReps.Num());
		for (int32 Index = 0; Index < It->ArrayDim; ++Index) ClassReps.Add(FRepRecord{*It, Index});
	}
	// Only classes that replicate carry the flag; the others have nothing to set up.
	if (!ClassReps.IsEmpty()) ClassFlags |= CLASS_ReplicationDataIsSetUp;
}

void UClass::ValidateRuntimeReplicationData()
{
	if (const UObject* Default = GetDefaultObject(false)) Default->ValidateGeneratedRepEnums(ClassReps);
}
