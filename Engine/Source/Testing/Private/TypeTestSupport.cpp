#include "TypeTestSupport.h"
#include "ModuleTest.h"
#include <algorithm>
#include <typeinfo>

namespace ReflectionTest
{
	void LoadModule(const char* ModuleName)
	{
		FString Reason;
		ASSERT_TRUE(FModuleManager::Get().LoadModuleWithFailureReason(ModuleName, Reason)) << *Reason;
	}

	std::string JoinedNames(const TArray<FString>& Names)
	{
		std::string Text;
		for (const FString& Name : Names) Text.append(Text.empty() ? "" : " | ").append(Name.View());
		return Text.empty() ? "none" : Text;
	}

	std::ostream& operator<<(std::ostream& Out, const FPackageCounts& Counts)
	{
		return Out << Counts.Classes << " classes, " << Counts.Structures << " structures, " << Counts.Enumerations << " enumerations, "
				   << Counts.DelegateSignatures << " delegate signatures, " << Counts.Interfaces << " interfaces";
	}

	FPackageCounts CountPackage(std::string_view PackagePath)
	{
		FPackageCounts Counts;
		UPackage* Package = FindPackage(PackagePath);
		if (!Package) return Counts;
		ForEachObjectWithOuter(Package, [&](UObject* Object) {
			if (Object->IsA(UDelegateFunction::StaticClass())) ++Counts.DelegateSignatures;
			else if (UClass* Class = Cast<UClass>(Object))
			{
				Class->HasAnyClassFlags(CLASS_Interface) ? ++Counts.Interfaces : ++Counts.Classes;
				ForEachObjectWithOuter(
					Class, [&](UObject* Member) { Counts.DelegateSignatures += Member->IsA(UDelegateFunction::StaticClass()); });
			}
			else if (Object->IsA(UScriptStruct::StaticClass())) ++Counts.Structures;
			else if (Object->IsA(UEnum::StaticClass())) ++Counts.Enumerations;
		});
		return Counts;
	}

	FStructValue::FStructValue(const UScriptStruct* InStruct) : Struct(InStruct)
	{
		Memory = FMemory::Malloc(SIZE_T(Struct->GetPropertiesSize()), uint32(Struct->GetMinAlignment()));
		Struct->InitializeStruct(Memory);
	}

	FStructValue::~FStructValue()
	{
		Struct->DestroyStruct(Memory);
		FMemory::Free(Memory);
	}

	void ExpectEnumerators(const UEnum* Enum, const std::vector<FExpectedEnumerator>& Declared)
	{
		ASSERT_TRUE(Enum);
		SCOPED_TRACE(*Enum->GetName());
		ASSERT_EQ(Enum->NumEnums(), int32(Declared.size()) + 1) << "the declared entries and the generated maximum";
		int64 Highest = -1;
		for (int32 Index = 0; Index < int32(Declared.size()); ++Index)
		{
			EXPECT_EQ(Enum->GetNameByIndex(Index).View(), (Enum->GetName() + "::" + Declared[Index].Name).View());
			EXPECT_EQ(Enum->GetValueByIndex(Index), Declared[Index].Value) << Declared[Index].Name;
			Highest = std::max(Highest, Declared[Index].Value);
		}
		EXPECT_EQ(Enum->GetNameStringByIndex(int32(Declared.size())).View(), (Enum->GetName() + "_MAX").View());
		EXPECT_EQ(Enum->GetValueByIndex(int32(Declared.size())), Highest + 1);
	}

	void ExpectOwnProperties(const UStruct* Owner, const std::vector<FExpectedProperty>& Expected)
	{
		ASSERT_TRUE(Owner);
		SCOPED_TRACE(*Owner->GetName());
		const FProperty* Property = Owner->ChildProperties;
		for (const FExpectedProperty& Each : Expected)
		{
			ASSERT_TRUE(Property) << "missing property " << Each.Name;
			EXPECT_EQ(Property->GetFName().View(), Each.Name);
			EXPECT_EQ(Property->GetCPPType().View(), Each.CppType) << Each.Name;
			EXPECT_EQ(JoinedNames(UE::PropertyFlagNames(Property->PropertyFlags & DeclaredPropertyFlags)),
				JoinedNames(UE::PropertyFlagNames(Each.Flags)))
				<< Each.Name;
			EXPECT_EQ(Property->GetMetaData("Category").View(), Each.Category) << Each.Name;
			EXPECT_EQ(Property->GetMetaData("AllowPrivateAccess").View(), Each.bAllowPrivateAccess ? "TRUE" : "") << Each.Name;
			EXPECT_EQ(Property->ArrayDim, Each.ArrayDim) << Each.Name;
			Property = static_cast<const FProperty*>(Property->Next);
		}
		EXPECT_EQ(Property, nullptr) << "more properties than expected";
	}

	void ExpectExportedBlueprintClass(UClass* Class, std::string_view SuperPath)
	{
		ASSERT_TRUE(Class);
		SCOPED_TRACE(*Class->GetName());
		ASSERT_TRUE(Class->GetSuperClass());
		EXPECT_EQ(Class->GetSuperClass()->GetPathName().View(), SuperPath);
		EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Native | CLASS_RequiredAPI));
		EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Abstract | CLASS_MinimalAPI | CLASS_Transient));
		// Below a base that declares its configuration (actors, components) every class is configured.
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_Config), Class->GetSuperClass()->HasAnyClassFlags(CLASS_Config));
		EXPECT_EQ(Class->ClassConfigName, FName("Engine"));
		EXPECT_EQ(Class->GetMetaData("BlueprintType").View(), "true");
		EXPECT_EQ(Class->GetMetaData("IsBlueprintBase").View(), "true");
		EXPECT_TRUE(Class->GetDefaultObject(false)) << "registration builds the class default object";
	}

	void ExpectBlueprintStruct(const UScriptStruct* Struct, const UScriptStruct* Super)
	{
		ASSERT_TRUE(Struct);
		SCOPED_TRACE(*Struct->GetName());
		EXPECT_EQ(Struct->GetSuperStruct(), Super);
		EXPECT_EQ(Struct->GetMetaData("BlueprintType").View(), "true");
		ASSERT_TRUE(Struct->GetCppStructOps());
		EXPECT_TRUE(Struct->GetCppStructOps()->HasGetTypeHash());
		FStructValue Value(Struct);
		EXPECT_EQ(Struct->GetStructTypeHash(Value.Get()), 0u);
	}

	void ExpectDefaultSubobjects(UClass* Class, const std::vector<FExpectedSubobject>& Expected)
	{
		SCOPED_TRACE(*Class->GetName());
		UObject* Default = Class->GetDefaultObject();
		std::vector<UObject*> Made;
		ForEachObjectWithOuter(Default, [&](UObject* Inner) {
			if (Inner->HasAnyFlags(RF_DefaultSubObject)) Made.push_back(Inner);
		});
		ASSERT_EQ(Made.size(), Expected.size());
		for (size_t Index = 0; Index < Made.size(); ++Index)
		{
			const FExpectedSubobject& Subobject = Expected[Index];
			SCOPED_TRACE(Subobject.Name);
			const FObjectProperty* Field = FindProperty<FObjectProperty>(Class, Subobject.Field);
			ASSERT_TRUE(Field);
			EXPECT_TRUE(Field->HasAllPropertyFlags(CPF_InstancedReference));
			EXPECT_EQ(Field->GetPropertyValue_InContainer(Default), Made[Index]) << "made in this place";
			EXPECT_EQ(Made[Index]->GetFName(), FName(Subobject.Name));
			EXPECT_EQ(Made[Index]->GetClass()->GetPathName().View(), Subobject.ClassPath);
			EXPECT_FALSE(Made[Index]->HasAnyFlags(RF_Transient));
			// Through the components' own properties: the support does not link the engine.
			if (Made[Index]->GetClass()->FindPropertyByName("AttachParent"))
			{
				EXPECT_EQ(ValueText(Made[Index]->GetClass(), Made[Index], "AttachParent"), "null") << "attached by the constructor";
				EXPECT_EQ(ValueText(Made[Index]->GetClass(), Made[Index], "AttachChildren"), "[]")
					<< "something attached to it by the constructor";
			}
		}
		// The constructor makes none of them the root: the root stays what the super's constructor left, none here.
		if (Class->FindPropertyByName("RootComponent") && !ValueOf<UObject*>(Class->GetSuperClass()->GetDefaultObject(), "RootComponent"))
		{
			EXPECT_EQ(ValueOf<UObject*>(Default, "RootComponent"), nullptr) << "the constructor set a root component";
		}
	}

	void ExpectGameModule(const char* ModuleName, const FPackageCounts& Counts)
	{
		EXPECT_EQ(CountPackage(FString("/Script/").Append(ModuleName).View()), Counts);
		IModuleInterface* Module = FModuleManager::Get().GetModule(ModuleName);
		ASSERT_TRUE(Module);
		EXPECT_TRUE(Module->IsGameModule());
	}

	void ExpectDefaultModule(const char* ModuleName, const FPackageCounts& Counts)
	{
		EXPECT_EQ(CountPackage(FString("/Script/").Append(ModuleName).View()), Counts);
		IModuleInterface* Module = FModuleManager::Get().GetModule(ModuleName);
		ASSERT_TRUE(Module);
		EXPECT_FALSE(Module->IsGameModule());
		EXPECT_TRUE(typeid(*Module) == typeid(FDefaultModuleImpl)) << "the engine's own, not " << typeid(*Module).name();
	}
}
