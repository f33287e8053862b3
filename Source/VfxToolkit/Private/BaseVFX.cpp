/*
 * Constructs the effect actor with its server-loading flag off.
 */
#include "BaseVFX.h"

ABaseVFX::ABaseVFX() : _shouldLoadOnServer(false) {}
