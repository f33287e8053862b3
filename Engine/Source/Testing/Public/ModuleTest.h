#pragma once

#include <source_location>

// Module tests check what a module registered, the way the editor sees it:
//
//     using K40Test = ReflectionTest::TModuleTest<"CharK40">;
//
//     TEST_F(K40Test, PowerHoldsItsDefaults)
//     {
//         UClass* Power = Types().Class("K40Power");
//         ExpectDefaults(Power, {{"_speed", "1.5"}, {"_target", "null"}, {"_tag", R"("None")"}});
//         ExpectPropertyFlags(Power, {{"_speed", EditAnywhereBlueprintReadWrite | PrivateMember}});
//         ExpectFunctionFlags(Power, {{"Activate", BlueprintCallable | FUNC_Public}});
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

		// A lookup that finds nothing fails the test at the caller's line, with the
		// name the package holds when the one asked for differs by its prefix.
		UClass* Class(std::string_view Name, std::source_location Caller = std::source_location::current()) const;
		UClass* Interface(std::string_view Name, std::source_location Caller = std::source_location::current()) const;
		UScriptStruct* Struct(std::string_view Name, std::source_location Caller = std::source_location::current()) const;
		UEnum* Enum(std::string_view Name, std::source_location Caller = std::source_location::current()) const;
		// By its type name without the F; one that a class owns as "Owner.Name".
		UDelegateFunction* Delegate(std::string_view Name, std::source_location Caller = std::source_location::current()) const;

		const std::string& PackagePath() const { return Path; }

	private:
		std::string Path;
	};

	inline FTypes Types(std::string_view Package)
	{
		return FTypes(Package);
	}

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
	void ExpectDefaults(const UClass* Class, const std::vector<FExpectedValue>& Rows, std::source_location Caller = std::source_location::current());
	void ExpectDefaults(const UScriptStruct* Struct, const std::vector<FExpectedValue>& Rows, std::source_location Caller = std::source_location::current());
	void ExpectValues(const UObject* Object, const std::vector<FExpectedValue>& Rows, std::source_location Caller = std::source_location::current());
	void ExpectValues(const UStruct* Owner, const void* Container, const std::vector<FExpectedValue>& Rows, std::source_location Caller = std::source_location::current());

	// Each of Owner's own properties inside Container holds the default of its type:
	// zero, false, null, None or empty; but those named in Except.
	void ExpectEmptyOwnValues(const UStruct* Owner, const void* Container, const std::vector<std::string_view>& Except = {}, std::source_location Caller = std::source_location::current());

	// Property flags named after the UPROPERTY specifiers that give them, in the order headers
	// write them ("Blueprint" said once); the member's access joins them:
	//
	//     {"_speed", "float", EditAnywhereBlueprintReadWrite | PrivateMember, Category, true}
	constexpr EPropertyFlags EditAnywhere = CPF_Edit;
	constexpr EPropertyFlags EditAnywhereBlueprintReadWrite = CPF_Edit | CPF_BlueprintVisible;
	constexpr EPropertyFlags VisibleAnywhere = CPF_Edit | CPF_EditConst;
	constexpr EPropertyFlags EditInstanceOnly = CPF_Edit | CPF_DisableEditOnTemplate;
	constexpr EPropertyFlags EditInstanceOnlyTransient = EditInstanceOnly | CPF_Transient;
	constexpr EPropertyFlags EditInstanceOnlyBlueprintReadWriteTransient = EditInstanceOnlyTransient | CPF_BlueprintVisible;
	constexpr EPropertyFlags BlueprintReadWrite = CPF_BlueprintVisible;
	constexpr EPropertyFlags BlueprintReadOnly = CPF_BlueprintVisible | CPF_BlueprintReadOnly;
	// Blueprints bind to the delegate, which is instanced with its owner.
	constexpr EPropertyFlags BlueprintAssignable = CPF_BlueprintAssignable | CPF_BlueprintVisible | CPF_InstancedReference;
	// What ExpectOwnProperties compares of a BlueprintAssignable delegate: its declared flags.
	constexpr EPropertyFlags BlueprintAssignableDeclared = BlueprintAssignable & DeclaredPropertyFlags;
	constexpr EPropertyFlags Instanced = CPF_PersistentInstance | CPF_ExportObject | CPF_InstancedReference;
	// An Instanced container only contains instanced references: its elements carry Instanced.
	constexpr EPropertyFlags InstancedContainer = CPF_ExportObject | CPF_ContainsInstancedReference;
	constexpr EPropertyFlags Replicated = CPF_Net;
	constexpr EPropertyFlags ReplicatedUsing = CPF_Net | CPF_RepNotify;
	// Not a specifier: what a reference to a DefaultToInstanced class gets from its type.
	constexpr EPropertyFlags DefaultToInstancedReference = CPF_InstancedReference | CPF_ExportObject;

	// A member's access among its declared flags (what ExpectOwnProperties compares); among all
	// of them (ExpectPropertyFlags) a protected member also carries CPF_Protected.
	constexpr EPropertyFlags PublicMember = CPF_NativeAccessSpecifierPublic;
	constexpr EPropertyFlags ProtectedMember = CPF_NativeAccessSpecifierProtected;
	constexpr EPropertyFlags PrivateMember = CPF_NativeAccessSpecifierPrivate;

	// Function flags named after the UFUNCTION specifiers that give them, as for properties, on a
	// native member that is not virtual; its access (FUNC_Public, ...), FUNC_Static and FUNC_Const join them.
	constexpr EFunctionFlags BlueprintCallable = FUNC_Final | FUNC_Native | FUNC_BlueprintCallable;
	constexpr EFunctionFlags BlueprintPure = BlueprintCallable | FUNC_BlueprintPure;
	constexpr EFunctionFlags BlueprintCallableCosmetic = BlueprintCallable | FUNC_BlueprintCosmetic;
	constexpr EFunctionFlags BlueprintCallableAuthorityOnly = BlueprintCallable | FUNC_BlueprintAuthorityOnly;
	constexpr EFunctionFlags ExecBlueprintCallable = BlueprintCallable | FUNC_Exec;
	// Events are not final: Blueprints override them. A native one has a native body besides.
	constexpr EFunctionFlags BlueprintCallableImplementableEvent = FUNC_Event | FUNC_BlueprintEvent | FUNC_BlueprintCallable;
	constexpr EFunctionFlags BlueprintCallableCosmeticImplementableEvent = BlueprintCallableImplementableEvent | FUNC_BlueprintCosmetic;
	constexpr EFunctionFlags BlueprintCallableAuthorityOnlyImplementableEvent =
		BlueprintCallableImplementableEvent | FUNC_BlueprintAuthorityOnly;
	constexpr EFunctionFlags BlueprintCallableNativeEvent = BlueprintCallableImplementableEvent | FUNC_Native;
	// Remote calls go through ProcessEvent like events, to a native body.
	constexpr EFunctionFlags BlueprintCallableServer = BlueprintCallable | FUNC_Event | FUNC_Net | FUNC_NetServer;
	constexpr EFunctionFlags BlueprintCallableServerReliable = BlueprintCallableServer | FUNC_NetReliable;
	constexpr EFunctionFlags BlueprintCallableClient = BlueprintCallable | FUNC_Event | FUNC_Net | FUNC_NetClient;
	constexpr EFunctionFlags BlueprintCallableClientReliable = BlueprintCallableClient | FUNC_NetReliable;
	constexpr EFunctionFlags NetMulticastReliable = FUNC_Final | FUNC_Native | FUNC_Event | FUNC_Net | FUNC_NetMulticast | FUNC_NetReliable;
	constexpr EFunctionFlags BlueprintCallableNetMulticastReliable = NetMulticastReliable | FUNC_BlueprintCallable;
	// The signature that DECLARE_DYNAMIC_MULTICAST_DELEGATE declares.
	constexpr EFunctionFlags DynamicMulticastDelegateSignature = FUNC_Public | FUNC_Delegate | FUNC_MulticastDelegate;

	// Flags that follow from the C++ type alone, left out of property flag tables.
	constexpr EPropertyFlags LayoutPropertyFlags =
		CPF_ZeroConstructor | CPF_IsPlainOldData | CPF_NoDestructor | CPF_HasGetValueTypeHash | CPF_UObjectWrapper;

	struct FExpectedPropertyFlags
	{
		const char* Property; // or a container's element as the dump names it: "_actions.element", "_buffs.value"
		EPropertyFlags Flags;
	};

	// Each property's flags exactly, apart from the layout flags.
	void ExpectPropertyFlags(const UStruct* Owner, const std::vector<FExpectedPropertyFlags>& Rows, std::source_location Caller = std::source_location::current());

	struct FExpectedFunctionFlags
	{
		const char* Function;
		EFunctionFlags Flags;
	};

	// Each function's flags exactly.
	void ExpectFunctionFlags(const UClass* Class, const std::vector<FExpectedFunctionFlags>& Rows, std::source_location Caller = std::source_location::current());

	struct FExpectedReplicated
	{
		const char* Property;
		// The function a client runs on receiving it; "" for none.
		const char* RepNotify = "";
		ELifetimeCondition Condition = COND_None;
		ELifetimeRepNotifyCondition NotifyCondition = REPNOTIFY_OnChanged;
		bool bPushBased = false;
	};

	// The class's replication list: its super's, then exactly these in order, a
	// fixed array once per element.
	void ExpectReplicated(const UClass* Class, const std::vector<FExpectedReplicated>& Own, std::source_location Caller = std::source_location::current());
}
