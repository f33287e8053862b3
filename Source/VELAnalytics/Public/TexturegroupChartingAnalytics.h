/*
 * Event record for one texture group on one map. Eight integers give an average and a maximum for
 * quantity and for memory, once for streaming and once for non-streaming textures.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "TexturegroupChartingAnalytics.generated.h"

// Records one texture group on a map.
USTRUCT(BlueprintType)
struct FTexturegroupChartingAnalytics : public FUniquelyIdentifiedAnalytic
{
	// These lower-case names are the registered property names, so respelling a field changes what
	// reflection-based readers see.
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TexturegroupChartingAnalytics")
	FString texturegroup_name;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TexturegroupChartingAnalytics")
	FString texturegroups_guid;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TexturegroupChartingAnalytics")
	FString map_name;

	// The averages are integers too, so a mean such as 2.5 cannot be kept exactly.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TexturegroupChartingAnalytics")
	int32 avg_qty_streaming;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TexturegroupChartingAnalytics")
	int32 max_qty_streaming;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TexturegroupChartingAnalytics")
	int32 avg_memory_streaming;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TexturegroupChartingAnalytics")
	int32 max_memory_streaming;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TexturegroupChartingAnalytics")
	int32 avg_qty_non_streaming;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TexturegroupChartingAnalytics")
	int32 max_qty_non_streaming;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TexturegroupChartingAnalytics")
	int32 avg_memory_non_streaming;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "TexturegroupChartingAnalytics")
	int32 max_memory_non_streaming;
};
