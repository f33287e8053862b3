/*
 * Gives the module's value structs their starting state: an attachment with no target or point
 * name and three relative methods, and an editor record of zero instances that is not visible.
 */
#include "VELFXAttachParams.h"
#include "VELFXParameterStore.h"
#include "VELFXRegistryEditorSystemInfo.h"

FVELFXAttachParams::FVELFXAttachParams()
	: Target(nullptr), PointName(NAME_None), LocationMethod(EVELFXAttachMethod::Relative), RotationMethod(EVELFXAttachMethod::Relative),
	  ScaleMethod(EVELFXAttachMethod::Relative)
{
}

FVELFXRegistryEditorSystemInfo::FVELFXRegistryEditorSystemInfo() : NumberOfInstances(0), IsVisible(false) {}

FVELFXParameterStore::FVELFXParameterStore() {}
