/*
 * Constructs primitive components by handing the object initializer to the base class.
 */
#include "Components/PrimitiveComponent.h"

UPrimitiveComponent::UPrimitiveComponent(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}
