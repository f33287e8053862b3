/*
 * Bundles the attachment choices for SpawnFXComponentAttached into one Blueprint value, with a
 * separate method for location, rotation and scale.
 */
#pragma once

#include "CoreMinimal.h"
#include "EVELFXAttachMethod.h"
#include "VELFXAttachParams.generated.h"

class USceneComponent;

// Where and how a spawned effect component is attached.
USTRUCT(BlueprintType)
struct FVELFXAttachParams
{
	GENERATED_BODY()

	VELFX_API FVELFXAttachParams();

	// Instanced makes this an instanced object reference and thereby flags the whole struct as
	// containing one.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Instanced, Category = "VELFXAttachParams")
	USceneComponent* Target;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELFXAttachParams")
	FName PointName;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELFXAttachParams")
	EVELFXAttachMethod LocationMethod;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELFXAttachParams")
	EVELFXAttachMethod RotationMethod;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELFXAttachParams")
	EVELFXAttachMethod ScaleMethod;
};
