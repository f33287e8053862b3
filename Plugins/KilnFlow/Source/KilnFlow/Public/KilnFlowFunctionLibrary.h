/*
 * Declares static functions, so a Blueprint calls them without an instance and passes the node in
 * as an argument.
 */
#pragma once

#include "CoreMinimal.h"
#include "Kismet/BlueprintFunctionLibrary.h"
#include "KilnFlowFunctionLibrary.generated.h"

// Pointers alone are used here, so forward declarations are enough.
class AActor;
class UKilnFlowNode;

// What Blueprints may ask about flow nodes, and how they spawn one from a template.
UCLASS(Blueprintable, BlueprintType)
class KILNFLOW_API UKilnFlowFunctionLibrary : public UBlueprintFunctionLibrary
{
	GENERATED_BODY()

public:
	UKilnFlowFunctionLibrary();

	UFUNCTION(BlueprintCallable, BlueprintPure)
	static AActor* GetNodeOwningActor(const UKilnFlowNode* NodePtr);

	UFUNCTION(BlueprintCallable, BlueprintPure)
	static bool HasAuthority(const UKilnFlowNode* NodePtr);

	// Not marked pure, so unlike the two queries above it has execution pins.
	UFUNCTION(BlueprintCallable)
	static bool IsFlowNodeCDO(const UKilnFlowNode* FlowNode);

	// The result is a plain UObject, so callers must cast it.
	UFUNCTION(BlueprintCallable)
	static UObject* SpawnFlowNodeFromDefault(UObject* Outer, UClass* ClassType, UObject* DefaultTemplate);
};
