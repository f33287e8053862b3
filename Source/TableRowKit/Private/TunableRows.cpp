/*
 * Constructs the tunables types; the plain float and bool members are set here because C++ would
 * otherwise leave them indeterminate, while the row handles default themselves.
 */
#include "VELTunableOverrides.h"
#include "VELTunableRowHandle.h"
#include "VELTunableRowHandleOverride.h"
#include "VELTunablesDataTable.h"
#include "VELTunablesDeveloperSettings.h"

FVELTunableRowHandle::FVELTunableRowHandle() : _defaultValue(0.0f), _isOptional(false) {}

FVELTunableRowHandleOverride::FVELTunableRowHandleOverride() : _overrideValue(0.0f), _isExportedToBackend(false) {}

UVELTunablesDeveloperSettings::UVELTunablesDeveloperSettings() {}

UVELTunableOverrides::UVELTunableOverrides() {}

UVELTunablesDataTable::UVELTunablesDataTable() {}
