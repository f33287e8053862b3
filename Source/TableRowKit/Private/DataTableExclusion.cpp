#include "DataTableExclusionUtilities.h"
#include "DataTableProxy.h"

FDataTableProxy::FDataTableProxy()
{
}

UDataTableExclusionUtilities::UDataTableExclusionUtilities() : Super(FObjectInitializer::Get())
{
}

TArray<FString> UDataTableExclusionUtilities::GetInclusionVersions()
{
	return TArray<FString>();
}
