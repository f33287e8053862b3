/*
 * Defines the purchasable operation row's constructor, which starts Id as None.
 */
#include "PurchasableOperationData.h"

FPurchasableOperationData::FPurchasableOperationData() : Id(NAME_None) {}
