// A macro as a vendor's header defines it, which PushedMacroProbe.h hides for its body.
#pragma once

#define PushedProbeWidth(Value) ((Value) * 2)
