/*
 * Compares registered enumerations, properties, classes, structures, subobjects and modules with
 * what a test declares. The checks driven by rows first compare the member names as a whole, then
 * go through the details and pass over members without a counterpart, which the name comparison
 * covers. Null types are mostly stopped by an ASSERT before they are used, while ordinary
 * differences are recorded and the check continues. Flags are turned into joined names before
 * comparison so that a failure can be read without decoding bits.
 */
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
		// No names give "none" and not an empty string, so an empty flag set is visible in a
		// failure message.
		return Text.empty() ? "none" : Text;
	}

	// GoogleTest prints both sides of a failed comparison through this operator.
	std::ostream& operator<<(std::ostream& Out, const FPackageCounts& Counts)
	{
		return Out << Counts.Classes << " classes, " << Counts.Structures << " structures, " << Counts.Enumerations << " enumerations, "
				   << Counts.DelegateSignatures << " delegate signatures, " << Counts.Interfaces << " interfaces";
	}

	FPackageCounts CountPackage(std::string_view PackagePath)
	{
		FPackageCounts Counts;
		UPackage* Package = FindPackage(PackagePath);
		// A package that does not exist gives the initial counts and no failure of its own; the
		// caller's comparison has to show it.
		if (!Package) return Counts;
		ForEachObjectWithOuter(Package, [&](UObject* Object) {
			if (Object->IsA(UDelegateFunction::StaticClass())) ++Counts.DelegateSignatures;
			else if (UClass* Class = Cast<UClass>(Object))
			{
				Class->HasAnyClassFlags(CLASS_Interface) ? ++Counts.Interfaces : ++Counts.Classes;
				// A signature declared in a class has the class as its outer, not the package, so
				// the class is searched separately. Each test adds 0 or 1.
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
		// The memory is raw until InitializeStruct builds the value in it, and the structure's own
		// alignment is passed because its members may need more than the default.
		Memory = FMemory::Malloc(SIZE_T(Struct->GetPropertiesSize()), uint32(Struct->GetMinAlignment()));
		Struct->InitializeStruct(Memory);
	}

	FStructValue::~FStructValue()
	{
		// The members are destroyed while their memory is still there; freeing first would leave
		// DestroyStruct reading released memory.
		Struct->DestroyStruct(Memory);
		FMemory::Free(Memory);
	}

	void ExpectEnumerators(const UEnum* Enum, const std::vector<FExpectedEnumerator>& Declared, std::source_location Caller)
	{
		const FFailuresAtCaller AtCaller(Caller);
		ASSERT_TRUE(Enum);
		const std::string EnumName(Enum->GetName().View());
		const std::string MaxName = EnumName + "_MAX";
		std::vector<std::string> Registered;
		for (int32 Index = 0; Index < Enum->NumEnums(); ++Index) Registered.emplace_back(Enum->GetNameStringByIndex(Index).View());
		std::vector<std::string> Expected = RowNames(Declared, &FExpectedEnumerator::Name);
		// The closing entry, such as EK40State_MAX, is added here, so a test's rows list only the
		// declared enumerators.
		Expected.push_back(MaxName);
		ExpectMemberNames(Enum->GetPathName().View(), "entry", Registered, Expected);

		// Starting at -1 makes the closing entry's expected value 0 when no rows are given. With
		// values 0, 1 and 5 it is 6.
		int64 Highest = -1;
		for (const FExpectedEnumerator& Entry : Declared) Highest = std::max(Highest, Entry.Value);
		for (int32 Index = 0; Index < Enum->NumEnums(); ++Index)
		{
			const std::string& Name = Registered[size_t(Index)];
			const std::string Member = MemberPath(Enum, Name);
			if (Name == MaxName)
			{
				EXPECT_EQ(Enum->GetValueByIndex(Index), Highest + 1) << Member << ": value, one past the highest";
				continue;
			}
			// Rows are matched by name and not by position, so one extra or missing entry does not
			// make all later values differ.
			const auto Row =
				std::find_if(Declared.begin(), Declared.end(), [&Name](const FExpectedEnumerator& Entry) { return Name == Entry.Name; });
			if (Row == Declared.end()) continue;
			// The full name carries the enumeration's name: the entry "Idle" of EK40State is
			// registered as "EK40State::Idle".
			EXPECT_EQ(Enum->GetNameByIndex(Index).View(), EnumName + "::" + Name) << Member << ": registered name";
			EXPECT_EQ(Enum->GetValueByIndex(Index), Row->Value) << Member << ": value";
		}
	}

	void ExpectOwnProperties(const UStruct* Owner, const std::vector<FExpectedProperty>& Expected, std::source_location Caller)
	{
		const FFailuresAtCaller AtCaller(Caller);
		ASSERT_TRUE(Owner);
		ExpectMemberNames(Owner->GetPathName().View(), "property", OwnPropertyNames(Owner), RowNames(Expected, &FExpectedProperty::Name));
		for (const FExpectedProperty& Each : Expected)
		{
			const FProperty* Property = FindOwnProperty(Owner, Each.Name);
			if (!Property) continue;
			const std::string Member = MemberPath(Owner, Each.Name);
			EXPECT_EQ(Property->GetCPPType().View(), std::string_view(Each.CppType)) << Member << ": C++ type";
			// Only the registered side is masked, so a row must keep to flags within
			// DeclaredPropertyFlags; another bit in a row makes the comparison fail.
			EXPECT_EQ(JoinedNames(UE::PropertyFlagNames(Property->PropertyFlags & DeclaredPropertyFlags)),
				JoinedNames(UE::PropertyFlagNames(Each.Flags)))
				<< Member << ": declared flags";
			// Absent metadata reads as empty text, so a property without a category is expected as
			// "".
			EXPECT_EQ(Property->GetMetaData("Category").View(), std::string_view(Each.Category)) << Member << ": category";
			EXPECT_EQ(Property->GetMetaData("AllowPrivateAccess").View(), std::string_view(Each.bAllowPrivateAccess ? "TRUE" : ""))
				<< Member << ": AllowPrivateAccess";
			EXPECT_EQ(Property->ArrayDim, Each.ArrayDim) << Member << ": array length";
		}
	}

	void ExpectExportedBlueprintClass(UClass* Class, std::string_view SuperPath, std::source_location Caller)
	{
		const FFailuresAtCaller AtCaller(Caller);
		ASSERT_TRUE(Class);
		SCOPED_TRACE(*Class->GetName());
		ASSERT_TRUE(Class->GetSuperClass());
		EXPECT_EQ(Class->GetSuperClass()->GetPathName().View(), SuperPath);
		// HasAllClassFlags needs both bits set, while the next check fails if even one of its bits
		// is set.
		EXPECT_TRUE(Class->HasAllClassFlags(CLASS_Native | CLASS_RequiredAPI));
		EXPECT_FALSE(Class->HasAnyClassFlags(CLASS_Abstract | CLASS_MinimalAPI | CLASS_Transient));
		// Below a base that declares its configuration (actors, components) every class is configured.
		EXPECT_EQ(Class->HasAnyClassFlags(CLASS_Config), Class->GetSuperClass()->HasAnyClassFlags(CLASS_Config));
		EXPECT_EQ(Class->ClassConfigName, FName("Engine"));
		EXPECT_EQ(Class->GetMetaData("BlueprintType").View(), "true");
		EXPECT_EQ(Class->GetMetaData("IsBlueprintBase").View(), "true");
		// The false asks for an existing object without creating one; otherwise the call itself
		// would build what is being checked.
		EXPECT_TRUE(Class->GetDefaultObject(false)) << "registration builds the class default object";
	}

	void ExpectBlueprintStruct(const UScriptStruct* Struct, const UScriptStruct* Super, std::source_location Caller)
	{
		const FFailuresAtCaller AtCaller(Caller);
		ASSERT_TRUE(Struct);
		SCOPED_TRACE(*Struct->GetName());
		// A null Super states that the structure has no super structure.
		EXPECT_EQ(Struct->GetSuperStruct(), Super);
		EXPECT_EQ(Struct->GetMetaData("BlueprintType").View(), "true");
		ASSERT_TRUE(Struct->GetCppStructOps());
		FStructValue Value(Struct);
		EXPECT_EQ(Struct->GetStructTypeHash(Value.Get()), 0u);
	}

	void ExpectDefaultSubobjects(UClass* Class, const std::vector<FExpectedSubobject>& Expected, std::source_location Caller)
	{
		const FFailuresAtCaller AtCaller(Caller);
		SCOPED_TRACE(*Class->GetName());
		UObject* Default = Class->GetDefaultObject();
		std::vector<UObject*> Made;
		ForEachObjectWithOuter(Default, [&](UObject* Inner) {
			// Other objects inside the default object are ignored; only those flagged as default
			// subobjects are compared.
			if (Inner->HasAnyFlags(RF_DefaultSubObject)) Made.push_back(Inner);
		});
		std::vector<std::string> MadeNames;
		for (const UObject* Subobject : Made) MadeNames.emplace_back(Subobject->GetName().View());
		ExpectMemberNames(Class->GetPathName().View(), "default subobject", MadeNames, RowNames(Expected, &FExpectedSubobject::Name));
		for (const FExpectedSubobject& Subobject : Expected)
		{
			const auto Found =
				std::find_if(Made.begin(), Made.end(), [&](const UObject* Each) { return Each->GetFName() == FName(Subobject.Name); });
			if (Found == Made.end()) continue;
			UObject* const Object = *Found;
			const std::string Member = MemberPath(Default, Subobject.Name);
			const FObjectProperty* Field = FindProperty<FObjectProperty>(Class, Subobject.Field);
			EXPECT_TRUE(Field->HasAllPropertyFlags(CPF_InstancedReference))
				<< Member << ": its field " << Subobject.Field << " is not instanced";
			// Compares pointers, so a different object of the same class in the field does not
			// pass.
			EXPECT_EQ(Field->GetPropertyValue_InContainer(Default), Object) << Member << ": not held by its field " << Subobject.Field;
			EXPECT_EQ(Object->GetClass()->GetPathName().View(), std::string_view(Subobject.ClassPath)) << Member << ": class";
			EXPECT_FALSE(Object->HasAnyFlags(RF_Transient)) << Member << ": transient, so not saved";
			// Through the components' own properties: the support does not link the engine.
			if (Object->GetClass()->FindPropertyByName("AttachParent"))
			{
				// Only components that have the attachment properties get here; other kinds skip
				// both checks. Reading them as text avoids needing the component's C++ type.
				EXPECT_EQ(ValueText(Object->GetClass(), Object, "AttachParent"), "null") << Member << ": attached by the constructor";
				EXPECT_EQ(ValueText(Object->GetClass(), Object, "AttachChildren"), "[]")
					<< Member << ": something attached to it by the constructor";
			}
		}
		// The constructor makes none of them the root: the root stays what the super's constructor left, none here.
		if (Class->FindPropertyByName("RootComponent") && !ValueOf<UObject*>(Class->GetSuperClass()->GetDefaultObject(), "RootComponent"))
		{
			// Not reached when the super's default object already has a root, since an inherited
			// root says nothing about this constructor.
			EXPECT_EQ(ValueOf<UObject*>(Default, "RootComponent"), nullptr) << "the constructor set a root component";
		}
	}

	void ExpectGameModule(const char* ModuleName, const FPackageCounts& Counts, std::source_location Caller)
	{
		const FFailuresAtCaller AtCaller(Caller);
		EXPECT_EQ(CountPackage(FString("/Script/").Append(ModuleName).View()), Counts);
		IModuleInterface* Module = FModuleManager::Get().GetModule(ModuleName);
		// Stops here on null because the next line calls through the pointer.
		ASSERT_TRUE(Module);
		EXPECT_TRUE(Module->IsGameModule());
	}

	void ExpectDefaultModule(const char* ModuleName, const FPackageCounts& Counts, std::source_location Caller)
	{
		const FFailuresAtCaller AtCaller(Caller);
		EXPECT_EQ(CountPackage(FString("/Script/").Append(ModuleName).View()), Counts);
		IModuleInterface* Module = FModuleManager::Get().GetModule(ModuleName);
		ASSERT_TRUE(Module);
		EXPECT_FALSE(Module->IsGameModule());
		// typeid on the dereferenced pointer gives the object's actual type, so a class derived
		// from FDefaultModuleImpl fails as well.
		EXPECT_TRUE(typeid(*Module) == typeid(FDefaultModuleImpl)) << "the engine's own, not " << typeid(*Module).name();
	}
}
