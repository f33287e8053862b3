/*
 * Defines the constructor of an engine subsystem that adds nothing to its base.
 */
#include "KilnUHTSecureCallableSubsystem.h"

UKilnUHTSecureCallableSubsystem::UKilnUHTSecureCallableSubsystem() {}
