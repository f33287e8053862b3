/*
 * Constructs pawns by passing the object initializer to the base class.
 */
#include "GameFramework/Pawn.h"

APawn::APawn() : APawn(FObjectInitializer::Get()) {}

APawn::APawn(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}
