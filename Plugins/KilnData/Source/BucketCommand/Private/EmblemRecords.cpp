/*
 * Gives the emblem records their starting state: empty containers, an empty id and a zero value.
 */
#include "EmblemTunableData.h"

FEmblemTunableData::FEmblemTunableData()
{
	EmblemValues = TArray<FEmblemTunableItem>();
	EmblemThresholds = TMap<FString, FEmblemThreshold>();
}

FEmblemTunableItem::FEmblemTunableItem()
{
	Id = TEXT("");
	Value = 0.0;
}

FEmblemThreshold::FEmblemThreshold()
{
	Thresholds = TArray<int32>();
}
