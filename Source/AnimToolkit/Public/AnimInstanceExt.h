/*
 * Declares a Blueprint function library whose static queries take an animation instance and hand
 * back an actor, a character, a mesh component or another instance.
 */
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "AnimInstanceExt.generated.h"

class AActor;
class ACharacter;
class UAnimInstance;
class USkeletalMeshComponent;

// Queries on an animation instance: its owners and its sub-instances.
UCLASS(Blueprintable, BlueprintType)
class ANIMTOOLKIT_API UAnimInstanceExt : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UAnimInstanceExt();

	// BlueprintPure gives the node no execution pins, so a graph may evaluate it again for each
	// node that uses its result.
	UFUNCTION(BlueprintCallable, BlueprintPure)
	static AActor* GetOwningActor(const UAnimInstance* animInstance);

	UFUNCTION(BlueprintCallable, BlueprintPure)
	static ACharacter* GetOwningCharacter(const UAnimInstance* animInstance);

	UFUNCTION(BlueprintCallable, BlueprintPure)
	static USkeletalMeshComponent* GetOwningCharacterSkeletalMeshComponent(const UAnimInstance* animInstance);

	UFUNCTION(BlueprintCallable, BlueprintPure)
	static USkeletalMeshComponent* GetRootSkeletalMeshComponent(const UAnimInstance* animInstance);

	// The class is a plain UClass pointer and the result a UAnimInstance, so callers cast it to
	// the type they want.
	UFUNCTION(BlueprintCallable, BlueprintPure)
	static UAnimInstance* GetSubAnimInstance(const UAnimInstance* root, UClass* type);
};
