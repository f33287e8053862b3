/*
 * Constructs the texture base class and cube textures, adding no defaults of their own.
 */
#include "Engine/Texture.h"
#include "Engine/TextureCube.h"

UTexture::UTexture(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

UTextureCube::UTextureCube(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}
