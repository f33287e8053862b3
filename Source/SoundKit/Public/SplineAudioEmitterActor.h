#pragma once

#include "CoreMinimal.h"
#include "GameFramework/Actor.h"
#include "SplineAudioEmitterActor.generated.h"

class UAkComponent;
class USceneComponent;
class USplineComponent;

// An actor that emits a Wwise sound along a spline. Its three components are made
// with it; none is attached to another and none is its root.
UCLASS(BlueprintType, Blueprintable)
class SOUNDKIT_API ASplineAudioEmitterActor : public AActor
{
	GENERATED_BODY()

public:
	ASplineAudioEmitterActor();

	UFUNCTION(BlueprintCallable)
	UAkComponent* GetEmitterComponent();

	UFUNCTION(BlueprintCallable)
	USplineComponent* GetSplineComponent();

protected:
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "SplineAudioEmitterActor")
	USceneComponent* _root;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "SplineAudioEmitterActor")
	USplineComponent* _theSpline;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "SplineAudioEmitterActor")
	UAkComponent* _emitter;
};
