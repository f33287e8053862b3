/*
 * Gathers the performance figures of one measured period in a single flat record, with the
 * settings, hardware and match context needed to interpret them. Most measures follow one pattern:
 * a total, an average, a minimum and a maximum, and some add a standard deviation or the share of
 * samples under fixed limits. Hitch counters follow in tiers whose limit doubles each time. No
 * statistic is calculated here, so the collecting code must derive related fields from the same
 * samples before the record is used.
 */
#pragma once

#include "CoreMinimal.h"
#include "UniquelyIdentifiedAnalytic.h"
#include "PerformanceAnalytics.generated.h"

// Records the performance of a measured period.
USTRUCT(BlueprintType)
struct FPerformanceAnalytics : public FUniquelyIdentifiedAnalytic
{
	GENERATED_BODY()

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float AverageFPS;

	// The lowest frame rate belongs to the longest frame and the highest to the shortest: a 50 ms
	// frame is 20 FPS and a 10 ms frame is 100 FPS. MinFPS therefore pairs with MaxFrameTime, not
	// with MinFrameTime.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MinFPS;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MaxFPS;

	// Totals are double while averages are float, because a long sum outgrows float precision. At
	// 3,600,000, one hour in milliseconds, neighbouring float values are 0.25 apart, so adding
	// 16.67 would be rounded at every frame.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	double TotalFrameTime;

	// Averaging frame times is not the same as averaging frame rates. Frames of 10 ms and 30 ms
	// average 20 ms, which is 50 FPS, while the mean of 100 FPS and 33.3 FPS is about 66.7.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float AverageFrameTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MinFrameTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MaxFrameTime;

	// Shows how even the pacing was, which the average hides: frames of 20, 20 ms and frames of 5,
	// 35 ms both average 20 ms, but their deviations are 0 and 15.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float StandardDeviationFrameTime;

	// The limits are cumulative, not separate bands, so a frame under 17 ms also counts under 34,
	// 47 and 60. For frames of 16, 30, 50 and 70 ms, three of four are below 60, two below 47, two
	// below 34 and one below 17.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow60msFrameTime;

	// The WithoutGC twin leaves out garbage collection, so comparing it with the field above shows
	// how much collection pauses weigh on the result.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow60msFrameTimeWithoutGC;

	// 47 ms corresponds to about 21 FPS.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow47msFrameTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow47msFrameTimeWithoutGC;

	// 34 ms lies just above the 33.3 ms budget of 30 FPS, so frames that hold 30 FPS with slight
	// jitter still count.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow34msFrameTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow34msFrameTimeWithoutGC;

	// 17 ms lies just above the 16.7 ms budget of 60 FPS, for the same reason.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow17msFrameTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow17msFrameTimeWithoutGC;

	// A higher value is worse here, the reverse of the PercentBelow fields. The name carries no
	// limit in milliseconds, unlike the tiered hitch counters further down.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentHitchesFrameTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentHitchesFrameTimeWithoutGC;

	// Delta time is the step by which the engine advances the game, which can differ from the real
	// duration of a frame, for instance under a fixed time step. That is why it has its own full
	// set of statistics.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	double TotalDeltaTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float AverageDeltaTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MinDeltaTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MaxDeltaTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float StandardDeviationDeltaTime;

	// Same cumulative limits as for frame time, applied to the engine step.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow60msDeltaTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow60msDeltaTimeWithoutGC;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow47msDeltaTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow47msDeltaTimeWithoutGC;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow34msDeltaTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow34msDeltaTimeWithoutGC;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow17msDeltaTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow17msDeltaTimeWithoutGC;

	// Compare with the frame-time hitch share: a gap between the two suggests that the step and
	// the real frame duration diverged.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentHitchesDeltaTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentHitchesDeltaTimeWithoutGC;

	// Time of the render thread, which prepares draw commands in parallel with the game thread.
	// Because the threads overlap, their times must not be added up to obtain a frame time.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	double TotalRenderThreadTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float AverageRenderThreadTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MinRenderThreadTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MaxRenderThreadTime;

	// A thread can have a good average and still cause stutter, so spread and extremes are kept
	// for each thread as well.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float StandardDeviationRenderThreadTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow60msRenderThreadTime;

	// Collection runs mainly on the game thread, but other threads can be held up in the same
	// frame, so this group has WithoutGC twins too.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow60msRenderThreadTimeWithoutGC;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow47msRenderThreadTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow47msRenderThreadTimeWithoutGC;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow34msRenderThreadTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow34msRenderThreadTimeWithoutGC;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow17msRenderThreadTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow17msRenderThreadTimeWithoutGC;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentHitchesRenderThreadTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentHitchesRenderThreadTimeWithoutGC;

	// Time of the game thread, which runs gameplay logic and garbage collection. When it is the
	// slowest thread, lowering graphics settings helps little.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	double TotalGameThreadTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float AverageGameThreadTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MinGameThreadTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MaxGameThreadTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float StandardDeviationGameThreadTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow60msGameThreadTime;

	// The most telling of the WithoutGC twins, since collection pauses fall directly on this
	// thread.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow60msGameThreadTimeWithoutGC;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow47msGameThreadTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow47msGameThreadTimeWithoutGC;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow34msGameThreadTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow34msGameThreadTimeWithoutGC;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow17msGameThreadTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow17msGameThreadTimeWithoutGC;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentHitchesGameThreadTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentHitchesGameThreadTimeWithoutGC;

	// Time of the thread that passes rendering commands to the graphics API. The engine can run
	// without a separate RHI thread, so judge these values together with the render-thread group.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	double TotalRhiThreadTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float AverageRhiThreadTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MinRhiThreadTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MaxRhiThreadTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float StandardDeviationRhiThreadTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow60msRhiThreadTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow60msRhiThreadTimeWithoutGC;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow47msRhiThreadTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow47msRhiThreadTimeWithoutGC;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow34msRhiThreadTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow34msRhiThreadTimeWithoutGC;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow17msRhiThreadTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow17msRhiThreadTimeWithoutGC;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentHitchesRhiThreadTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentHitchesRhiThreadTimeWithoutGC;

	// Time spent by the graphics processor. When it is the longest of the groups, the frame is
	// limited by the GPU, and resolution and quality settings matter most.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	double TotalGpuTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float AverageGpuTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MinGpuTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MaxGpuTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float StandardDeviationGpuTime;

	// The GPU group has no WithoutGC twins: garbage collection is work of the CPU.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow60msGpuTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow47msGpuTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow34msGpuTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentBelow17msGpuTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float PercentHitchesGpuTime;

	// Slate is the engine's user interface framework. Its cost is recorded as averages only, so a
	// single slow interface frame does not show here.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float AverageSlateTickTime;

	// The interface part done on the render thread, kept apart from the tick and window drawing so
	// that the two sides can be weighed separately.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float AverageSlateRenderThreadTime;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float AverageSlateDrawWindowTime;

	// The three adaptive shadow map fields describe workload, not time, and help explain a high
	// render or GPU cost.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float AdaptiveShadowMapAverageNumShadowPrimitivesPerCapture;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float AdaptiveShadowMapAverageActiveLightsPerFrame;

	// A share of frames, so unlike the averages above it tells how often tile capture happens, not
	// how heavy it is.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float AdaptiveShadowMapPercentageOfFrameCapturingTiles;

	// Starts the hitch tiers. Nine limits run from 50 to 12800 ms, each double the one before, and
	// every tier repeats the same seven fields: a rate, then counts for frame, game-thread and
	// delta time, each with and without GC. The rate allows periods of different length to be
	// compared: 6 hitches in 120 seconds are 3 per minute.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float HitchesPerMinute50ms;

	// A raw count grows with the length of the period, so read it against TotalFrames or
	// TotalSeconds.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesFrameTime50ms;

	// Subtracting this from the count above gives the hitches attributed to garbage collection: 10
	// in all and 7 without GC leave 3.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesFrameTime50msWithoutGC;

	// Set beside the frame-time count, this shows whether the game thread was behind the hitches
	// or another stage was.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesGameThreadTime50ms;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesGameThreadTime50msWithoutGC;

	// Counted on the engine step, so the number may differ from the frame-time count whenever that
	// step is not the real duration.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesDeltaTime50ms;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesDeltaTime50msWithoutGC;

	// 100 ms is the length of a frame at 10 FPS, a pause that players can plainly see.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float HitchesPerMinute100ms;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesFrameTime100ms;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesFrameTime100msWithoutGC;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesGameThreadTime100ms;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesGameThreadTime100msWithoutGC;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesDeltaTime100ms;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesDeltaTime100msWithoutGC;

	// Keep the field names and types of a tier identical to its neighbours when editing, since
	// only the number in the name tells them apart.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float HitchesPerMinute200ms;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesFrameTime200ms;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesFrameTime200msWithoutGC;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesGameThreadTime200ms;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesGameThreadTime200msWithoutGC;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesDeltaTime200ms;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesDeltaTime200msWithoutGC;

	// The doubling limits cover a wide range with few fields: eight doublings lead from 50 to
	// 12800.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float HitchesPerMinute400ms;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesFrameTime400ms;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesFrameTime400msWithoutGC;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesGameThreadTime400ms;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesGameThreadTime400msWithoutGC;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesDeltaTime400ms;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesDeltaTime400msWithoutGC;

	// From about this tier on, pauses approach a second, which points to stalls such as loading
	// more than to ordinary rendering load.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float HitchesPerMinute800ms;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesFrameTime800ms;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesFrameTime800msWithoutGC;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesGameThreadTime800ms;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesGameThreadTime800msWithoutGC;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesDeltaTime800ms;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesDeltaTime800msWithoutGC;

	// A tier with few events gives an unsteady rate: one hitch in a 30-second period already reads
	// as 2 per minute.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float HitchesPerMinute1600ms;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesFrameTime1600ms;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesFrameTime1600msWithoutGC;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesGameThreadTime1600ms;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesGameThreadTime1600msWithoutGC;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesDeltaTime1600ms;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesDeltaTime1600msWithoutGC;

	// Check the integer counts beside the rate before drawing conclusions, because they show how
	// many events it rests on.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float HitchesPerMinute3200ms;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesFrameTime3200ms;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesFrameTime3200msWithoutGC;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesGameThreadTime3200ms;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesGameThreadTime3200msWithoutGC;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesDeltaTime3200ms;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesDeltaTime3200msWithoutGC;

	// A hitch of 6.4 seconds or more outweighs hundreds of normal frames in the totals, so look
	// here when an average seems oddly high.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float HitchesPerMinute6400ms;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesFrameTime6400ms;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesFrameTime6400msWithoutGC;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesGameThreadTime6400ms;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesGameThreadTime6400msWithoutGC;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesDeltaTime6400ms;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesDeltaTime6400msWithoutGC;

	// The last tier has no upper partner, so the length of a longer pause can be read only from
	// the maximum fields.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float HitchesPerMinute12800ms;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesFrameTime12800ms;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesFrameTime12800msWithoutGC;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesGameThreadTime12800ms;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesGameThreadTime12800msWithoutGC;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesDeltaTime12800ms;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 HitchesDeltaTime12800msWithoutGC;

	// A sum over samples, useful for merging records: totals of 300 and 500 over 10 samples each
	// combine to an average of 40, whereas averages alone cannot be merged without their counts.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	double TotalInputLatency;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float AverageInputLatency;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MinInputLatency;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MaxInputLatency;

	// Output latency is kept apart from input latency, so a delay can be placed on one side or the
	// other.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	double TotalOutputLatency;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float AverageOutputLatency;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MinOutputLatency;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MaxOutputLatency;

	// The name does not say which measure the deviation belongs to. These four fields summarise
	// deviation values themselves, so do not confuse them with the StandardDeviation fields of the
	// separate groups.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	double TotalStandardDeviation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float AverageStandardDeviation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MinStandardDeviation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MaxStandardDeviation;

	// The engine's device profile is a named set of console variable values chosen for the device,
	// so two runs on equal hardware can still differ through it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	FString DeviceProfile;

	// Memory figures are in megabytes and float, unlike the int64 values of the memory usage
	// record. Float is precise enough here: around 16384 MB its steps are 1/512 MB.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	double TotalMemoryAvailablePhysicalMB;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float AverageMemoryAvailablePhysicalMB;

	// For available memory the minimum is the critical value, since it marks the moment closest to
	// running out.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MinMemoryAvailablePhysicalMB;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MaxMemoryAvailablePhysicalMB;

	// Virtual memory is address space, so plenty of it does not mean that physical memory is free.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	double TotalMemoryAvailableVirtualMB;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float AverageMemoryAvailableVirtualMB;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MinMemoryAvailableVirtualMB;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MaxMemoryAvailableVirtualMB;

	// The first Total means the sum over samples and the second the installed capacity. Three
	// samples of 16384 MB give 49152 here, and only the average, 16384, is the size of the
	// machine.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	double TotalMemoryTotalPhysicalMB;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float AverageMemoryTotalPhysicalMB;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MinMemoryTotalPhysicalMB;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MaxMemoryTotalPhysicalMB;

	// The same double meaning applies to virtual memory: use the average, not this sum, as the
	// capacity.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	double TotalMemoryTotalVirtualMB;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float AverageMemoryTotalVirtualMB;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MinMemoryTotalVirtualMB;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MaxMemoryTotalVirtualMB;

	// Used memory is recorded directly and not derived from capacity minus available, which would
	// also include other programs.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	double TotalMemoryUsedPhysicalMB;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float AverageMemoryUsedPhysicalMB;

	// For used memory the maximum is the critical side, the opposite of available memory.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MinMemoryUsedPhysicalMB;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MaxMemoryUsedPhysicalMB;

	// Used physical memory is the only memory measure with a deviation; a large value points to
	// swings or steady growth during the period.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float StandardDeviationMemoryUsedPhysicalMB;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	double TotalMemoryUsedVirtualMB;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float AverageMemoryUsedVirtualMB;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MinMemoryUsedVirtualMB;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MaxMemoryUsedVirtualMB;

	// A sum of ping samples has no meaning as a delay; it serves only to form or merge averages.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	double TotalPing;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float AveragePing;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MinPing;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MaxPing;

	// Uneven ping can disturb play more than a steady high one: 50, 50 and 10, 90 both average 50,
	// but deviate by 0 and 40.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float StandardDeviationPing;

	// Adds up rates, not bytes. Samples of 1000 and 3000 bytes per second give 4000 here and an
	// average of 2000, while the traffic itself depends on how long each rate lasted.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	double TotalInBytesPerSecond;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float AverageInBytesPerSecond;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MinInBytesPerSecond;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MaxInBytesPerSecond;

	// Outgoing traffic mirrors the incoming group, so a one-sided network load stays visible.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	double TotalOutBytesPerSecond;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float AverageOutBytesPerSecond;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MinOutBytesPerSecond;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MaxOutBytesPerSecond;

	// The combined rate needs its own extremes. With in rates of 10 and 30 and out rates of 40 and
	// 5, the sums are 50 and 35, so the minimum is 35, while the separate minima would give 15.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	double TotalInOutBytesPerSecond;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float AverageInOutBytesPerSecond;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MinInOutBytesPerSecond;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MaxInOutBytesPerSecond;

	// Screen percentage scales each axis, so 50 means a quarter of the pixels. The order here is
	// average, maximum, minimum, unlike the other groups, which matters to code that fills fields
	// by position.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 DynamicResolutionScreenPercentageAvg;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 DynamicResolutionScreenPercentageMax;

	// A low value means that dynamic resolution had to cut detail to hold the frame time, so good
	// timings alone can mislead.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 DynamicResolutionScreenPercentageMin;

	// Tells how many matches the figures relate to, which matters when records with different
	// counts are compared.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 MatchCount;

	// With TotalSeconds this gives the overall rate: 3600 frames in 60 seconds are 60 FPS. Guard
	// against zero seconds before dividing.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 TotalFrames;

	// A double for the same reason as the other long sums: small steps added to a large float
	// would be rounded away.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	double TotalSeconds;

	// Shows how many frames garbage collection touched, and so how far the WithoutGC figures can
	// differ from the full ones. With 0 here, both should agree.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 TotalGCFrames;

	// Opens the settings that explain the timings. This one is a float because the engine's
	// resolution quality is a percentage scale, while the other quality settings are integer
	// levels.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float ResolutionQuality;

	// A level is an index into the engine's scalability groups, so the same number can stand for
	// other details if their configuration changes.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 ViewDistanceQuality;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 AntiAliasingQuality;

	// Selects the anti-aliasing method, whereas the field above sets its quality, so a higher
	// number is not a better one.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 AntiAliasingMode;

	// A cap limits the frame rate from above: at 60, even a fast machine shows about 16.7 ms per
	// frame, so compare records only when their caps match.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float FrameCap;

	// Vertical sync makes presentation wait for the display, which can lengthen frames even though
	// the GPU has time to spare.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	bool isVsyncEnable;

	// FSR is an upscaler that renders fewer pixels and enlarges the image, so a good GPU time may
	// come from it and not from the hardware.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	bool isFSREnabled;

	// Stored as a mode number and not as a flag like the one above, so do not treat it as a plain
	// on or off value.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 XessMode;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float SharpnessValue;

	// Shadow quality affects both the CPU and the GPU side, so read it with the render-thread and
	// shadow map fields.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 ShadowQuality;

	// Texture quality acts mainly on memory, so it helps to explain the memory figures more than
	// the timings.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 TextureQuality;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 EffectsQuality;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 FoliageQuality;

	// From here on the fields describe where and how the measurement was made, mostly as text, so
	// that records can be filtered and grouped.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	FString Scenario;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	FString Theme;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	FString MapName;

	// Only the number of tiles is kept, not their names, so two layouts with equal counts look the
	// same here.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 TileListCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 Seed;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	FString CharacterName;

	// Processor and graphics adapter are text, so the same hardware can appear under different
	// spellings and should be normalised before grouping.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	FString Cpu;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	FString GpuAdapter;

	// A separate id from HalcyonMatchId below; do not fill or compare one in place of the other.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	FString MatchId;

	// Names the rendering backend in use. Timings of different backends are not directly
	// comparable, even on one machine.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	FString RHIName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	bool IsSample;

	// Under a fixed time step the engine advances by a constant amount, so the delta-time
	// statistics stay flat and say nothing about real speed. Use the frame-time group in that
	// case.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	bool IsUsingFixedTimeStep;

	// A fixed frame rate is a different engine setting from the fixed time step, but it also makes
	// the step constant, so check both flags before trusting delta time.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	bool IsUsingFixedFrameRate;

	// Benchmark runs do not behave like normal play, so keep them out of player averages.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	bool IsBenchmarking;

	// Same field name and type as in the memory usage record, so the two can be compared step by
	// step.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	FString GameFlowStep;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	FString HalcyonMatchId;

	// The three lists are independent arrays: nothing here guarantees that index 2 in one belongs
	// to index 2 in another, or that their lengths agree.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	TArray<FString> Characters;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	TArray<FString> Perks;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	TArray<FString> CustomizationItems;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	FString GameType;

	// Transient keeps this value and the next out of saved data, and EditInstanceOnly hides them
	// from default values in the editor. They must be set again at run time after a load.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "PerformanceAnalytics")
	FString FleetType;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "PerformanceAnalytics")
	FString InstanceType;

	// Counts game processes that run side by side. They share the machine, so a slow record may be
	// caused by its neighbours and not by its own match.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	double TotalNumberOfConcurrentGameProcess;

	// Averages of counts can be fractional, for example 3.5 from samples of 3 and 4, so this is
	// not an int32.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float AverageNumberOfConcurrentGameProcess;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MinNumberOfConcurrentGameProcess;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MaxNumberOfConcurrentGameProcess;

	// Narrows the previous group to processes in a match, so the gap between the two shows how
	// many were running without one.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	double TotalNumberOfConcurrentGameProcessInMatch;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float AverageNumberOfConcurrentGameProcessInMatch;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MinNumberOfConcurrentGameProcessInMatch;

	// Look at the maximum when hunting hitches, since a short burst of busy processes hardly moves
	// the average.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float MaxNumberOfConcurrentGameProcessInMatch;

	// Gives context to the process counts, since what the neighbouring processes run affects how
	// much they load the machine.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	TArray<FString> ConcurrentMaps;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	FString Country;

	// A count of outlines, while the next field is a share, so the two cannot be compared with
	// each other.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 MaxOutlineVisibleCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	float OppositeOutlinePercent;

	// Kept apart from Country, because the distance between the two can explain a high ping.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	FString ServerRegion;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	FString ServerSessionId;

	// Total and active bots are separate, since only the difference reveals the idle ones: 4 bots
	// with 3 active leave 1.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 BotCount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 BotCountActive;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 PlayerCount;

	// Follows the same total and active split as the bots, so keep both pairs consistent when
	// changing how active is decided.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "PerformanceAnalytics")
	int32 PlayerCountActive;
};
