#include "ReflectionTestSupport.h"
#include "Engine/DataTable.h"
#include "VELExcludableTableRowWithId.h"

using namespace ReflectionTest;

namespace
{
	constexpr EPropertyFlags EditAndBlueprint = CPF_Edit | CPF_BlueprintVisible;

	struct FExpectedProperty
	{
		const char* Owner;
		const char* Name;
		const char* CppType;
		EPropertyFlags Flags;
		const char* Category;
		bool bAllowPrivateAccess;
	};

	// Every property of the module: owner, type, flags and metadata.
	const FExpectedProperty ExpectedProperties[] = {
		{"VELTableRowBaseWithId", "Id", "FName", EditAndBlueprint | CPF_NativeAccessSpecifierPublic, "VELTableRowBaseWithId", false},
		{"VELExcludableTableRow", "InclusionVersion", "FString", EditAndBlueprint | CPF_NativeAccessSpecifierPublic, "VELExcludableTableRow", false},
		{"VELExcludableTableRowWithId", "InclusionVersion", "FString", EditAndBlueprint | CPF_NativeAccessSpecifierPublic, "VELExcludableTableRowWithId", false},
		{"DataTableProxy", "AssetPtr", "TSoftObjectPtr<UDataTable>", EditAndBlueprint | CPF_NativeAccessSpecifierProtected, "DataTableProxy", false},
		{"VELTunableRowHandle", "_dataTableRowHandle", "FDataTableRowHandle", EditAndBlueprint | CPF_NativeAccessSpecifierPrivate, "VELTunableRowHandle", true},
		{"VELTunableRowHandle", "_defaultValue", "float", EditAndBlueprint | CPF_NativeAccessSpecifierPrivate, "VELTunableRowHandle", true},
		{"VELTunableRowHandle", "_isOptional", "bool", EditAndBlueprint | CPF_NativeAccessSpecifierPrivate, "VELTunableRowHandle", true},
		{"VELTunableRowHandleOverride", "_dataTableRowHandle", "FDataTableRowHandle", EditAndBlueprint | CPF_NativeAccessSpecifierPrivate, "VELTunableRowHandleOverride", true},
		{"VELTunableRowHandleOverride", "_overrideValue", "float", EditAndBlueprint | CPF_NativeAccessSpecifierPrivate, "VELTunableRowHandleOverride", true},
		{"VELTunableRowHandleOverride", "_isExportedToBackend", "bool", EditAndBlueprint | CPF_NativeAccessSpecifierPrivate, "VELTunableRowHandleOverride", true},
		{"VELTunablesDeveloperSettings", "Priorities", "TArray<FGameplayTag>", CPF_Edit | CPF_NativeAccessSpecifierProtected, "VELTunablesDeveloperSettings", false},
		{"VELTunableOverrides", "_overrides", "TArray<FVELTunableRowHandleOverride>", EditAndBlueprint | CPF_NativeAccessSpecifierPrivate, "VELTunableOverrides", true},
	};
}

class TableRowKitTest : public ::testing::Test
{
protected:
	void SetUp() override { LoadModule("TableRowKit"); }

	static FString PathOf(const char* Name) { return FString("/Script/TableRowKit.") + Name; }
	static UStruct* Owner(const char* Name) { return FindObject<UStruct>(nullptr, PathOf(Name).View()); }
};

TEST_F(TableRowKitTest, PackageHoldsTheModuleTypes)
{
	EXPECT_EQ(CountPackage("/Script/TableRowKit"), (FPackageCounts{.Classes = 4, .Structures = 8}));
	IModuleInterface* Module = FModuleManager::Get().GetModule("TableRowKit");
	ASSERT_TRUE(Module);
	EXPECT_TRUE(Module->IsGameModule());
}

TEST_F(TableRowKitTest, RowStructuresDeriveFromTheirBases)
{
	struct FCase
	{
		const char* Struct;
		const char* Super;
	};
	const FCase Cases[] = {
		{"VELTableRowBase", "/Script/Engine.TableRowBase"},
		{"VELTableRowBaseWithId", "/Script/TableRowKit.VELTableRowBase"},
		{"VELExcludableTableRow", "/Script/TableRowKit.VELTableRowBase"},
		{"VELExcludableTableRowWithId", "/Script/TableRowKit.VELTableRowBaseWithId"},
		{"VELTunableRowBase", "/Script/TableRowKit.VELTableRowBase"},
	};
	for (const FCase& Case : Cases)
	{
		UScriptStruct* Struct = Find<UScriptStruct>(PathOf(Case.Struct).View());
		ASSERT_TRUE(Struct) << Case.Struct;
		ASSERT_TRUE(Struct->GetSuperStruct()) << Case.Struct;
		EXPECT_EQ(Struct->GetSuperStruct()->GetPathName(), Case.Super) << Case.Struct;
		EXPECT_EQ(Struct->GetMetaData("BlueprintType"), "true") << Case.Struct;
	}
	UScriptStruct* ExcludableWithId = Find<UScriptStruct>("/Script/TableRowKit.VELExcludableTableRowWithId");
	EXPECT_FALSE(ExcludableWithId->IsChildOf(Find<UScriptStruct>("/Script/TableRowKit.VELExcludableTableRow")));
	for (const char* Name : {"VELTunableRowHandle", "VELTunableRowHandleOverride", "DataTableProxy"})
	{
		EXPECT_EQ(Find<UScriptStruct>(PathOf(Name).View())->GetSuperStruct(), nullptr) << Name;
	}
}

TEST_F(TableRowKitTest, PropertiesCarryTheirTypesFlagsAndMetadata)
{
	for (const FExpectedProperty& Expected : ExpectedProperties)
	{
		SCOPED_TRACE(std::string(Expected.Owner) + "." + Expected.Name);
		UStruct* Struct = Owner(Expected.Owner);
		ASSERT_TRUE(Struct);
		FProperty* Property = nullptr;
		for (FField* Field = Struct->ChildProperties; Field; Field = Field->Next)
		{
			if (Field->GetFName() == FName(Expected.Name)) Property = static_cast<FProperty*>(Field);
		}
		ASSERT_TRUE(Property) << "declared by the type itself";
		EXPECT_EQ(Property->GetCPPType(), Expected.CppType);
		EXPECT_TRUE(Property->HasAllPropertyFlags(Expected.Flags)) << *FString::Printf("flags %llx", (unsigned long long)Property->PropertyFlags);
		EXPECT_FALSE(Property->HasAnyPropertyFlags(CPF_BlueprintReadOnly | CPF_Transient | CPF_Net | CPF_Config));
		EXPECT_EQ(Property->HasAnyPropertyFlags(CPF_BlueprintVisible), (Expected.Flags & CPF_BlueprintVisible) != 0);
		EXPECT_EQ(Property->GetMetaData("Category"), Expected.Category);
		EXPECT_EQ(Property->HasMetaData("AllowPrivateAccess"), Expected.bAllowPrivateAccess);
		if (Expected.bAllowPrivateAccess)
		{
			EXPECT_EQ(Property->GetMetaData("AllowPrivateAccess"), "TRUE");
		}
		EXPECT_EQ(Property->ArrayDim, 1);
	}
	FBoolProperty* IsOptional = FindProperty<FBoolProperty>(Owner("VELTunableRowHandle"), "_isOptional");
	ASSERT_TRUE(IsOptional);
	EXPECT_TRUE(IsOptional->IsNativeBool()) << "a full byte, not a bit field";
}

TEST_F(TableRowKitTest, StructureDefaults)
{
	{
		FStructValue Row(Find<UScriptStruct>("/Script/TableRowKit.VELExcludableTableRowWithId"));
		FVELExcludableTableRowWithId* Value = Row.As<FVELExcludableTableRowWithId>();
		EXPECT_TRUE(Value->Id.IsNone());
		EXPECT_TRUE(Value->InclusionVersion.IsEmpty());
	}
	{
		UScriptStruct* Struct = Find<UScriptStruct>("/Script/TableRowKit.VELTunableRowHandle");
		FStructValue Handle(Struct);
		FStructProperty* RowHandle = FindProperty<FStructProperty>(Struct, "_dataTableRowHandle");
		const FDataTableRowHandle* Row = RowHandle->ContainerPtrToValuePtr<FDataTableRowHandle>(Handle.Get());
		EXPECT_EQ(Row->DataTable, nullptr);
		EXPECT_TRUE(Row->RowName.IsNone());
		EXPECT_EQ(FindProperty<FFloatProperty>(Struct, "_defaultValue")->GetPropertyValue_InContainer(Handle.Get()), 0.0f);
		EXPECT_FALSE(FindProperty<FBoolProperty>(Struct, "_isOptional")->GetPropertyValue_InContainer(Handle.Get()));
	}
	{
		UScriptStruct* Struct = Find<UScriptStruct>("/Script/TableRowKit.VELTunableRowHandleOverride");
		FStructValue Override(Struct);
		EXPECT_EQ(FindProperty<FFloatProperty>(Struct, "_overrideValue")->GetPropertyValue_InContainer(Override.Get()), 0.0f);
		EXPECT_FALSE(FindProperty<FBoolProperty>(Struct, "_isExportedToBackend")->GetPropertyValue_InContainer(Override.Get()));
	}
	{
		UScriptStruct* Struct = Find<UScriptStruct>("/Script/TableRowKit.DataTableProxy");
		FStructValue Proxy(Struct);
		const FSoftObjectPtr* Asset = FindProperty<FSoftObjectProperty>(Struct, "AssetPtr")->ContainerPtrToValuePtr<FSoftObjectPtr>(Proxy.Get());
		EXPECT_TRUE(Asset->IsNull());
		EXPECT_EQ(Asset->Get(), nullptr);
	}
}

TEST_F(TableRowKitTest, RowsValidateAsTheirEngineBaseThroughItsPointer)
{
	for (const char* Name : {"VELTableRowBase", "VELTableRowBaseWithId", "VELExcludableTableRow", "VELExcludableTableRowWithId", "VELTunableRowBase"})
	{
		FStructValue Row(Find<UScriptStruct>(PathOf(Name).View()));
		FTableRowBase* Base = Row.As<FTableRowBase>();
		TArray<FText> Errors;
		EXPECT_EQ(Base->IsDataValid(Errors), EDataValidationResult::NotValidated) << Name;
		EXPECT_EQ(int(Base->IsDataValid(Errors)), 2) << Name;
		EXPECT_TRUE(Errors.IsEmpty()) << Name;
		TArray<FString> Problems;
		Base->OnPostDataImport(nullptr, "Row", Problems);
		Base->OnDataTableChanged(nullptr, "Row");
		EXPECT_TRUE(Problems.IsEmpty()) << Name;
	}
}

TEST_F(TableRowKitTest, ClassesFlagsDefaultsAndInheritedMetadata)
{
	UClass* Utilities = Find<UClass>("/Script/TableRowKit.DataTableExclusionUtilities");
	ASSERT_TRUE(Utilities);
	EXPECT_TRUE(Utilities->HasAllClassFlags(CLASS_Abstract | CLASS_Native | CLASS_RequiredAPI));
	EXPECT_EQ(Utilities->GetSuperClass(), UObject::StaticClass());
	EXPECT_EQ(Utilities->ClassConfigName, FName("Engine"));
	EXPECT_EQ(Utilities->GetMetaData("IsBlueprintBase"), "true");
	EXPECT_EQ(Utilities->GetMetaData("BlueprintType"), "true");
	EXPECT_EQ(StaticConstructObject_Internal(Utilities, nullptr, NAME_None), nullptr) << "abstract: cannot be instanced";

	UClass* Settings = Find<UClass>("/Script/TableRowKit.VELTunablesDeveloperSettings");
	EXPECT_EQ(Settings->GetSuperClass()->GetPathName(), "/Script/DeveloperSettings.DeveloperSettings");
	EXPECT_FALSE(Settings->HasAnyClassFlags(CLASS_Abstract | CLASS_Config | CLASS_DefaultConfig));
	EXPECT_EQ(Settings->ClassConfigName, FName("Engine"));
	UObject* SettingsDefaults = Settings->GetDefaultObject();
	FArrayProperty* Priorities = FindProperty<FArrayProperty>(Settings, "Priorities");
	EXPECT_EQ(FScriptArrayHelper(Priorities, Priorities->ContainerPtrToValuePtr(SettingsDefaults)).Num(), 0);

	UClass* Overrides = Find<UClass>("/Script/TableRowKit.VELTunableOverrides");
	EXPECT_EQ(Overrides->GetSuperClass()->GetPathName(), "/Script/Engine.DataAsset");
	EXPECT_FALSE(Overrides->HasAnyClassFlags(CLASS_Abstract)) << "its base is abstract, it is not";
	FArrayProperty* OverrideList = FindProperty<FArrayProperty>(Overrides, "_overrides");
	EXPECT_EQ(FScriptArrayHelper(OverrideList, OverrideList->ContainerPtrToValuePtr(Overrides->GetDefaultObject())).Num(), 0);

	UClass* Tunables = Find<UClass>("/Script/TableRowKit.VELTunablesDataTable");
	EXPECT_EQ(Tunables->GetSuperClass()->GetPathName(), "/Script/Engine.DataTable");
	EXPECT_EQ(Tunables->GetMetaData("AutoExpandCategories"), "DataTable,ImportOptions");
	EXPECT_EQ(Tunables->ChildProperties, nullptr);
	EXPECT_EQ(Tunables->Children, nullptr) << "no functions of its own";
}

TEST_F(TableRowKitTest, GetInclusionVersionsAnswersAnEmptyArray)
{
	UClass* Utilities = Find<UClass>("/Script/TableRowKit.DataTableExclusionUtilities");
	UFunction* Function = Utilities->FindFunctionByName("GetInclusionVersions");
	ASSERT_TRUE(Function);
	EXPECT_TRUE(Function->HasAnyFunctionFlags(FUNC_Static | FUNC_BlueprintCallable | FUNC_Native | FUNC_Public));
	EXPECT_EQ(Function->GetMetaData("Category"), "");
	EXPECT_EQ(Function->NumParms, 1) << "only the result";
	FProperty* Result = Function->GetReturnProperty();
	ASSERT_TRUE(Result);
	EXPECT_EQ(Result->GetCPPType(), "TArray<FString>");
	for (int32 Call = 0; Call < 2; ++Call)
	{
		struct
		{
			TArray<FString> ReturnValue{"stale"};
		} Parms;
		Utilities->GetDefaultObject()->ProcessEvent(Function, &Parms);
		EXPECT_TRUE(Parms.ReturnValue.IsEmpty());
	}
}
