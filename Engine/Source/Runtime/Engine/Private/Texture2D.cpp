/*
 * Constructs 2D textures by handing the object initializer to the base class.
 */
#include "Engine/Texture2D.h"

UTexture2D::UTexture2D(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}
