/*
 * Declares a level actor that keeps a list of camera sequences, a current choice and a playback
 * position for Blueprint to drive. The flow runs from LoadSequences through SelectCameraSequence
 * to the play, pause, stop and record calls, with CameraSequences, SelectedSequence and
 * PlaybackPosition as the shared state. Changes have four separate delegates, so a listener can
 * bind to just the part it shows. A recording ends in OnSequenceRenderFinished, which has to stay
 * a UFUNCTION because dynamic delegates find their handler by name.
 */
#pragma once

#include "AssetRegistry/AssetData.h"
#include "CameraSequenceSystemPropertyChanged.h"
#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "GameFramework/Actor.h"
#include "KilnAssetViewCameraSequence.h"
#include "MoviePipelineOutputData.h"
#include "KilnAssetViewCameraSequenceSystem.generated.h"

// A forward declaration is enough because the configuration is passed by pointer only;
// FMoviePipelineOutputData is passed by value below and so needs its full header.
class UMoviePipelinePrimaryConfig;

// Lists the camera sequences of the viewer, plays the selected one and records it
// through the movie render pipeline. Listeners read the new state through the getters.
UCLASS(BlueprintType, Blueprintable)
class KILNASSETVIEWER_API AKilnAssetViewCameraSequenceSystem : public AActor
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool GetIsLooping() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	int32 GetMaxPlaybackPosition() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	int32 GetPlaybackPosition() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	FString GetSelectedCameraSequenceName() const;

	// Takes asset registry records, which can describe an asset without loading it.
	UFUNCTION(BlueprintCallable)
	void LoadSequences(const TArray<FAssetData>& SequenceAssetDatas);

private:
	// Bound to the render job's work-finished notification.
	UFUNCTION(BlueprintCallable)
	void OnSequenceRenderFinished(FMoviePipelineOutputData Result);

public:
	UFUNCTION(BlueprintCallable)
	void PauseSequence();

	UFUNCTION(BlueprintCallable)
	void PlaySequence();

	UFUNCTION(BlueprintCallable)
	void RecordSequence(const FString& FileName, UMoviePipelinePrimaryConfig* Configuration);

	UFUNCTION(BlueprintCallable)
	void RestartSequence();

	// The key is the DisplayName of an entry; the CameraSequences array does not itself keep those
	// names unique.
	UFUNCTION(BlueprintCallable)
	void SelectCameraSequence(const FString& DisplayName);

	UFUNCTION(BlueprintCallable)
	void SetIsLooping(bool bNewValue);

	UFUNCTION(BlueprintCallable)
	void SetPlaybackPosition(int32 NewPlaybackPosition);

	UFUNCTION(BlueprintCallable)
	void StopSequence();

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewCameraSequenceSystem")
	FDirectoryPath SequencesPath;

	UPROPERTY(BlueprintAssignable, Category = "KilnAssetViewCameraSequenceSystem")
	FCameraSequenceSystemPropertyChanged CameraSequencesChanged;

	UPROPERTY(BlueprintAssignable, Category = "KilnAssetViewCameraSequenceSystem")
	FCameraSequenceSystemPropertyChanged SelectedCameraSequenceChanged;

	UPROPERTY(BlueprintAssignable, Category = "KilnAssetViewCameraSequenceSystem")
	FCameraSequenceSystemPropertyChanged HasActiveSequenceChanged;

	UPROPERTY(BlueprintAssignable, Category = "KilnAssetViewCameraSequenceSystem")
	FCameraSequenceSystemPropertyChanged PlaybackPositionChanged;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewCameraSequenceSystem")
	TArray<FKilnAssetViewCameraSequence> CameraSequences;

private:
	// A copy by value, so later edits to the matching entry of CameraSequences do not reach it.
	// Being Transient it is not saved, unlike the name in SelectedCameraSequence, so after a load
	// the name can be set while this is still empty.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnAssetViewCameraSequenceSystem",
		meta = (AllowPrivateAccess = "TRUE"))
	FKilnAssetViewCameraSequence SelectedSequence;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewCameraSequenceSystem", meta = (AllowPrivateAccess = "TRUE"))
	FString SelectedCameraSequence;

	// AllowPrivateAccess lets Blueprint write this field directly; such a write skips
	// SetPlaybackPosition and whatever that setter does.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewCameraSequenceSystem", meta = (AllowPrivateAccess = "TRUE"))
	int32 PlaybackPosition;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewCameraSequenceSystem", meta = (AllowPrivateAccess = "TRUE"))
	int32 MaxPlaybackPosition;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewCameraSequenceSystem", meta = (AllowPrivateAccess = "TRUE"))
	bool bIsLooping;
};
