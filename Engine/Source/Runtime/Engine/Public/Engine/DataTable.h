#pragma once

#include "CoreMinimal.h"
#include "UObject/Object.h"
#include "Misc/DataValidation.h"
#include "DataTable.generated.h"

class UDataTable;

// Base of the rows of data tables. Row structures derive from it; a table
// destroys and validates its rows through it.
USTRUCT(BlueprintInternalUseOnly)
struct ENGINE_API FTableRowBase
{
	GENERATED_BODY()

	FTableRowBase() = default;
	virtual ~FTableRowBase() = default;

	// Called after the row has been imported from text.
	virtual void OnPostDataImport(const UDataTable* InDataTable, const FName InRowName, TArray<FString>& OutCollectedImportProblems) {}
	// Called when the table that holds the row has changed.
	virtual void OnDataTableChanged(const UDataTable* InDataTable, const FName InRowName) {}
	// Rows are not validated unless they say otherwise.
	virtual EDataValidationResult IsDataValid(TArray<FText>& ValidationErrors) { return EDataValidationResult::NotValidated; }
};

// An asset holding rows of one row structure, keyed by row name.
UCLASS(MinimalAPI, BlueprintType, AutoExpandCategories = "DataTable,ImportOptions")
class UDataTable : public UObject
{
	GENERATED_BODY()

public:
	ENGINE_API UDataTable(const FObjectInitializer& ObjectInitializer = FObjectInitializer::Get());

	// The columns the editor shows: the row structure's properties, its bases' first.
	ENGINE_API TArray<FName> GetColumnNames() const;

	// The structure of every row of the table; registered structures live as long as their module.
	UScriptStruct* RowStruct;
};

// A reference to one row of one data table.
USTRUCT(BlueprintType)
struct ENGINE_API FDataTableRowHandle
{
	GENERATED_BODY()

	FDataTableRowHandle() : DataTable(nullptr), RowName(NAME_None) {}

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = DataTableRowHandle)
	const UDataTable* DataTable;

	UPROPERTY(EditAnywhere, BlueprintReadWrite, Category = DataTableRowHandle)
	FName RowName;

	bool IsNull() const { return DataTable == nullptr && RowName.IsNone(); }
	bool operator==(const FDataTableRowHandle& Other) const { return DataTable == Other.DataTable && RowName == Other.RowName; }
};
