/*
 * Defines the sprite's forwarding constructor and registers the Paper2D module.
 */
#include "PaperSprite.h"
#include "Modules/ModuleManager.h"

UPaperSprite::UPaperSprite(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}

IMPLEMENT_MODULE(FDefaultModuleImpl, Paper2D)
