#include "RouterSubsystem.h"
#include "TestUStructParameter.h"

URouterSubsystem::URouterSubsystem() {}

// SomeBoolDefaultTrue starts false, whatever its name says: content saved with this default relies on it.
FTestUStructParameter::FTestUStructParameter() : SomeInt(0), SomeEnum(ETestRoutingEnum::Some), SomeBool(false), SomeBoolDefaultTrue(false)
{
	SomeString = TEXT("");
}
