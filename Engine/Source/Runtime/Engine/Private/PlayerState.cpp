/*
 * Constructs player states by passing the object initializer to the base class.
 */
#include "GameFramework/PlayerState.h"

APlayerState::APlayerState() : APlayerState(FObjectInitializer::Get()) {}

APlayerState::APlayerState(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}
