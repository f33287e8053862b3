/*
 * Defines the constructors of the two asset classes; both are empty, so construction adds nothing
 * to UObject's.
 */
#include "AkAudioBank.h"
#include "AkAudioEvent.h"

UAkAudioEvent::UAkAudioEvent() {}

UAkAudioBank::UAkAudioBank() {}
