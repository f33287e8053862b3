// The module's shared macros, which HeaderTool does not read (the manifest does not list this header).
#pragma once

#define PROBE_NAMESPACE_BEGIN namespace ProbeNs {
#define PROBE_NAMESPACE_END }
