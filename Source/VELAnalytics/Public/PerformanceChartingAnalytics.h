/*
 * Carries the finished performance figures of one run as a flat, reflected record. It has no
 * methods and does no measuring or averaging, so a producer has to fill in the run's context and
 * its results before the record is passed on. The base struct supplies whatever identity is shared
 * with the other analytics, and this struct adds the payload. Context fields say what was run and
 * on which hardware; the rest are aggregates, so single frames can't be recovered from them.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "PerformanceChartingAnalytics.generated.h"

// Records a performance summary of one run for charting.
USTRUCT(BlueprintType)
struct FPerformanceChartingAnalytics : public FUniquelyIdentifiedAnalytic
{
	// Expands to reflection code from the generated header, which is why that header has to stay
	// the last include. Reflection exposes the fields below under their exact C++ names, so
	// renaming one also changes the name seen by Blueprints and by code that walks the properties.
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	FString scenario;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	FString theme;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	FString map_name;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	int32 tile_spawn_count;

	// Signed 32-bit, so a seed above 2,147,483,647 doesn't fit and would come back as a different
	// number.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	int32 seed;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	FString match_id;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	FString character_name;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	FString cpu_name;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	FString gpu_name;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	FString resolution;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	int32 graphics_quality_level;

	// One text value, not an array of numbers, so writer and reader must agree on how several
	// times are laid out in it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	FString hitch_times;

	// The three target fields are independent floats for the thresholds 30, 60 and 120. Nothing
	// here derives one from another, so a producer sets all three.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	float target_30_fps;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	float target_60_fps;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	float target_120_fps;

	// The type carries no unit for this duration. Keep the producer's unit unchanged, because
	// per-minute figures can be turned back into totals only with a known run length.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	float measured_perf_time;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	float mvp;

	// Not necessarily the reciprocal of frame_time_avg. Two frames of 10 ms and 30 ms average 20
	// ms, which is 50 fps, while the mean of their separate rates, 100 and 33.3, is about 66.7.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	float avg_fps;

	// A rate lets runs of different length be compared: 6 hitches in 2 minutes and 12 in 4 minutes
	// both give 3 per minute.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	float hitches_per_minute;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	float avg_hitch;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	float frame_time_avg;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	float frame_time_max;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	float frame_time_min;

	// The game thread, render thread, RHI thread and GPU groups repeat the same three figures:
	// average, hitches per minute and bound frames. A change to one group usually needs the same
	// change in the other three to keep them comparable.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	float game_thread_avg;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	float game_thread_hitches_per_min;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	float game_thread_bound_frames;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	float render_thread_avg;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	float render_thread_hitches_per_min;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	float render_thread_bound_frames;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	float rhi_thread_avg;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	float rhi_thread_hitches_per_min;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	float rhi_thread_bound_frames;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	float gpu_avg;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	float gpu_hitches_per_min;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	float gpu_bound_frames;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	float draw_calls_avg;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	float draw_calls_max;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	float draw_calls_min;

	// Primitive figures are floats, which hold whole numbers exactly only up to 16,777,216. A
	// count of 16,777,217 is stored as 16,777,216, so large values are approximate.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	float drawn_prims_avg;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	float drawn_prims_max;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	float drawn_prims_min;

	// Each of the three memory groups pairs a peak with a used figure. They are plain floats, so
	// nothing enforces that the peak is at least as large as the used value.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	float cpu_memory_peak;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	float cpu_memory_used;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	float streaming_memory_peak;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	float streaming_memory_used;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	float physical_memory_peak;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	float physical_memory_used;

	// Held as text instead of an FGuid, so the type doesn't check the format, and an unset value
	// is an empty string.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceChartingAnalytics")
	FString texturegroups_guid;
};
