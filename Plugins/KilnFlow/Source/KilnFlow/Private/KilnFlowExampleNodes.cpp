/*
 * Defines the constructors and inputs of the example nodes, which differ in the number of inputs
 * and the data they take. The constructors set nothing, so the defaults of the base node, such as
 * bIsNodeAsync being true, apply.
 */
#include "KilnFlowNode_ExampleA.h"
#include "KilnFlowNode_ExampleB.h"
#include "KilnFlowNode_ExampleC.h"
#include "KilnFlowNode_ExampleD.h"

UKilnFlowNode_ExampleA::UKilnFlowNode_ExampleA() {}

void UKilnFlowNode_ExampleA::InputA() {}

UKilnFlowNode_ExampleB::UKilnFlowNode_ExampleB() {}

void UKilnFlowNode_ExampleB::InputA() {}

void UKilnFlowNode_ExampleB::InputB() {}

UKilnFlowNode_ExampleC::UKilnFlowNode_ExampleC() {}

void UKilnFlowNode_ExampleC::InputA(int32 Integer, UObject* ObjectInstance) {}

void UKilnFlowNode_ExampleC::InputB(int32 Integer, UObject* ObjectInstance) {}

UKilnFlowNode_ExampleD::UKilnFlowNode_ExampleD() {}

void UKilnFlowNode_ExampleD::Configure(int32 Integer) {}

void UKilnFlowNode_ExampleD::InputA(int32 Integer) {}
