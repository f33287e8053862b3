/*
 * Groups the settings of one effect into an object that content can edit and Blueprint can
 * subclass; it holds data and declares no functions for Blueprint. The registry component takes
 * pointers to these objects to say which effect a call is about. The constructor sets the numbers
 * and flags, while the transform relies on zeroed object memory.
 */
#pragma once

#include "CoreMinimal.h"
#include "GameplayTagContainer.h"
#include "UObject/Object.h"
#include "VELFXParameterStore.h"
#include "VELFXInstance.generated.h"

class UNiagaraSystem;

// One effect of an actor: the Niagara system, where it plays, which tags it needs and how it renders.
UCLASS(BlueprintType, Blueprintable, MinimalAPI)
class UVELFXInstance : public UObject
{
	GENERATED_BODY()

public:
	VELFX_API UVELFXInstance();
	VELFX_API ~UVELFXInstance() override;

	// Null until content picks a system. Being a UPROPERTY, the pointer is seen by the garbage
	// collector.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELFXInstance")
	UNiagaraSystem* System;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELFXInstance")
	FVector Location;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELFXInstance")
	FRotator Rotation;

	// Has to be set by content: a new object holds (0, 0, 0), not the (1, 1, 1) of an identity
	// transform.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELFXInstance")
	FVector Scale;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELFXInstance")
	FGameplayTagContainer InclusionTags;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELFXInstance")
	FGameplayTagContainer ExclusionTags;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELFXInstance")
	FVELFXParameterStore UserParameters;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELFXInstance")
	int32 TranslucentSortPriority;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELFXInstance")
	float TranslucencySortDistanceOffset;

	// First of six one-bit fields packed into one byte. Their order sets the masks, from 1 here to
	// 32 for the last, so a wider member placed between them would split the byte.
	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELFXInstance")
	uint8 CastShadow : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELFXInstance")
	uint8 ReceivesDecals : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELFXInstance")
	uint8 OverrideCastShadow : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELFXInstance")
	uint8 OverrideReceivesDecals : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELFXInstance")
	uint8 OverrideTranslucencySortPriority : 1;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = "VELFXInstance")
	uint8 OverrideTranslucencySortDistanceOffset : 1;
};
