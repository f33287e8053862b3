// The module's versioned namespace, which HeaderTool does not read (the manifest does not list this header).
#pragma once

#define PROBE_VERSION_BEGIN inline namespace ProbeV1 {
#define PROBE_VERSION_END }
