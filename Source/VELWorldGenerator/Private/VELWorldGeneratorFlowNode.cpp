/*
 * Holds the native bodies of the flow node; they keep no state, and IsGenerationCompleted answers
 * false whatever was called before.
 */
#include "VELWorldGeneratorFlowNode.h"

UVELWorldGeneratorFlowNode::UVELWorldGeneratorFlowNode() {}

void UVELWorldGeneratorFlowNode::GenerateWorld() {}

bool UVELWorldGeneratorFlowNode::IsGenerationCompleted()
{
	return false;
}

void UVELWorldGeneratorFlowNode::RegisterPlayerController(APlayerController* inPlayerController) {}

void UVELWorldGeneratorFlowNode::UnregisterPlayerController(APlayerController* inPlayerController) {}
