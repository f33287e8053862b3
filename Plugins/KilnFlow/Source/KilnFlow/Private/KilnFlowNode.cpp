/*
 * Sets the defaults that derived nodes inherit: asynchronous, and ticking enabled.
 */
#include "KilnFlowNode.h"
#include "KilnTickableFlowNode.h"

UKilnFlowNode::UKilnFlowNode() : bIsNodeAsync(true) {}

UKilnTickableFlowNode::UKilnTickableFlowNode() : bIsTickingEnabled(true) {}

void UKilnTickableFlowNode::SetTicking(bool bShouldTick) {}
