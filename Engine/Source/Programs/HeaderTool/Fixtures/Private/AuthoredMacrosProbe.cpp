#include "AuthoredMacrosProbe.h"

// The constructors give deprecated members their initializers, which g++ counts
// as uses of them and warns of: what a module's author sees there is checked
// elsewhere (Tests/Uncompilable/DeprecatedUse), and a clean build prints none.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wdeprecated-declarations"

FAuthoredConstructedValue::FAuthoredConstructedValue() : Y(1)
{
}

UAuthoredMacrosProbe::UAuthoredMacrosProbe() : Y(3)
{
}
#pragma GCC diagnostic pop

int32 UAuthoredMacrosProbe::GetOld() const
{
	return 0;
}

int32 UAuthoredMacrosProbe::GetOlder() const
{
	return 0;
}

int32 UAuthoredMacrosProbe::GetY() const
{
	return Y;
}

int32 UAuthoredMarkedProbe::GetStatic()
{
	return 0;
}

int32 UAuthoredMarkedProbe::GetVirtual() const
{
	return 0;
}

const FString& UAuthoredMarkedProbe::GetName() const
{
	static const FString None;
	return None;
}

void UAuthoredMarkedProbe::SetMarked(int32 Value, const FString& Name)
{
}
