#pragma once

#include "CoreMinimal.h"
#include "InteractionDefinition.h"
#include "UObject/WeakObjectPtr.h"
#include "K40SecurityCameraInteraction.generated.h"

class AK40SecurityCamera;
class AVELPlayer;

// A survivor at a K40 camera panel views the world through the security cameras.
UCLASS(Blueprintable, EditInlineNew, meta = (BlueprintSpawnableComponent))
class UK40SecurityCameraInteraction : public UInteractionDefinition
{
	GENERATED_BODY()

public:
	CHARK40_API UK40SecurityCameraInteraction();

	void GetLifetimeReplicatedProps(TArray<FLifetimeProperty>& OutLifetimeProps) const override;

private:
	// Notifies _currentlyViewedCamera; its name differs from the field's.
	UFUNCTION()
	void OnRep_CurrentlyViewCamera(TWeakObjectPtr<AK40SecurityCamera> oldViewedCamera);

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecurityCameraInteraction", meta = (AllowPrivateAccess = "TRUE"))
	float _cameraBlendTime;

	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, ReplicatedUsing = OnRep_CurrentlyViewCamera,
		Category = "K40SecurityCameraInteraction", meta = (AllowPrivateAccess = "TRUE"))
	TWeakObjectPtr<AK40SecurityCamera> _currentlyViewedCamera;

	UPROPERTY(
		EditInstanceOnly, BlueprintReadWrite, Transient, Category = "K40SecurityCameraInteraction", meta = (AllowPrivateAccess = "TRUE"))
	TWeakObjectPtr<AVELPlayer> _interactingPlayer;

	// Thresholds on the absolute camera input, to act and to reset.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecurityCameraInteraction", meta = (AllowPrivateAccess = "TRUE"))
	float _inputAbsoluteTolerance;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "K40SecurityCameraInteraction", meta = (AllowPrivateAccess = "TRUE"))
	float _inputAbsoluteResetTolerance;
};
