/*
 * Declares the settings of a ground query, together with one function that takes the mesh and one
 * that takes a target point and an offset and answers a vector. The foot and from-bone detectors
 * derive from it and inherit both functions. The settings are private, so C++ code in those
 * classes cannot name them.
 */
#pragma once

#include "Components/ActorComponent.h"
#include "Containers/EnumAsByte.h"
#include "CoreMinimal.h"
#include "Engine/EngineTypes.h"
#include "BaseGroundDetectorComponent.generated.h"

class USkinnedMeshComponent;

// Finds the ground under a point of a skinned mesh by tracing down from a named transform of the mesh.
UCLASS(Blueprintable, BlueprintType, meta = (BlueprintSpawnableComponent))
class ANIMTOOLKIT_API UBaseGroundDetectorComponent : public UActorComponent
{
	GENERATED_BODY()

public:
	UBaseGroundDetectorComponent();

	UFUNCTION(BlueprintCallable)
	FVector GetGroundPosition(const FVector targetPos, const FVector extraOffset);

	UFUNCTION(BlueprintCallable)
	void InitSkinnedMeshComponent(USkinnedMeshComponent* mesh);

private:
	// BlueprintReadWrite on a private member needs AllowPrivateAccess; it opens the property to
	// Blueprints while C++ access stays private.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseGroundDetectorComponent", meta = (AllowPrivateAccess = "TRUE"))
	FName _startTransformName;

	// TEnumAsByte stores the unscoped engine enumeration in a single byte.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseGroundDetectorComponent", meta = (AllowPrivateAccess = "TRUE"))
	TEnumAsByte<ECollisionChannel> _walkableCollisionChannel;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseGroundDetectorComponent", meta = (AllowPrivateAccess = "TRUE"))
	bool _traceComplex;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseGroundDetectorComponent", meta = (AllowPrivateAccess = "TRUE"))
	float _extraTraceDistance;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "BaseGroundDetectorComponent", meta = (AllowPrivateAccess = "TRUE"))
	USkinnedMeshComponent* _skinnedMeshComponent;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "BaseGroundDetectorComponent", meta = (AllowPrivateAccess = "TRUE"))
	FName _startSlopeTransformName;
};
