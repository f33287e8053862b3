/*
 * Starts the gamma subsystem with an interpolation speed of 1.
 */
#include "GammaSubsystem.h"

UGammaSubsystem::UGammaSubsystem() : _gammaInterpSpeed(1.0f) {}
