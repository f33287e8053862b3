/*
 * Constructs the level sequence actor, the default constructor delegating with the current
 * initializer.
 */
#include "LevelSequenceActor.h"

ALevelSequenceActor::ALevelSequenceActor() : ALevelSequenceActor(FObjectInitializer::Get()) {}

ALevelSequenceActor::ALevelSequenceActor(const FObjectInitializer& ObjectInitializer) : Super(ObjectInitializer) {}
