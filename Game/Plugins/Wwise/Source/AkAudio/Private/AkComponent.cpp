/*
 * Defines the component's constructor, which is empty and so keeps the USceneComponent defaults.
 */
#include "AkComponent.h"

UAkComponent::UAkComponent() {}
