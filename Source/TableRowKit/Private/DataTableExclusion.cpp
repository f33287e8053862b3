/*
 * Holds two empty constructors and a version query that returns an empty array.
 */
#include "DataTableExclusionUtilities.h"
#include "DataTableProxy.h"

FDataTableProxy::FDataTableProxy() {}

UDataTableExclusionUtilities::UDataTableExclusionUtilities() {}

TArray<FString> UDataTableExclusionUtilities::GetInclusionVersions()
{
	return TArray<FString>();
}
