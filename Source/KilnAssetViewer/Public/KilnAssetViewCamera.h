/*
 * Declares the pawn that views the subject: a spring arm and camera as components, Blueprint calls
 * for framing, focus and exposure, and the tuning values behind them. The settings are private to
 * C++ but open to Blueprints and the editor, so content can set them directly without going
 * through a setter. Fields that the constructor leaves alone start from zeroed memory, and the
 * ranges below are therefore empty until content fills them.
 */
#pragma once

#include "Camera/CameraComponent.h"
#include "CoreMinimal.h"
#include "GameFramework/Pawn.h"
#include "GameplayTagContainer.h"
#include "KilnAssetViewCamera.generated.h"

// These types are used only through pointers, so forward declarations avoid including their
// headers. UCameraComponent and FGameplayTag come from the includes above, the tag because it is
// held by value.
class AKilnAssetViewer;
class AKilnAssetViewSocket;
class UKilnAssetViewSpringArmComponent;

// The pawn that orbits the shown subject on a spring arm, with the camera's framing,
// exposure and focus settings. Its tuning values are content: every Blueprint
// subclass or placed camera gives its own.
UCLASS(BlueprintType, Blueprintable)
class KILNASSETVIEWER_API AKilnAssetViewCamera : public APawn
{
	GENERATED_BODY()

public:
	// The default argument lets the engine or a subclass construct the pawn without naming an
	// initializer; Get() is valid only while a UObject is being constructed.
	AKilnAssetViewCamera(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// BlueprintPure gives the node no execution pin, so it is evaluated again for each node that
	// uses its result.
	UFUNCTION(BlueprintCallable, BlueprintPure)
	float GetAspectRatio() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	float GetExposureBias() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	float GetFieldOfView() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	TEnumAsByte<ECameraProjectionMode::Type> GetProjectionMode() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	FVector GetRelativePivot() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	float GetRollAngle() const;

	// The rotation travels as an FVector rather than an FRotator, so callers must not rely on the
	// rotator's Pitch, Yaw, Roll component order.
	UFUNCTION(BlueprintCallable, BlueprintPure)
	FVector GetRotation() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool GetRotationAffectsSubject() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	FName GetSocketName() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	float GetZoom() const;

	UFUNCTION(BlueprintCallable)
	void PickFocusWithCursor();

	UFUNCTION(BlueprintCallable)
	void PickPivotWithCursor();

	// bAllowCameraLag lets the spring arm's camera lag smooth the reset.
	UFUNCTION(BlueprintCallable)
	void ResetPivot(bool bAllowCameraLag);

	UFUNCTION(BlueprintCallable)
	void ResetRotation(bool bAllowCameraLag);

	UFUNCTION(BlueprintCallable)
	void ResetZoom(bool bAllowCameraLag);

	UFUNCTION(BlueprintCallable)
	void SetAspectRatio(float NewAspectRatio);

	// The parameter is a full FVector although its name speaks only of X and Y.
	UFUNCTION(BlueprintCallable)
	void SetAutoFocusOffset(FVector NewFocusTargetOffsetXY);

	UFUNCTION(BlueprintCallable)
	void SetBlurAmount(float NewBlurAmount);

	UFUNCTION(BlueprintCallable)
	void SetExposureBias(float NewExposureBias);

	UFUNCTION(BlueprintCallable)
	void SetFieldOfView(float NewFieldOfView);

	UFUNCTION(BlueprintCallable)
	void SetProjectionMode(TEnumAsByte<ECameraProjectionMode::Type> NewProjectionMode);

	UFUNCTION(BlueprintCallable)
	void SetRelativePivot(FVector NewPivot);

	UFUNCTION(BlueprintCallable)
	void SetRollAngle(float NewRollAngle);

	// A const reference still appears as an input pin in Blueprints; a non-const one would become
	// an output.
	UFUNCTION(BlueprintCallable)
	void SetRotation(const FVector& NewRotation);

	UFUNCTION(BlueprintCallable)
	void SetRotationAffectsSubject(bool bNewRotationAffectsSubject);

	UFUNCTION(BlueprintCallable)
	void SetShowAutoFocusTarget(bool bNewValue);

	// Takes a gameplay tag, whereas SetSocketName takes a plain FName, so the two identify things
	// by different kinds of key.
	UFUNCTION(BlueprintCallable)
	void SetSocketMeshInfo(FGameplayTag NewSocketMeshInfo);

	UFUNCTION(BlueprintCallable)
	void SetSocketName(FName NewSocketName);

	// Turns the subject about the vertical axis; the camera itself stays as it is.
	UFUNCTION(BlueprintCallable)
	void SetSubjectZRotation(float Rotation) const;

	UFUNCTION(BlueprintCallable)
	void SetUseAutoFocus(bool bNewValue);

	UFUNCTION(BlueprintCallable)
	void SetUseDepthOfField(bool bNewValue);

	UFUNCTION(BlueprintCallable)
	void SetZoom(float NewZoom);

	// Frames a subject from what a view controller's CalculateBounds gives, widened by Padding.
	UFUNCTION(BlueprintCallable)
	void ZoomFit(const FVector& CenterOfMass, const FBox& Bounds, const FVector& Padding);

	// Instanced gives each camera its own copy of the component instead of a reference shared with
	// the class defaults.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "KilnAssetViewCamera")
	UKilnAssetViewSpringArmComponent* SpringArm;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "KilnAssetViewCamera")
	UCameraComponent* Camera;

	// Set on the placed camera to the placed viewer.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewCamera")
	AKilnAssetViewer* AssetViewer;

	// The third component, Z, is stored and editable too, though the name does not cover it. All
	// components start at zero.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewCamera")
	FVector PanFactorXY;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewCamera")
	FVector RotationFactorXY;

	// Starts at 0.0, and anything multiplied by it stays zero until content supplies a value.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewCamera")
	float ZoomFactor;

private:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewCamera", meta = (AllowPrivateAccess = "TRUE"))
	float PanSpeed;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewCamera", meta = (AllowPrivateAccess = "TRUE"))
	float RotationSensitivity;

	// Lower end of a pair with MaxVerticalRotation. Both start at 0.0, a range holding one value;
	// nothing in the declaration keeps the lower end below the upper.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewCamera", meta = (AllowPrivateAccess = "TRUE"))
	float MinVerticalRotation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewCamera", meta = (AllowPrivateAccess = "TRUE"))
	float MaxVerticalRotation;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewCamera", meta = (AllowPrivateAccess = "TRUE"))
	float ZoomSpeed;

	// Belongs with the two limits that follow. When editing one, keep minimum <= default <=
	// maximum, for instance 50 <= 200 <= 800, as no editor limits are declared to enforce it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewCamera", meta = (AllowPrivateAccess = "TRUE"))
	float DefaultZoomDistance;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewCamera", meta = (AllowPrivateAccess = "TRUE"))
	float MinZoomDistance;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewCamera", meta = (AllowPrivateAccess = "TRUE"))
	float MaxZoomDistance;

	// Paired with MaxFocalDistance; the order of the two is up to the content that sets them.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewCamera", meta = (AllowPrivateAccess = "TRUE"))
	float MinFocalDistance;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewCamera", meta = (AllowPrivateAccess = "TRUE"))
	float MaxFocalDistance;

	// Zero until content sets it, so code that divides by it must check first.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewCamera", meta = (AllowPrivateAccess = "TRUE"))
	float AspectRatio;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewCamera", meta = (AllowPrivateAccess = "TRUE"))
	float ExposureBias;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewCamera", meta = (AllowPrivateAccess = "TRUE"))
	float FieldOfView;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewCamera", meta = (AllowPrivateAccess = "TRUE"))
	float RollAngle;

	// Off by default, in contrast to bUseAutoFocus, which the constructor turns on.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewCamera", meta = (AllowPrivateAccess = "TRUE"))
	bool bUseDepthOfField;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewCamera", meta = (AllowPrivateAccess = "TRUE"))
	float BlurAmount;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewCamera", meta = (AllowPrivateAccess = "TRUE"))
	bool bUseAutoFocus;

	// An offset of zero, the starting value, leaves a focus point unmoved when added to it.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewCamera", meta = (AllowPrivateAccess = "TRUE"))
	FVector AutoFocusOffsetXY;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewCamera", meta = (AllowPrivateAccess = "TRUE"))
	bool bShowAutoFocusTarget;

	// Starts as None, which stands for no name.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewCamera", meta = (AllowPrivateAccess = "TRUE"))
	FName SocketName;

	// An unset tag is empty and fails IsValid(), so test it before a lookup.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewCamera", meta = (AllowPrivateAccess = "TRUE"))
	FGameplayTag SocketMeshInfo;

	// The constructor sets this to true, so a subclass that wants it off has to clear it
	// explicitly.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewCamera", meta = (AllowPrivateAccess = "TRUE"))
	bool bRotationAffectsSubject;

	// Found anew in each session, since Transient keeps it out of saved data. The UPROPERTY mark
	// lets the engine clear the pointer when the socket actor is destroyed, so a null check is
	// meaningful.
	UPROPERTY(EditInstanceOnly, BlueprintReadWrite, Transient, Category = "KilnAssetViewCamera", meta = (AllowPrivateAccess = "TRUE"))
	AKilnAssetViewSocket* AssetSocket;
};
