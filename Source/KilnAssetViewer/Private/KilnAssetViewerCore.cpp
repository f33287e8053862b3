/*
 * Defines the query and selection calls of the viewer, its data sources, their data and the view
 * controller. The types form a chain: a viewer has a selected controller and data source, a data
 * source has selected data, and data has options chosen by string id. No body here reads or writes
 * a member: queries answer null, false or an empty string, and selections do nothing.
 */
#include "KilnAssetViewController.h"
#include "KilnAssetViewData.h"
#include "KilnAssetViewDataSource.h"
#include "KilnAssetViewer.h"

void AKilnAssetViewer::BeginPlay() {}

UKilnAssetViewController* AKilnAssetViewer::GetSelectedAssetViewController() const
{
	return nullptr;
}

UKilnAssetViewDataSource* AKilnAssetViewer::GetSelectedAssetViewDataSource() const
{
	return nullptr;
}

bool AKilnAssetViewer::IsLoading() const
{
	return false;
}

void AKilnAssetViewer::SelectAssetViewDataSource(const FString& AssetViewDataSourceId) {}

void AKilnAssetViewer::OnSelectedAssetViewDataChanged(UKilnAssetViewData* OldAssetViewData, UKilnAssetViewData* NewAssetViewData) {}

FString UKilnAssetViewDataSource::GetDisplayName() const
{
	return FString();
}

FString UKilnAssetViewDataSource::GetId() const
{
	return FString();
}

UKilnAssetViewData* UKilnAssetViewDataSource::GetSelectedAssetViewData() const
{
	return nullptr;
}

bool UKilnAssetViewDataSource::IsLoading() const
{
	return false;
}

void UKilnAssetViewDataSource::SelectAssetViewData(const FString& AssetViewDataId) {}

FString UKilnAssetViewData::GetDisplayName() const
{
	return FString();
}

FString UKilnAssetViewData::GetId() const
{
	return FString();
}

bool UKilnAssetViewData::IsLoading() const
{
	return false;
}

bool UKilnAssetViewData::IsOptionSelected(const FString& OptionId) const
{
	return false;
}

void UKilnAssetViewData::SelectOption(const FString& OptionId) {}

// Neither output is written, so the caller reads back whatever it passed in and should initialise
// both first.
void UKilnAssetViewController::CalculateBounds(const TArray<FString>& InCameraTargets, FVector& OutCenterOfMass, FBox& OutBounds) const {}

void UKilnAssetViewController::GetCameraTargetOptions(TArray<FString>& OutCameraTargetOptions) const {}

bool UKilnAssetViewController::IsLoading() const
{
	return false;
}
