/*
 * Defines the empty constructors, the slot hash and the two reference lookups, which return false
 * for every reference.
 */
#include "KilnDataReferenceFunctionLibrary.h"
#include "KilnDataWeakPtr.h"
#include "KilnDefinitionDataContainer.h"
#include "KilnDefinitionDataFilledSlot.h"
#include "KilnDefinitionDataSlot.h"

FKilnDataWeakPtr::FKilnDataWeakPtr() {}

FKilnDefinitionDataSlot::FKilnDefinitionDataSlot() {}

uint32 GetTypeHash(const FKilnDefinitionDataSlot& Slot)
{
	// Equal slots must hash alike, which a constant meets. The price is that lookups compare slots
	// one after another, as they all collide.
	return 0;
}

FKilnDefinitionDataFilledSlot::FKilnDefinitionDataFilledSlot() {}

FKilnDefinitionDataContainer::FKilnDefinitionDataContainer() {}

UKilnDataReferenceFunctionLibrary::UKilnDataReferenceFunctionLibrary() {}

bool UKilnDataReferenceFunctionLibrary::IsValid(const FKilnDataWeakPtr& DataReference)
{
	return false;
}

bool UKilnDataReferenceFunctionLibrary::TryGetData(const FKilnDataWeakPtr& DataReference, FKilnDefinitionDataBase& OutData)
{
	// OutData keeps whatever the caller passed in.
	return false;
}
