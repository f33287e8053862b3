// Macros as a vendor's header defines them, which PushedMacroProbe.h hides for its body.
#pragma once

#define PushedProbeWidth(Value) ((Value) * 2)
#define FIXTURE_PUSHED_WIDE 1
