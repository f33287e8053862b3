/*
 * Declares a placed actor that exposes the transform of the shown asset and its automatic turning:
 * on or off, direction and speed. Each of these has a getter, a way to set it and an event, so an
 * interface can follow a value it did not set itself. Location and rotation have separate setters
 * but share one transform getter and one event.
 */
#pragma once

#include "CoreMinimal.h"
#include "EKilnAssetViewRotation.h"
#include "Engine/TargetPoint.h"
#include "KilnAssetViewSocket.generated.h"

class UKilnAssetViewSpringArmComponent;

// Where the shown subject stands; it can turn the subject on its own.
UCLASS(BlueprintType, Blueprintable)
class KILNASSETVIEWER_API AKilnAssetViewSocket : public ATargetPoint
{
	GENERATED_BODY()

public:
	// The type has no parameters and serves four events, so a handler must call the matching
	// getter for the new value, and one handler bound to several of them cannot tell which fired.
	DECLARE_DYNAMIC_MULTICAST_DELEGATE(FPropertyChanged);

	// An FObjectInitializer lets a subclass swap the class of a default subobject before this
	// constructor creates it.
	AKilnAssetViewSocket(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	UFUNCTION(BlueprintCallable, BlueprintPure)
	FTransform GetAssetTransform() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	EKilnAssetViewRotation GetAutoRotateDirection() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	bool GetAutoRotateEnabled() const;

	UFUNCTION(BlueprintCallable, BlueprintPure)
	float GetAutoRotateSpeed() const;

	UFUNCTION(BlueprintCallable)
	void SetAssetLocation(const FVector& NewLocation);

	UFUNCTION(BlueprintCallable)
	void SetAssetRotation(const FRotator& NewRotation);

	UFUNCTION(BlueprintCallable)
	void SetAutoRotateDirection(EKilnAssetViewRotation NewDirection);

	UFUNCTION(BlueprintCallable)
	void SetAutoRotateEnabled(bool bNewValue);

	UFUNCTION(BlueprintCallable)
	void SetAutoRotateSpeed(float NewSpeed);

	UPROPERTY(BlueprintAssignable, Category = "KilnAssetViewSocket")
	FPropertyChanged AssetTransformChanged;

	UPROPERTY(BlueprintAssignable, Category = "KilnAssetViewSocket")
	FPropertyChanged AutoRotateEnabledChanged;

	UPROPERTY(BlueprintAssignable, Category = "KilnAssetViewSocket")
	FPropertyChanged AutoRotateDirectionChanged;

	UPROPERTY(BlueprintAssignable, Category = "KilnAssetViewSocket")
	FPropertyChanged AutoRotateSpeedChanged;

private:
	// Instanced gives each socket its own component object instead of one shared with the class
	// defaults.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "KilnAssetViewSocket", meta = (AllowPrivateAccess = "TRUE"))
	UKilnAssetViewSpringArmComponent* SpringArm;

	// A direct Blueprint write to this field bypasses SetAutoRotateEnabled; the same goes for the
	// two fields below and their setters.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewSocket", meta = (AllowPrivateAccess = "TRUE"))
	bool bAutoRotateEnabled;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewSocket", meta = (AllowPrivateAccess = "TRUE"))
	EKilnAssetViewRotation AutoRotateDirection;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "KilnAssetViewSocket", meta = (AllowPrivateAccess = "TRUE"))
	float AutoRotateSpeed;
};
