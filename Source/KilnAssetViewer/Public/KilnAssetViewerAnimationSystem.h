/*
 * Keeps the selected animation, its time and its play state for a preview, along with the
 * single-node instance that goes with them. Input comes from Blueprint calls such as
 * SelectAnimationAsset, SelectAnimationTime and TogglePlay, and from the viewer: its controller
 * selection reaches OnViewControllerChanged, and that controller's loading state reaches
 * OnViewControllerLoadingStateChanged. Both handlers must stay UFUNCTIONs with signatures matching
 * their delegates, since dynamic delegates bind by function name.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "KilnAssetViewerAnimationSystemStateChanged.h"
#include "KilnAssetViewerAnimationSystem.generated.h"

class AKilnAssetViewer;
class UAnimationAsset;
class UAnimSingleNodeInstance;
class UKilnAssetViewController;

// Previews an animation on the shown subject and follows the viewer's view-controller
// selection. Its whole state is set at run time; listeners read it through the getters.
UCLASS(BlueprintType, Blueprintable)
class KILNASSETVIEWER_API AKilnAssetViewerAnimationSystem : public AActor
{
	GENERATED_BODY()

public:
	UFUNCTION(BlueprintCallable)
	void ClearAnimation();

	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool GetIsPlayingAnimation() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	UAnimationAsset* GetSelectedAnimationAsset() const;

	// A single-node instance is the engine's animation instance for playing one asset without an
	// animation Blueprint. The pointer behind it starts out null, so check the result before use.
	UFUNCTION(BlueprintCallable, BlueprintPure)
	UAnimSingleNodeInstance* GetSelectedAnimationInstance() const;

	// No field stores the length, unlike the time, so there is no cached value to refresh when the
	// asset changes.
	UFUNCTION(BlueprintCallable, BlueprintPure)
	float GetSelectedAnimationLength() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	float GetSelectedAnimationTime() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool IsPlaying() const;

private:
	// Bound to the viewer's view-controller selection.
	UFUNCTION(BlueprintCallable)
	void OnViewControllerChanged(UKilnAssetViewController* OldAssetViewController, UKilnAssetViewController* NewAssetViewController);

	// Bound to the selected view controller's loading state.
	UFUNCTION(BlueprintCallable)
	void OnViewControllerLoadingStateChanged(bool bIsLoading);

public:
	UFUNCTION(BlueprintCallable)
	void SelectAnimationAsset(UAnimationAsset* InAnimationAsset);

	UFUNCTION(BlueprintCallable)
	void SelectAnimationTime(float InAnimationTime);

	// Takes no target state, so a caller that wants a definite one has to query the play state
	// first.
	UFUNCTION(BlueprintCallable)
	void TogglePlay();

	UPROPERTY(BlueprintAssignable, Category = "KilnAssetViewerAnimationSystem")
	FKilnAssetViewerAnimationSystemStateChanged SelectedAnimationChanged;

	UPROPERTY(BlueprintAssignable, Category = "KilnAssetViewerAnimationSystem")
	FKilnAssetViewerAnimationSystemStateChanged SelectedAnimationTimeChanged;

	UPROPERTY(BlueprintAssignable, Category = "KilnAssetViewerAnimationSystem")
	FKilnAssetViewerAnimationSystemStateChanged PlayStateChanged;

private:
	// Transient, so this link is not saved with the level and has to be set again on each run
	// before the viewer's selection can be followed.
	UPROPERTY(
		EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnAssetViewerAnimationSystem", meta = (AllowPrivateAccess = "TRUE"))
	AKilnAssetViewer* AssetViewer;

	// Whether a change of the shown subject clears the selected animation.
	UPROPERTY(
		EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnAssetViewerAnimationSystem", meta = (AllowPrivateAccess = "TRUE"))
	bool bClearAnimationOnSubjectChange;

	UPROPERTY(
		EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnAssetViewerAnimationSystem", meta = (AllowPrivateAccess = "TRUE"))
	UAnimationAsset* SelectedAnimationAsset;

	// Has meaning only together with SelectedAnimationAsset: a time kept from a longer asset can
	// lie past the end of a shorter one, for example 4.0 in a clip of length 2.5.
	UPROPERTY(
		EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnAssetViewerAnimationSystem", meta = (AllowPrivateAccess = "TRUE"))
	float SelectedAnimationTime;

	UPROPERTY(
		EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnAssetViewerAnimationSystem", meta = (AllowPrivateAccess = "TRUE"))
	bool bIsPlayingAnimation;

	// The UPROPERTY keeps the instance from being garbage collected while it is held here, even if
	// the mesh it came from has let go of it.
	UPROPERTY(
		EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnAssetViewerAnimationSystem", meta = (AllowPrivateAccess = "TRUE"))
	UAnimSingleNodeInstance* SelectedAnimationInstance;
};
