#include "UObject/Interface.h"

void* UObject::GetInterfaceAddress(UClass* InterfaceClass)
{
	if (!InterfaceClass || !InterfaceClass->HasAnyClassFlags(CLASS_Interface) || InterfaceClass == UInterface::StaticClass())
		return nullptr;
	// An interface that extends another shares its native part's address, so
	// the table entry of the interface itself is preferred to one that extends it.
	const FImplementedInterface* Found = nullptr;
	for (const UClass* Class = GetClass(); Class && !Found; Class = Class->GetSuperClass())
	{
		for (const FImplementedInterface& Implemented : Class->Interfaces)
		{
			if (Implemented.Class == InterfaceClass) Found = &Implemented;
		}
	}
	for (const UClass* Class = GetClass(); Class && !Found; Class = Class->GetSuperClass())
	{
		for (const FImplementedInterface& Implemented : Class->Interfaces)
		{
			if (!Found && Implemented.Class->IsChildOf(InterfaceClass)) Found = &Implemented;
		}
	}
	// A script class implements interfaces without a native part.
	if (!Found || Found->bImplementedByK2) return nullptr;
	return reinterpret_cast<uint8*>(this) + Found->PointerOffset;
}
