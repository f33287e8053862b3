#pragma once

// Module tests check what a module registered, the way the editor sees it:
//
//     using K40Test = ReflectionTest::TModuleTest<"CharK40">;
//
//     TEST_F(K40Test, PowerHoldsItsDefaults)
//     {
//         UClass* Power = Types().Class("K40Power");
//         ExpectDefaults(Power, {{"_speed", "1.5"}, {"_target", "null"}, {"_tag", R"("None")"}});
//         ExpectPropertyFlags(Power, {{"_speed", CPF_Edit | CPF_BlueprintVisible | CPF_NativeAccessSpecifierPrivate}});
//         ExpectFunctionFlags(Power, {{"Activate", FUNC_Final | FUNC_Native | FUNC_Public | FUNC_BlueprintCallable}});
//         ExpectReplicated(Power, {{"_charges", "OnRep_Charges"}, {"_owner", "", COND_OwnerOnly}});
//     }
//
// Values are compared as text: the one-line form of what EditorHost's dump prints
// as a property's `default` (1.5, true, null, [], {"X":0.0}; a name as "None", an
// enumeration entry as "Idle"). A lookup that finds nothing throws, which fails
// the test with the path it tried; a failed check names the type and member.
#include "FunctionTestSupport.h"
#include "TypeTestSupport.h"
#include "UObject/CoreNet.h"
#include <string>

namespace ReflectionTest
{
	// Loads the module the first time it is asked for; every later call answers
	// with that first outcome. Fails the calling test with the reason.
	void RequireModule(const char* ModuleName);

	// The types of one package, by name: Types("CharK40").Class("K40Power").
	class FTypes
	{
	public:
		// A module name ("CharK40") or a package path ("/Script/CharK40").
		explicit FTypes(std::string_view Package);

		UClass* Class(std::string_view Name) const;
		UClass* Interface(std::string_view Name) const;
		UScriptStruct* Struct(std::string_view Name) const;
		UEnum* Enum(std::string_view Name) const;
		// By its type name without the F; one that a class owns as "Owner.Name".
		UDelegateFunction* Delegate(std::string_view Name) const;

		const std::string& PackagePath() const { return Path; }

	private:
		std::string Path;
	};

	inline FTypes Types(std::string_view Package) { return FTypes(Package); }

	// A fixture that loads the module before each test, once per program.
	template <size_t N>
	struct FModuleName
	{
		constexpr FModuleName(const char (&Name)[N])
		{
			for (size_t Index = 0; Index < N; ++Index) Text[Index] = Name[Index];
		}
		char Text[N];
	};

	template <FModuleName Module>
	class TModuleTest : public ::testing::Test
	{
	protected:
		void SetUp() override { RequireModule(Module.Text); }

		static FTypes Types() { return FTypes(Module.Text); }
		static FTypes Types(std::string_view Package) { return FTypes(Package); }
	};

	// A Blueprint class of Parent under a fresh name, as content derives one.
	UClass* MakeScriptClass(UClass* Parent);

	// The value of Owner's property Name inside Container, as text.
	std::string ValueText(const UStruct* Owner, const void* Container, std::string_view Name);
	std::string ValueText(const UObject* Object, std::string_view Name);

	// Every property of Object, its bases' included, as "Name value", then every object made
	// inside it, as "inside Name": what a call must leave as it found, compared before and after it.
	std::vector<std::string> AllValues(const UObject* Object);

	// The value itself, to read or change; throws unless the property is T's size.
	void* ValueAddress(const UStruct* Owner, const void* Container, std::string_view Name, int32 Size);
	template <typename T>
	T& ValueOf(const UStruct* Owner, const void* Container, std::string_view Name)
	{
		return *static_cast<T*>(ValueAddress(Owner, Container, Name, int32(sizeof(T))));
	}
	template <typename T>
	T& ValueOf(const UObject* Object, std::string_view Name)
	{
		return ValueOf<T>(Object->GetClass(), Object, Name);
	}

	// Adds an element to the array Name of Owner inside Container, made as the array
	// makes its elements; returns it, to fill through its layout or its properties.
	void* AddElement(const UStruct* Owner, void* Container, std::string_view Name);

	struct FExpectedValue
	{
		const char* Property;
		const char* Text;
	};

	// The class default object's values, a fresh structure's, or any object's.
	void ExpectDefaults(const UClass* Class, const std::vector<FExpectedValue>& Rows);
	void ExpectDefaults(const UScriptStruct* Struct, const std::vector<FExpectedValue>& Rows);
	void ExpectValues(const UObject* Object, const std::vector<FExpectedValue>& Rows);
	void ExpectValues(const UStruct* Owner, const void* Container, const std::vector<FExpectedValue>& Rows);

	// Each of Owner's own properties inside Container holds the default of its type:
	// zero, false, null, None or empty; but those named in Except.
	void ExpectEmptyOwnValues(const UStruct* Owner, const void* Container, const std::vector<std::string_view>& Except = {});

	// Flags that follow from the C++ type alone, left out of property flag tables.
	constexpr EPropertyFlags LayoutPropertyFlags = CPF_ZeroConstructor | CPF_IsPlainOldData | CPF_NoDestructor | CPF_HasGetValueTypeHash | CPF_UObjectWrapper;

	struct FExpectedPropertyFlags
	{
		const char* Property;
		EPropertyFlags Flags;
	};

	// Each property's flags exactly, apart from the layout flags.
	void ExpectPropertyFlags(const UStruct* Owner, const std::vector<FExpectedPropertyFlags>& Rows);

	struct FExpectedFunctionFlags
	{
		const char* Function;
		EFunctionFlags Flags;
	};

	// Each function's flags exactly.
	void ExpectFunctionFlags(const UClass* Class, const std::vector<FExpectedFunctionFlags>& Rows);

	struct FExpectedReplicated
	{
		const char* Property;
		// The function a client runs on receiving it; "" for none.
		const char* RepNotify = "";
		ELifetimeCondition Condition = COND_None;
		ELifetimeRepNotifyCondition NotifyCondition = REPNOTIFY_OnChanged;
		bool bPushBased = false;
	};

	// The class's replication list: its super's, then exactly these in order.
	void ExpectReplicated(const UClass* Class, const std::vector<FExpectedReplicated>& Own);
}
