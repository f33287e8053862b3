/*
 * Finds reflected types and members by name, reads their values as text and compares values, flags
 * and replication lists with the rows a test supplies. A lookup either returns a usable pointer or
 * throws, so the checks use its result without testing it again. A value that differs is recorded
 * and the check moves on to the next row. Value checks go through ValueText, which resolves the
 * property and exports it as JSON text, so one row format serves every property type.
 */
#include "ModuleTest.h"
#include "ContainerElements.h"
#include "JsonWriter.h"
#include "UObject/ScriptClass.h"
#include "ValueExport.h"
#include <algorithm>
#include <map>
#include <stdexcept>

namespace ReflectionTest
{
	namespace
	{
		// Fails the test at the caller's line, then ends it.
		[[noreturn]] void LookupFailedAt(std::source_location Caller, const std::string& What)
		{
			// Recording a fatal failure does not leave the function by itself; the throw on the
			// next line is what ends the test.
			GTEST_MESSAGE_AT_(Caller.file_name(), int(Caller.line()), What.c_str(), ::testing::TestPartResult::kFatalFailure);
			LookupFailed("the lookup above found nothing");
		}

		// Classes and structures go by their name without its prefix, enumerations by theirs whole.
		template <typename T>
		T* FindIn(const std::string& Package, std::string_view Name, const char* Kind, std::source_location Caller)
		{
			const std::string Path = Package + "." + std::string(Name);
			if (T* Found = FindObject<T>(nullptr, Path)) return Found;
			std::string Near;
			// This second search only improves the message; the lookup still fails. For
			// "AK40Power" the first letter is in the set, so "K40Power" is tried. The size check
			// keeps Name[0] valid and the shortened name non-empty.
			if (Name.size() > 1 && std::string_view("UAFI").find(Name[0]) != std::string_view::npos &&
				FindObject<T>(nullptr, Package + "." + std::string(Name.substr(1))))
			{
				Near = " (it holds '" + std::string(Name.substr(1)) + "': classes and structures go by their name without its prefix)";
			}
			else if (FindObject<T>(nullptr, Package + ".E" + std::string(Name)))
			{
				// Reached when the prefix was left off: "K40State" is not found but "EK40State"
				// is.
				Near = " (it holds 'E" + std::string(Name) + "': enumerations go by their name whole)";
			}
			LookupFailedAt(Caller, std::string("no ") + Kind + " registered at " + Path + Near);
		}
	}

	std::string MemberPath(const UObject* Owner, std::string_view Member)
	{
		return std::string(Owner->GetPathName().View()).append(".").append(Member);
	}

	void LookupFailed(const std::string& What)
	{
		// An exception can leave helpers that return a value, where the ASSERT macros cannot be
		// used because they need a void function. PropertyOf and FunctionOf rely on this never
		// returning.
		throw std::runtime_error(What);
	}

	void RequireModule(const char* ModuleName)
	{
		// Both maps live as long as the process, so a module that failed to load is not tried
		// again; each later test fails with the reason kept from the first attempt.
		static std::map<std::string, FString> Failures;
		static std::map<std::string, bool> Loaded;
		// try_emplace leaves an existing entry alone, so bFirst is true only for the first request
		// of a name.
		auto [It, bFirst] = Loaded.try_emplace(ModuleName, false);
		if (bFirst)
		{
			FString Reason;
			It->second = FModuleManager::Get().LoadModuleWithFailureReason(ModuleName, Reason);
			Failures[ModuleName] = Reason;
		}
		// ASSERT_TRUE returns from this function alone. A calling test body runs on unless it
		// checks for a fatal failure itself.
		ASSERT_TRUE(It->second) << "cannot load " << ModuleName << ": " << *Failures[ModuleName];
	}

	// "CharK40" becomes "/Script/CharK40"; a path that already starts with a slash, such as
	// "/Game/Tests", is kept as given.
	FTypes::FTypes(std::string_view Package) : Path(Package.starts_with("/") ? std::string(Package) : "/Script/" + std::string(Package)) {}

	UClass* FTypes::Class(std::string_view Name, std::source_location Caller) const
	{
		UClass* Found = FindIn<UClass>(Path, Name, "class", Caller);
		// Interfaces are registered as UClass objects too, so the search finds either kind and the
		// flag has to tell them apart.
		if (Found->HasAnyClassFlags(CLASS_Interface)) LookupFailedAt(Caller, Path + "." + std::string(Name) + " is an interface, not a class");
		return Found;
	}

	UClass* FTypes::Interface(std::string_view Name, std::source_location Caller) const
	{
		UClass* Found = FindIn<UClass>(Path, Name, "interface", Caller);
		if (!Found->HasAnyClassFlags(CLASS_Interface)) LookupFailedAt(Caller, Path + "." + std::string(Name) + " is a class, not an interface");
		return Found;
	}

	UScriptStruct* FTypes::Struct(std::string_view Name, std::source_location Caller) const
	{
		return FindIn<UScriptStruct>(Path, Name, "structure", Caller);
	}

	UEnum* FTypes::Enum(std::string_view Name, std::source_location Caller) const
	{
		return FindIn<UEnum>(Path, Name, "enumeration", Caller);
	}

	UDelegateFunction* FTypes::Delegate(std::string_view Name, std::source_location Caller) const
	{
		std::string Signature(Name);
		// A signature declared inside a class is an object within that class, which a path marks
		// with a colon: "K40Power.OnFired" is looked up as "K40Power:OnFired__DelegateSignature".
		if (const size_t Dot = Signature.find('.'); Dot != std::string::npos) Signature[Dot] = ':';
		return FindIn<UDelegateFunction>(Path, Signature + "__DelegateSignature", "delegate signature", Caller);
	}

	FProperty* PropertyOf(const UStruct* Owner, std::string_view Name)
	{
		FProperty* Property = Owner->FindPropertyByName(FName(Name));
		if (!Property) LookupFailed("no property " + MemberPath(Owner, Name));
		return Property;
	}

	UFunction* FunctionOf(const UClass* Class, std::string_view Name)
	{
		UFunction* Function = Class->FindFunctionByName(FName(Name));
		if (!Function) LookupFailed("no function " + MemberPath(Class, Name));
		return Function;
	}

	UClass* MakeScriptClass(UClass* Parent)
	{
		// The counter is shared by all parents and never goes back, so two classes made from one
		// parent get different names, such as BP_K40Power_1_C and BP_K40Power_2_C.
		static int32 Made = 0;
		const FString Name = FString::Printf("BP_%s_%d_C", *Parent->GetName(), ++Made);
		return CreateScriptClass(Parent, "/Game/Tests", Name.View());
	}

	std::string ValueText(const UStruct* Owner, const void* Container, std::string_view Name)
	{
		FJsonWriter Writer(false);
		// Expected texts must use the exporter's spelling, such as null for an empty reference and
		// [] for an empty array.
		ExportPropertyValue(Writer, PropertyOf(Owner, Name), Container);
		return std::string(Writer.GetText().View());
	}

	std::string ValueText(const UObject* Object, std::string_view Name)
	{
		return ValueText(Object->GetClass(), Object, Name);
	}

	std::vector<std::string> AllValues(const UObject* Object)
	{
		// By property, not by name: a class may repeat a name its super uses.
		std::vector<std::string> Values;
		for (TFieldIterator<FProperty> It(Object->GetClass()); It; ++It)
		{
			FJsonWriter Writer(false);
			ExportPropertyValue(Writer, *It, Object);
			// Name and value share one string, so two lists taken before and after a call can be
			// compared directly.
			Values.push_back(std::string(It->GetName().View()) + " " + std::string(Writer.GetText().View()));
		}
		// Inner objects are listed by name without their values: one that is added or removed
		// changes the list, one whose fields change does not.
		ForEachObjectWithOuter(Object, [&Values](UObject* Inner) { Values.push_back("inside " + std::string(Inner->GetName().View())); });
		return Values;
	}

	void* ValueAddress(const UStruct* Owner, const void* Container, std::string_view Name, int32 Size)
	{
		const FProperty* Property = PropertyOf(Owner, Name);
		// A bit field shares its byte with other flags, so it has no address that could stand for
		// it alone.
		if (const FBoolProperty* Bool = CastField<FBoolProperty>(Property); Bool && !Bool->IsNativeBool())
		{
			LookupFailed(MemberPath(Owner, Name) + " is a bit field: read it as text");
		}
		// Only sizes are compared: a float passes as an int32, while an 8-byte property asked for
		// as 4 bytes fails. For a fixed-size array this is the size of one element, and the
		// address returned is that of the first.
		if (Property->ElementSize != Size)
		{
			LookupFailed(
				MemberPath(Owner, Name) + " holds " + std::to_string(Property->ElementSize) + " bytes, not " + std::to_string(Size));
		}
		// The cast drops const, so the caller must not write through the result when the container
		// itself is const.
		return Property->ContainerPtrToValuePtr<void>(const_cast<void*>(Container));
	}

	void* AddElement(const UStruct* Owner, void* Container, std::string_view Name)
	{
		const FArrayProperty* Array = CastField<FArrayProperty>(PropertyOf(Owner, Name));
		if (!Array) LookupFailed(MemberPath(Owner, Name) + " is not an array");
		FScriptArrayHelper Elements(Array, Array->ContainerPtrToValuePtr<void>(Container));
		// The address is taken after AddValue because growing the array can move its elements. For
		// the same reason a pointer from an earlier call may be stale after the next one.
		return Elements.GetRawPtr(Elements.AddValue());
	}

	void ExpectValues(const UStruct* Owner, const void* Container, const std::vector<FExpectedValue>& Rows, std::source_location Caller)
	{
		const FFailuresAtCaller AtCaller(Caller);
		for (const FExpectedValue& Row : Rows)
		{
			EXPECT_EQ(ValueText(Owner, Container, Row.Property), Row.Text) << MemberPath(Owner, Row.Property);
		}
	}

	void ExpectValues(const UObject* Object, const std::vector<FExpectedValue>& Rows, std::source_location Caller)
	{
		const FFailuresAtCaller AtCaller(Caller);
		ExpectValues(Object->GetClass(), Object, Rows);
	}

	void ExpectDefaults(const UClass* Class, const std::vector<FExpectedValue>& Rows, std::source_location Caller)
	{
		const FFailuresAtCaller AtCaller(Caller);
		// The cast is needed because GetDefaultObject is not const.
		const UObject* Defaults = const_cast<UClass*>(Class)->GetDefaultObject();
		if (!Defaults) LookupFailed(std::string(Class->GetPathName().View()) + " has no class default object");
		ExpectValues(Class, Defaults, Rows);
	}

	void ExpectDefaults(const UScriptStruct* Struct, const std::vector<FExpectedValue>& Rows, std::source_location Caller)
	{
		const FFailuresAtCaller AtCaller(Caller);
		// A structure has no default object to read, so a fresh value is built here and destroyed
		// when the check returns.
		FStructValue Defaults(Struct);
		ExpectValues(Struct, Defaults.Get(), Rows);
	}

	void ExpectEmptyOwnValues(const UStruct* Owner, const void* Container, const std::vector<std::string_view>& Except, std::source_location Caller)
	{
		const FFailuresAtCaller AtCaller(Caller);
		// The false leaves out the properties of super types.
		for (TFieldIterator<FProperty> It(Owner, false); It; ++It)
		{
			if (std::find(Except.begin(), Except.end(), It->GetName().View()) != Except.end()) continue;
			// Every element of a fixed-size array, not only the first.
			uint8* Empty = static_cast<uint8*>(FMemory::MallocZeroed(SIZE_T(It->GetSize())));
			// Zeroed memory is not yet a value for every type, so the property builds its own
			// empty value before the comparison.
			It->InitializeValue(Empty);
			for (int32 Index = 0; Index < It->ArrayDim; ++Index)
			{
				// The empty value is laid out like the property: for an int32 array, element 2 is
				// compared with the bytes at offset 8.
				EXPECT_TRUE(It->Identical(It->ContainerPtrToValuePtr<void>(Container, Index), Empty + Index * It->ElementSize))
					<< MemberPath(Owner, It->GetName().View()) << "[" << Index << "] holds "
					<< ValueText(Owner, Container, It->GetName().View());
			}
			// The value is destroyed before its memory is freed, since it may own memory of its
			// own.
			It->DestroyValue(Empty);
			FMemory::Free(Empty);
		}
	}

	namespace
	{
		// "Name", or a container's element as the dump names it: "Name.element", "Name.key", "Name.value".
		const FProperty* PropertyOrElementOf(const UStruct* Owner, std::string_view Path)
		{
			// Without a dot, find gives npos and substr(0, npos) is the whole path. "Scores.key"
			// splits into the property "Scores" and the element "key".
			const size_t Dot = Path.find('.');
			const FProperty* Property = PropertyOf(Owner, Path.substr(0, Dot));
			if (Dot == std::string_view::npos) return Property;
			const FProperty* Element = FindContainerElement(Property, Path.substr(Dot + 1));
			if (!Element) LookupFailed(MemberPath(Owner, Path.substr(0, Dot)) + " has no " + std::string(Path.substr(Dot + 1)));
			return Element;
		}
	}

	void ExpectPropertyFlags(const UStruct* Owner, const std::vector<FExpectedPropertyFlags>& Rows, std::source_location Caller)
	{
		const FFailuresAtCaller AtCaller(Caller);
		for (const FExpectedPropertyFlags& Row : Rows)
		{
			// Layout flags are masked out of both sides, so a row may include or omit them with
			// the same outcome.
			const EPropertyFlags Flags = PropertyOrElementOf(Owner, Row.Property)->PropertyFlags & ~LayoutPropertyFlags;
			EXPECT_EQ(JoinedNames(UE::PropertyFlagNames(Flags)), JoinedNames(UE::PropertyFlagNames(Row.Flags & ~LayoutPropertyFlags)))
				<< MemberPath(Owner, Row.Property);
		}
	}

	void ExpectFunctionFlags(const UClass* Class, const std::vector<FExpectedFunctionFlags>& Rows, std::source_location Caller)
	{
		const FFailuresAtCaller AtCaller(Caller);
		for (const FExpectedFunctionFlags& Row : Rows)
		{
			// Nothing is masked here, so a row has to give the complete set of function flags.
			EXPECT_EQ(JoinedNames(UE::FunctionFlagNames(FunctionOf(Class, Row.Function)->FunctionFlags)),
				JoinedNames(UE::FunctionFlagNames(Row.Flags)))
				<< MemberPath(Class, Row.Function);
		}
	}

	void ExpectReplicated(const UClass* Class, const std::vector<FExpectedReplicated>& Own, std::source_location Caller)
	{
		const FFailuresAtCaller AtCaller(Caller);
		const std::string Path(Class->GetPathName().View());
		UClass* Super = Class->GetSuperClass();
		// The list is expected to begin with the super's entries. With 3 inherited entries in a
		// list of 5, entries 0 to 2 are compared with the super's and entries 3 and 4 are the
		// class's own.
		const TArray<FLifetimeProperty> Inherited =
			Super ? GetLifetimeReplicatedPropsOf(Super->GetDefaultObject()) : TArray<FLifetimeProperty>();
		const TArray<FLifetimeProperty> List = GetLifetimeReplicatedPropsOf(const_cast<UClass*>(Class)->GetDefaultObject());
		// This must stop the check, because the loop below reads List at every inherited index.
		ASSERT_GE(List.Num(), Inherited.Num()) << Path << ": fewer entries than its super's " << Inherited.Num();
		for (int32 Index = 0; Index < Inherited.Num(); ++Index)
		{
			EXPECT_EQ(List[Index].RepIndex, Inherited[Index].RepIndex) << Path << ": entry " << Index << " differs from its super's";
			EXPECT_EQ(List[Index].Condition, Inherited[Index].Condition) << Path << ": entry " << Index << " differs from its super's";
		}

		// The own entries by the name of what they replicate; a fixed array has one per element.
		std::vector<std::string> Registered;
		for (int32 Index = Inherited.Num(); Index < List.Num(); ++Index)
		{
			const uint16 RepIndex = List[Index].RepIndex;
			const bool bValid = Class->ClassReps.IsValidIndex(RepIndex);
			EXPECT_TRUE(bValid) << Path << ": entry " << Index << " has no replication record " << RepIndex;
			// An invalid index still adds a placeholder such as "#7", so positions in Registered
			// stay in step with the own part of List.
			Registered.push_back(
				bValid ? std::string(Class->ClassReps[RepIndex].Property->GetName().View()) : "#" + std::to_string(RepIndex));
		}
		ExpectMemberNames(Path, "replicated property", Registered, RowNames(Own, &FExpectedReplicated::Property));

		// The entries of a fixed array's elements are alike: a row checks the first.
		for (const FExpectedReplicated& Expected : Own)
		{
			const auto Found = std::find(Registered.begin(), Registered.end(), Expected.Property);
			if (Found == Registered.end()) continue;
			// Position 1 in Registered with 3 inherited entries is List[4]. The record index below
			// is valid because a placeholder does not match a property name.
			const FLifetimeProperty& Entry = List[Inherited.Num() + int32(Found - Registered.begin())];
			const FProperty* Property = Class->ClassReps[Entry.RepIndex].Property;
			const std::string Member = MemberPath(Class, Expected.Property);
			EXPECT_TRUE(Property->HasAnyPropertyFlags(CPF_Net)) << Member << ": not marked Replicated";
			// A property without a notification is compared as an empty string, so such a row
			// gives "" and not null, which would also break the dereference below.
			EXPECT_EQ(Property->RepNotifyFunc.IsNone() ? "" : std::string(Property->RepNotifyFunc.View()), Expected.RepNotify)
				<< Member << ": notification";
			EXPECT_EQ(Property->HasAnyPropertyFlags(CPF_RepNotify), *Expected.RepNotify != 0) << Member << ": RepNotify flag";
			EXPECT_EQ(int32(Entry.Condition), int32(Expected.Condition)) << Member << ": condition";
			EXPECT_EQ(int32(Entry.RepNotifyCondition), int32(Expected.NotifyCondition)) << Member << ": notify condition";
			EXPECT_EQ(Entry.bIsPushBased, Expected.bPushBased) << Member << ": push based";
		}
	}
}
