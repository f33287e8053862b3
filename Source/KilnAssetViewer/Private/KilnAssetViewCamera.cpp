/*
 * Builds the default objects of the orbit camera and of the socket that holds a subject, and
 * defines their Blueprint-facing calls together with two input-mode calls. The work is in the two
 * constructors, which create the subobjects and set the few defaults that differ from zero or are
 * worth spelling out. Outside them no body reads or writes a member: getters return a fixed value
 * and setters are empty. Calling a setter therefore does not change what the matching getter
 * returns.
 */
#include "KilnAssetViewCamera.h"
#include "KilnAssetViewInputModeBPLibrary.h"
#include "KilnAssetViewSocket.h"
#include "KilnAssetViewSpringArmComponent.h"

// The arm and the camera are left unattached and neither is the root: the camera's
// Blueprint sets them up.
AKilnAssetViewCamera::AKilnAssetViewCamera(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	// CreateDefaultSubobject may only be called while the object is being constructed. The text
	// names identify the components in saved Blueprints, so renaming one detaches the data stored
	// under the old name.
	SpringArm = CreateDefaultSubobject<UKilnAssetViewSpringArmComponent>(TEXT("SpringArm"));
	Camera = CreateDefaultSubobject<UCameraComponent>(TEXT("Camera"));
	// Only these two flags need setting, because a UObject starts in zero-filled memory and the
	// remaining fields begin as 0, false, null or None.
	bUseAutoFocus = true;
	bRotationAffectsSubject = true;
}

float AKilnAssetViewCamera::GetAspectRatio() const
{
	// A caller that divides by the ratio, such as 1920 / ratio for a height, must test for zero
	// first.
	return 0.0f;
}

float AKilnAssetViewCamera::GetExposureBias() const
{
	return 0.0f;
}

float AKilnAssetViewCamera::GetFieldOfView() const
{
	return 0.0f;
}

// The engine declares this enum as a plain enum inside a namespace, so reflection needs the
// TEnumAsByte wrapper to store it as one byte. The enumerator below converts to it implicitly.
TEnumAsByte<ECameraProjectionMode::Type> AKilnAssetViewCamera::GetProjectionMode() const
{
	return ECameraProjectionMode::Perspective;
}

FVector AKilnAssetViewCamera::GetRelativePivot() const
{
	return FVector();
}

float AKilnAssetViewCamera::GetRollAngle() const
{
	return 0.0f;
}

FVector AKilnAssetViewCamera::GetRotation() const
{
	return FVector();
}

bool AKilnAssetViewCamera::GetRotationAffectsSubject() const
{
	return false;
}

FName AKilnAssetViewCamera::GetSocketName() const
{
	// NAME_None equals a default-constructed FName, so callers can test the result with IsNone().
	return NAME_None;
}

float AKilnAssetViewCamera::GetZoom() const
{
	return 0.0f;
}

void AKilnAssetViewCamera::PickFocusWithCursor() {}

void AKilnAssetViewCamera::PickPivotWithCursor() {}

void AKilnAssetViewCamera::ResetPivot(bool bAllowCameraLag) {}

void AKilnAssetViewCamera::ResetRotation(bool bAllowCameraLag) {}

void AKilnAssetViewCamera::ResetZoom(bool bAllowCameraLag) {}

void AKilnAssetViewCamera::SetAspectRatio(float NewAspectRatio) {}

void AKilnAssetViewCamera::SetAutoFocusOffset(FVector NewFocusTargetOffsetXY) {}

void AKilnAssetViewCamera::SetBlurAmount(float NewBlurAmount) {}

void AKilnAssetViewCamera::SetExposureBias(float NewExposureBias) {}

void AKilnAssetViewCamera::SetFieldOfView(float NewFieldOfView) {}

void AKilnAssetViewCamera::SetProjectionMode(TEnumAsByte<ECameraProjectionMode::Type> NewProjectionMode) {}

void AKilnAssetViewCamera::SetRelativePivot(FVector NewPivot) {}

void AKilnAssetViewCamera::SetRollAngle(float NewRollAngle) {}

void AKilnAssetViewCamera::SetRotation(const FVector& NewRotation) {}

void AKilnAssetViewCamera::SetRotationAffectsSubject(bool bNewRotationAffectsSubject) {}

void AKilnAssetViewCamera::SetShowAutoFocusTarget(bool bNewValue) {}

void AKilnAssetViewCamera::SetSocketMeshInfo(FGameplayTag NewSocketMeshInfo) {}

void AKilnAssetViewCamera::SetSocketName(FName NewSocketName) {}

// Being const, this can be called through a const camera pointer, unlike the other setters of this
// class.
void AKilnAssetViewCamera::SetSubjectZRotation(float Rotation) const {}

void AKilnAssetViewCamera::SetUseAutoFocus(bool bNewValue) {}

void AKilnAssetViewCamera::SetUseDepthOfField(bool bNewValue) {}

void AKilnAssetViewCamera::SetZoom(float NewZoom) {}

void AKilnAssetViewCamera::ZoomFit(const FVector& CenterOfMass, const FBox& Bounds, const FVector& Padding) {}

// The target point's own components are left as they are.
AKilnAssetViewSocket::AKilnAssetViewSocket(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer)
{
	// Subobject names need only be unique within their owner, so this does not clash with the
	// camera's SpringArm.
	SpringArm = CreateDefaultSubobject<UKilnAssetViewSpringArmComponent>(TEXT("SpringArm"));
	// Clockwise is enumerator 0, so this spells out the value that zero-filled memory would
	// already give.
	AutoRotateDirection = EKilnAssetViewRotation::Clockwise;
}

FTransform AKilnAssetViewSocket::GetAssetTransform() const
{
	return FTransform::Identity();
}

EKilnAssetViewRotation AKilnAssetViewSocket::GetAutoRotateDirection() const
{
	return EKilnAssetViewRotation::Clockwise;
}

bool AKilnAssetViewSocket::GetAutoRotateEnabled() const
{
	return false;
}

float AKilnAssetViewSocket::GetAutoRotateSpeed() const
{
	return 0.0f;
}

void AKilnAssetViewSocket::SetAssetLocation(const FVector& NewLocation) {}

void AKilnAssetViewSocket::SetAssetRotation(const FRotator& NewRotation) {}

void AKilnAssetViewSocket::SetAutoRotateDirection(EKilnAssetViewRotation NewDirection) {}

void AKilnAssetViewSocket::SetAutoRotateEnabled(bool bNewValue) {}

void AKilnAssetViewSocket::SetAutoRotateSpeed(float NewSpeed) {}

void UKilnAssetViewInputModeBPLibrary::SetInputMode_Control(APlayerController* PlayerController, const bool bFlushInput) {}

void UKilnAssetViewInputModeBPLibrary::SetInputMode_UI(APlayerController* PlayerController, const bool bFlushInput) {}
