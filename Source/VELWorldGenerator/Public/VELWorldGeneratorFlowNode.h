/*
 * Declares an abstract flow node that Blueprints derive from, with two bindable outputs and calls
 * to generate the world, ask for completion and register player controllers.
 */
#pragma once

#include "CoreMinimal.h"
#include "KilnFlowNode.h"
#include "KilnFlowOutputDelegate.h"
#include "VELWorldGeneratorFlowNode.generated.h"

class APlayerController;

// The flow node that generates the game world within a flow.
UCLASS(Abstract, Blueprintable, BlueprintType)
class VELWORLDGENERATOR_API UVELWorldGeneratorFlowNode : public UKilnFlowNode
{
	GENERATED_BODY()

public:
	UVELWorldGeneratorFlowNode();

	UPROPERTY(BlueprintAssignable, Category = "VELWorldGeneratorFlowNode")
	FKilnFlowOutputDelegate Then;

	UPROPERTY(BlueprintAssignable, Category = "VELWorldGeneratorFlowNode")
	FKilnFlowOutputDelegate Done;

	UFUNCTION(BlueprintCallable)
	void GenerateWorld();

	// Neither const nor BlueprintPure, so in a Blueprint graph it is a node with execution pins
	// and runs when execution reaches it.
	UFUNCTION(BlueprintCallable)
	bool IsGenerationCompleted();

	UFUNCTION(BlueprintCallable)
	void RegisterPlayerController(APlayerController* inPlayerController);

	UFUNCTION(BlueprintCallable)
	void UnregisterPlayerController(APlayerController* inPlayerController);
};
