/*
 * Returns a fixed null or false from each function without reading the arguments, so callers must
 * be ready for a null actor or object.
 */
#include "KilnFlowFunctionLibrary.h"

UKilnFlowFunctionLibrary::UKilnFlowFunctionLibrary() {}

AActor* UKilnFlowFunctionLibrary::GetNodeOwningActor(const UKilnFlowNode* NodePtr)
{
	return nullptr;
}

bool UKilnFlowFunctionLibrary::HasAuthority(const UKilnFlowNode* NodePtr)
{
	return false;
}

bool UKilnFlowFunctionLibrary::IsFlowNodeCDO(const UKilnFlowNode* FlowNode)
{
	return false;
}

UObject* UKilnFlowFunctionLibrary::SpawnFlowNodeFromDefault(UObject* Outer, UClass* ClassType, UObject* DefaultTemplate)
{
	return nullptr;
}
