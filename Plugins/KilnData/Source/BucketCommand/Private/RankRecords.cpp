/*
 * Gives the rank records their starting state: empty lists, zero numbers and cleared flags. The
 * top record builds its three parts through their own constructors, so their defaults are set in
 * one place each.
 */
#include "RankDefinitionData.h"

FRankDefinitionData::FRankDefinitionData()
{
	RankThreshold = FRankThresholdsData();
	RankGroupDefinition = FRankGroups();
	GlobalData = FRankGlobalData();
}

FRankThresholdsData::FRankThresholdsData()
{
	PipsRequired = TArray<int32>();
	ResetStartingPips = TArray<int32>();
	ResetStartingPips_IsSet = false;
}

FRankGroups::FRankGroups()
{
	KillerRankGroup = TArray<FRankGroupData>();
	SurvivorRankGroup = TArray<FRankGroupData>();
}

FRankGroupData::FRankGroupData()
{
	EmblemThreshold = TArray<double>();
	RankThreshold = 0;
}

FRankGlobalData::FRankGlobalData()
{
	NoPipLossRankThreshold = 0;
	NoRankLossThreshold = 0;
	BaseTrialPips = 0;
	MaxPips = 0;
	NoPositivePipGameTypes = TArray<FString>();
	// False marks the optional list as not given, which an empty array alone could not show.
	NoPositivePipGameTypes_IsSet = false;
	RankResetDates = TArray<FRankResetDateData>();
}

FRankResetDateData::FRankResetDateData()
{
	StartYear = 0;
	StartMonth = 0;
	ResetDay = 0;
	ResetHour = 0;
}
