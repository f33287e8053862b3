/*
 * Builds a small package of reflected types for the tests from hand-written parameter tables. Each
 * Construct function holds constant tables and a static pointer, and passes both to the engine's
 * constructor for that kind. Tables name other types by function pointer, so building one type can
 * bring in those it refers to, and they name texts by offset into one shared string table. Classes
 * take a further step: GetPrivateStaticClass makes a shell from the C++ type, and the Construct
 * function supplies its properties, functions and interfaces. RegisterHostTestTypes starts it all.
 */
#include "HostTestTypes.h"

#include <string_view>

using namespace UECodeGen_Private;

namespace
{
	// The package table and the class shells both use this name, so the classes land in the same
	// package as the other types.
	constexpr const char* PackageName = "/Script/EditorHostTests";

	// Every text of the tables below, zero-ended, each metadata key followed by
	// its value and the pair after it; a table names a text by its offset.
	constexpr char HostTableStrings[] = "\0"
										"EHostColor\0"
										"EHostColor::Red\0"
										"EHostColor::Green\0"
										"EHostColor::EHostColor_MAX\0"
										"DisplayName\0"
										"Verdant\0"
										"EHostMode\0"
										"EHostMode::Type\0"
										"EHostMode::First\0"
										"EHostMode::Second\0"
										"EHostMode::EHostMode_MAX\0"
										"HostInner\0"
										"A\0"
										"Label\0"
										"HostDerived\0"
										"Extra\0"
										"HostValues\0"
										"Small\0"
										"Big\0"
										"Huge\0"
										"Ratio\0"
										"ClampMin\0"
										"0\0"
										"Tooltip\0"
										"A \"quoted\" ratio\0"
										"Precise\0"
										"bNative\0"
										"bBitA\0"
										"bBitB\0"
										"Byte\0"
										"Name\0"
										"Str\0"
										"Text\0"
										"Color\0"
										"Color_Underlying\0"
										"Stray\0"
										"Stray_Underlying\0"
										"Mode\0"
										"Nested\0"
										"Numbers\0"
										"Numbers_Inner\0"
										"Names\0"
										"Names_ElementProp\0"
										"Counts\0"
										"Counts_Key\0"
										"Present\0"
										"Absent\0"
										"Fixed\0"
										"Object\0"
										"NoObject\0"
										"Weak\0"
										"Soft\0"
										"ClassRef\0"
										"Interface\0"
										"Delegate\0"
										"Multicast\0"
										"Pair\0"
										"Lists\0"
										"Lists_Inner\0"
										"HostChanged__DelegateSignature\0"
										"Value\0"
										"Why\0"
										"HostPinged__DelegateSignature\0"
										"Compute\0"
										"ReturnValue\0"
										"Game\0"
										"BlueprintType\0"
										"true\0"
										"Count\0"
										"Inner\0";

	// The offset of Text among HostTableStrings; a text missing from them fails the build.
	consteval FStringOffset HostTextAt(std::string_view Text)
	{
		// Offset 0 holds the empty text and is skipped, since the tables use 0 for no text.
		// "EHostColor" sits at 1 and has ten characters, so "EHostColor::Red" is found at 12.
		for (size_t Offset = 1; Offset < sizeof(HostTableStrings);)
		{
			const std::string_view Entry(HostTableStrings + Offset);
			// Whole entries are compared, so "A" does not match inside a longer text. If a text
			// stands in the table twice, the first one is found.
			if (Entry == Text) return FStringOffset(Offset);
			Offset += Entry.size() + 1;
		}
		// A throw cannot be evaluated at compile time, so reaching it stops the compilation at the
		// table that asked for the text.
		throw "a text missing from HostTableStrings";
	}

	// Makes one property row. Type is an index into the Types table of the same owner, not a
	// global number. NumMetaData counts pairs, not texts, and the pairs must follow one another in
	// HostTableStrings from FirstMetaDataKey on: "ClampMin" with 2 covers ClampMin and Tooltip
	// with their values. Without metadata the key is not looked up.
	consteval FPropertyParams Prop(std::string_view Name, EPropertyGenFlags Kind, int32 Offset, FTypeIndex Type = NoTypeIndex,
		EPropertyFlags Flags = CPF_None, uint16 ArrayDim = 1, std::string_view FirstMetaDataKey = {}, int32 NumMetaData = 0)
	{
		return FPropertyParams{.Name = HostTextAt(Name),
			.RepNotifyFunc = 0,
			.PropertyFlags = Flags,
			.Kind = Kind,
			.ElementSize = 0,
			.ArrayDim = ArrayDim,
			.Offset = Offset,
			.TypeIndex = Type,
			.MetaData = NumMetaData ? HostTextAt(FirstMetaDataKey) : 0,
			.NumMetaData = NumMetaData};
	}

	// Inner properties of containers and enumerations sit at the start of their element.
	consteval FPropertyParams Inner(
		std::string_view Name, EPropertyGenFlags Kind, FTypeIndex Type = NoTypeIndex, EPropertyFlags Flags = CPF_None)
	{
		return Prop(Name, Kind, 0, Type, Flags);
	}

	// Declared early because the package's table lists this signature while the signature's table
	// names the package as its outer.
	UFunction* ConstructHostChanged();
	UFunction* ConstructHostPinged();

	UPackage* ConstructPackage()
	{
		// Starts null and is filled in by ConstructUPackage; later calls pass the same variable
		// again and return the same package.
		static UPackage* Package = nullptr;
		static constexpr FFunctionFunc Singletons[] = {&ConstructHostChanged};
		static constexpr FPackageParams Params = {.NameUTF8 = PackageName,
			.SingletonFuncs = Singletons,
			.NumSingletons = 1,
			.PackageFlags = PKG_CompiledIn,
			.BodyCRC = 0,
			.DeclarationsCRC = 0};
		ConstructUPackage(Package, Params);
		return Package;
	}

	UEnum* ConstructHostColor()
	{
		static UEnum* Enum = nullptr;
		// The values have a gap, so index and value differ: Green is entry 1 with value 4. Its
		// single metadata pair gives it the display name "Verdant".
		static constexpr FEnumeratorParam Enumerators[] = {{.Name = HostTextAt("EHostColor::Red"), .Value = 0},
			{.Name = HostTextAt("EHostColor::Green"), .Value = 4, .MetaData = HostTextAt("DisplayName"), .NumMetaData = 1},
			{.Name = HostTextAt("EHostColor::EHostColor_MAX"), .Value = 5}};
		static constexpr FEnumParams Params = {.OuterFunc = &ConstructPackage,
			.Strings = HostTableStrings,
			.Name = HostTextAt("EHostColor"),
			.CppType = HostTextAt("EHostColor"),
			.Enumerators = Enumerators,
			.NumEnumerators = 3,
			.CppForm = UEnum::ECppForm::EnumClass};
		return ConstructUEnum(Enum, Params);
	}

	UEnum* ConstructHostMode()
	{
		static UEnum* Enum = nullptr;
		// These values equal their indices, unlike those of EHostColor.
		static constexpr FEnumeratorParam Enumerators[] = {{.Name = HostTextAt("EHostMode::First"), .Value = 0},
			{.Name = HostTextAt("EHostMode::Second"), .Value = 1}, {.Name = HostTextAt("EHostMode::EHostMode_MAX"), .Value = 2}};
		// The enumeration is a plain enum inside a namespace, so its C++ type is "EHostMode::Type"
		// while the reflected name is the namespace's, "EHostMode".
		static constexpr FEnumParams Params = {.OuterFunc = &ConstructPackage,
			.Strings = HostTableStrings,
			.Name = HostTextAt("EHostMode"),
			.CppType = HostTextAt("EHostMode::Type"),
			.Enumerators = Enumerators,
			.NumEnumerators = 3,
			.CppForm = UEnum::ECppForm::Namespaced};
		return ConstructUEnum(Enum, Params);
	}

	// A template, so that a table can hold a plain function pointer for each structure type. Each
	// call allocates a new object and hands it to the caller.
	template <typename T>
	ICppStructOps* NewStructOps()
	{
		return new TCppStructOps<T>();
	}

	UScriptStruct* ConstructHostInner()
	{
		static UScriptStruct* Struct = nullptr;
		// Kinds and offsets describe the real C++ members, so a change to FHostInner's members
		// must be made here too. NumProperties below is written by hand and has to match the
		// number of rows.
		static constexpr FPropertyParams Properties[] = {
			Prop("A", EPropertyGenFlags::Int, STRUCT_OFFSET(FHostInner, A)),
			Prop("Label", EPropertyGenFlags::Str, STRUCT_OFFSET(FHostInner, Label)),
		};
		static constexpr FStructParams Params = {.OuterFunc = &ConstructPackage,
			.SuperFunc = nullptr,
			.StructOpsFunc = &NewStructOps<FHostInner>,
			.Strings = HostTableStrings,
			.Name = HostTextAt("HostInner"),
			.Properties = Properties,
			.NumProperties = 2,
			.SizeOf = sizeof(FHostInner),
			.AlignOf = alignof(FHostInner),
			.StructFlags = STRUCT_Native};
		return ConstructUScriptStruct(Struct, Params);
	}

	UScriptStruct* ConstructHostDerived()
	{
		static UScriptStruct* Struct = nullptr;
		// Just the member that the derived structure adds; A and Label come from SuperFunc. The
		// offset counts from the start of the whole FHostDerived, base included.
		static constexpr FPropertyParams Properties[] = {Prop("Extra", EPropertyGenFlags::Float, STRUCT_OFFSET(FHostDerived, Extra))};
		static constexpr FStructParams Params = {.OuterFunc = &ConstructPackage,
			.SuperFunc = &ConstructHostInner,
			.StructOpsFunc = &NewStructOps<FHostDerived>,
			.Strings = HostTableStrings,
			.Name = HostTextAt("HostDerived"),
			.Properties = Properties,
			.NumProperties = 1,
			.SizeOf = sizeof(FHostDerived),
			.AlignOf = alignof(FHostDerived),
			.StructFlags = STRUCT_Native};
		return ConstructUScriptStruct(Struct, Params);
	}

	// A bit-field has no address, so STRUCT_OFFSET cannot describe it. Its row carries offset 0
	// and the index of this setter instead, and the bit that the setter turns on shows where the
	// field lies. Owner must point to an FHostValues.
	void SetBitA(void* Owner)
	{
		static_cast<FHostValues*>(Owner)->bBitA = 1;
	}
	void SetBitB(void* Owner)
	{
		static_cast<FHostValues*>(Owner)->bBitB = 1;
	}

	UScriptStruct* ConstructHostValues()
	{
		using E = EPropertyGenFlags;
		using S = FHostValues;
		static UScriptStruct* Struct = nullptr;
		// Row order carries meaning. The rows that a container or enumeration needs come right
		// after it: Color is followed by its underlying byte, and the map Counts by its key row
		// and then its value row. The trailing numbers are indices into Types below. Fixed, Pair
		// and Lists are fixed arrays of 3, 2 and 2; Lists still has a single inner row, since both
		// of its arrays share an element type.
		static constexpr FPropertyParams Properties[] = {
			Prop("Small", E::Int8, STRUCT_OFFSET(S, Small)),
			Prop("Big", E::Int64, STRUCT_OFFSET(S, Big)),
			Prop("Huge", E::UInt64, STRUCT_OFFSET(S, Huge)),
			Prop("Ratio", E::Float, STRUCT_OFFSET(S, Ratio), NoTypeIndex, CPF_Edit, 1, "ClampMin", 2),
			Prop("Precise", E::Double, STRUCT_OFFSET(S, Precise)),
			Prop("bNative", E::Bool, STRUCT_OFFSET(S, bNative)),
			Prop("bBitA", E::Bool, 0, 0),
			Prop("bBitB", E::Bool, 0, 1),
			Prop("Byte", E::Byte, STRUCT_OFFSET(S, Byte)),
			Prop("Name", E::Name, STRUCT_OFFSET(S, Name)),
			Prop("Str", E::Str, STRUCT_OFFSET(S, Str)),
			Prop("Text", E::Text, STRUCT_OFFSET(S, Text)),
			Prop("Color", E::Enum, STRUCT_OFFSET(S, Color), 2),
			Inner("Color_Underlying", E::Byte),
			Prop("Stray", E::Enum, STRUCT_OFFSET(S, Stray), 2),
			Inner("Stray_Underlying", E::Byte),
			Prop("Mode", E::Byte, STRUCT_OFFSET(S, Mode), 3),
			Prop("Nested", E::Struct, STRUCT_OFFSET(S, Nested), 4),
			Prop("Numbers", E::Array, STRUCT_OFFSET(S, Numbers)),
			Inner("Numbers_Inner", E::Int),
			Prop("Names", E::Set, STRUCT_OFFSET(S, Names)),
			Inner("Names_ElementProp", E::Name),
			Prop("Counts", E::Map, STRUCT_OFFSET(S, Counts)),
			Inner("Counts_Key", E::Str, NoTypeIndex, CPF_Edit),
			Inner("Counts", E::Int, NoTypeIndex, CPF_Edit),
			Prop("Present", E::Optional, STRUCT_OFFSET(S, Present)),
			Inner("Present", E::Int),
			Prop("Absent", E::Optional, STRUCT_OFFSET(S, Absent)),
			Inner("Absent", E::Int),
			Prop("Fixed", E::Int, STRUCT_OFFSET(S, Fixed), NoTypeIndex, CPF_None, 3),
			Prop("Object", E::Object, STRUCT_OFFSET(S, Object), 5),
			Prop("NoObject", E::Object, STRUCT_OFFSET(S, NoObject), 5),
			Prop("Weak", E::WeakObject, STRUCT_OFFSET(S, Weak), 5),
			Prop("Soft", E::SoftObject, STRUCT_OFFSET(S, Soft), 5),
			Prop("ClassRef", E::Class, STRUCT_OFFSET(S, ClassRef), 5, CPF_UObjectWrapper),
			Prop("Interface", E::Interface, STRUCT_OFFSET(S, Interface), 6),
			Prop("Delegate", E::Delegate, STRUCT_OFFSET(S, Delegate), 7),
			Prop("Multicast", E::InlineMulticastDelegate, STRUCT_OFFSET(S, Multicast), 7),
			Prop("Pair", E::Struct, STRUCT_OFFSET(S, Pair), 8, CPF_None, 2),
			Prop("Lists", E::Array, STRUCT_OFFSET(S, Lists), NoTypeIndex, CPF_None, 2),
			Inner("Lists_Inner", E::Int),
		};
		// Rows refer to these entries by position, so a new entry belongs at the end unless the
		// indices above are changed too. Color has index 2 and gets ConstructHostColor; Pair has 8
		// and gets ConstructHostInner. Both delegate properties share the signature at 7. Each
		// entry sets the one member that suits the kind of the rows pointing to it.
		static constexpr FTypeRef Types[] = {
			{.SetBit = &SetBitA},
			{.SetBit = &SetBitB},
			{.Enum = &ConstructHostColor},
			{.Enum = &ConstructHostMode},
			{.Struct = &ConstructHostDerived},
			{.Class = &UObject::StaticClass},
			{.Class = &UHostTestInterface::StaticClass},
			{.Signature = &ConstructHostChanged},
			{.Struct = &ConstructHostInner},
		};
		// The counts of this table are computed from the arrays, so adding a row or a type needs
		// no change here.
		static constexpr FStructParams Params = {.OuterFunc = &ConstructPackage,
			.SuperFunc = nullptr,
			.StructOpsFunc = &NewStructOps<FHostValues>,
			.Strings = HostTableStrings,
			.Name = HostTextAt("HostValues"),
			.Properties = Properties,
			.NumProperties = int32(UE_ARRAY_COUNT(Properties)),
			.Types = Types,
			.NumTypes = int32(UE_ARRAY_COUNT(Types)),
			.SizeOf = sizeof(S),
			.AlignOf = alignof(S),
			.StructFlags = STRUCT_Native};
		return ConstructUScriptStruct(Struct, Params);
	}

	// A package-level delegate signature: void(int32 Value, const FString& Why).
	UFunction* ConstructHostChanged()
	{
		// Mirrors the parameters in memory, in declaration order. Nothing here creates one; it
		// serves for the offsets and for ParmsSize.
		struct FParms
		{
			int32 Value;
			FString Why;
		};
		static UFunction* Function = nullptr;
		// Why is held by value in FParms; the const and reference flags are what record that it is
		// declared as const FString&.
		static constexpr FPropertyParams Properties[] = {
			Prop("Value", EPropertyGenFlags::Int, STRUCT_OFFSET(FParms, Value), NoTypeIndex, CPF_Parm),
			Prop("Why", EPropertyGenFlags::Str, STRUCT_OFFSET(FParms, Why), NoTypeIndex, CPF_Parm | CPF_ConstParm | CPF_ReferenceParm),
		};
		// The outer is given by exactly one of the two outer functions. Here it is the package, so
		// the path reads "/Script/EditorHostTests.HostChanged__DelegateSignature".
		static constexpr FFunctionParams Params = {.OuterClassFunc = nullptr,
			.OuterPackageFunc = &ConstructPackage,
			.Strings = HostTableStrings,
			.Name = HostTextAt("HostChanged__DelegateSignature"),
			.Properties = Properties,
			.NumProperties = 2,
			.ParmsSize = sizeof(FParms),
			.FunctionFlags = FUNC_Public | FUNC_Delegate | FUNC_MulticastDelegate,
			.RPCId = 0,
			.RPCResponseId = 0,
			.bIsDelegateSignature = true};
		return ConstructUFunction(Function, Params);
	}

	// A delegate signature that the class owns: void().
	UFunction* ConstructHostPinged()
	{
		static UFunction* Function = nullptr;
		// With the class as the outer, the path gains the class name and a colon:
		// "HostTestObject:HostPinged__DelegateSignature". A signature without parameters has null
		// Properties and zero sizes.
		static constexpr FFunctionParams Params = {.OuterClassFunc = &UHostTestObject::StaticClass,
			.OuterPackageFunc = nullptr,
			.Strings = HostTableStrings,
			.Name = HostTextAt("HostPinged__DelegateSignature"),
			.Properties = nullptr,
			.NumProperties = 0,
			.ParmsSize = 0,
			.FunctionFlags = FUNC_Public | FUNC_Delegate,
			.RPCId = 0,
			.RPCResponseId = 0,
			.bIsDelegateSignature = true};
		return ConstructUFunction(Function, Params);
	}

	// int32 Compute(int32 A) const
	UFunction* ConstructCompute()
	{
		// The return value has a slot after the parameters, just like one more parameter.
		struct FParms
		{
			int32 A;
			int32 ReturnValue;
		};
		static UFunction* Function = nullptr;
		// CPF_ReturnParm tells the return value from the parameters; without it, ReturnValue would
		// be listed as a second parameter.
		static constexpr FPropertyParams Properties[] = {
			Prop("A", EPropertyGenFlags::Int, STRUCT_OFFSET(FParms, A), NoTypeIndex, CPF_Parm),
			Prop("ReturnValue", EPropertyGenFlags::Int, STRUCT_OFFSET(FParms, ReturnValue), NoTypeIndex,
				CPF_Parm | CPF_OutParm | CPF_ReturnParm),
		};
		// With bIsDelegateSignature false this is an ordinary function, so a listing of the
		// package's types leaves it out.
		static constexpr FFunctionParams Params = {.OuterClassFunc = &UHostTestObject::StaticClass,
			.OuterPackageFunc = nullptr,
			.Strings = HostTableStrings,
			.Name = HostTextAt("Compute"),
			.Properties = Properties,
			.NumProperties = 2,
			.ParmsSize = sizeof(FParms),
			.FunctionFlags = FUNC_Public | FUNC_BlueprintCallable | FUNC_Const,
			.RPCId = 0,
			.RPCResponseId = 0,
			.bIsDelegateSignature = false};
		return ConstructUFunction(Function, Params);
	}

	UClass* ConstructHostTestInterface()
	{
		static UClass* Class = nullptr;
		// CLASS_Interface makes this count as an interface instead of a class. It has no members,
		// so the pointers are null and the counts zero.
		static constexpr FClassParams Params = {.ClassNoRegisterFunc = &UHostTestInterface::StaticClass,
			.Strings = HostTableStrings,
			.SuperFunc = &UObject::StaticClass,
			.Functions = nullptr,
			.NumFunctions = 0,
			.Properties = nullptr,
			.NumProperties = 0,
			.Interfaces = nullptr,
			.NumInterfaces = 0,
			.ClassFlags = CLASS_Native | CLASS_Interface | CLASS_Abstract};
		return ConstructUClass(Class, Params);
	}

	UClass* ConstructHostTestObject()
	{
		static UClass* Class = nullptr;
		// Both functions name UHostTestObject::StaticClass as their outer, not this function, so
		// building them asks for the class shell and does not enter this construction again.
		static constexpr FClassFunctionLinkInfo Functions[] = {{&ConstructCompute}, {&ConstructHostPinged}};
		static constexpr FPropertyParams Properties[] = {
			Prop("Count", EPropertyGenFlags::Int, STRUCT_OFFSET(UHostTestObject, Count), NoTypeIndex, CPF_Edit),
			Prop("Inner", EPropertyGenFlags::Struct, STRUCT_OFFSET(UHostTestObject, Inner), 0),
		};
		// Index 0 means HostInner in this table, while in the one for HostValues it means a bit
		// setter.
		static constexpr FTypeRef Types[] = {{.Struct = &ConstructHostInner}};
		// Names the interface's Construct function instead of its StaticClass.
		// RegisterHostTestTypes does not build the interface itself, so this entry is what leads
		// to it.
		static constexpr FImplementedInterfaceParams Interfaces[] = {{&ConstructHostTestInterface, 0, false}};
		// The config name is given here, while the shell's own ConfigName is null. The single
		// metadata pair is BlueprintType with the value "true".
		static constexpr FClassParams Params = {.ClassNoRegisterFunc = &UHostTestObject::StaticClass,
			.Strings = HostTableStrings,
			.ClassConfigName = HostTextAt("Game"),
			.SuperFunc = &UObject::StaticClass,
			.Functions = Functions,
			.NumFunctions = 2,
			.Properties = Properties,
			.NumProperties = 2,
			.Types = Types,
			.NumTypes = 1,
			.Interfaces = Interfaces,
			.NumInterfaces = 1,
			.ClassFlags = CLASS_Native,
			.MetaData = HostTextAt("BlueprintType"),
			.NumMetaData = 1};
		return ConstructUClass(Class, Params);
	}

	// Makes the class object from what the C++ type alone tells: size, alignment, flags and
	// constructors. Properties and functions are added later by ConstructUClass. Class is the
	// caller's static, passed by reference. The superclass is fixed as UObject, so T has to derive
	// from it directly.
	template <typename T>
	UClass* ConstructClassShell(UClass*& Class, const TCHAR* Name)
	{
		return GetPrivateStaticClassBody(Class,
			FClassShellParams{.PackageName = PackageName,
				.Name = Name,
				.RegisterNativeFunc = nullptr,
				.Size = sizeof(T),
				.Alignment = alignof(T),
				.ClassFlags = T::StaticClassFlags,
				.ConfigName = nullptr,
				.Constructor = &T::__DefaultConstructor,
				.VTableHelperCtorCaller = &T::__VTableCtorCaller,
				.SuperClassFn = &UObject::StaticClass,
				.WithinClassFn = nullptr});
	}
}

// The two bits start with different values, so mixing them up shows in the exported defaults. The
// references point to class objects of the engine, which gives them fixed paths to print.
FHostValues::FHostValues()
	: bBitA(0), bBitB(1), Object(UPackage::StaticClass()), Weak(UPackage::StaticClass()), ClassRef(UEnum::StaticClass())
{
}

UClass* UHostTestInterface::GetPrivateStaticClass()
{
	static UClass* Class = nullptr;
	// The first call makes the shell; later ones return the pointer kept in the static. The result
	// may therefore be a class whose members are not there yet, until its Construct function has
	// run.
	return Class ? Class : ConstructClassShell<UHostTestInterface>(Class, "HostTestInterface");
}

// The shell's __VTableCtorCaller entry needs a constructor with this signature.
UHostTestInterface::UHostTestInterface(FVTableHelper& Helper) : UObject(Helper) {}


UClass* UHostTestObject::GetPrivateStaticClass()
{
	static UClass* Class = nullptr;
	return Class ? Class : ConstructClassShell<UHostTestObject>(Class, "HostTestObject");
}

UHostTestObject::UHostTestObject(FVTableHelper& Helper) : UObject(Helper) {}


// Several tests call this in one process. The pointers are kept in statics, so a repeated call
// passes the existing objects back to the engine's constructors.
void RegisterHostTestTypes()
{
	ConstructPackage();
	ConstructHostMode();
	// Brings in the types that its tables refer to, among them HostColor, HostDerived and
	// HostInner, which is why they have no call of their own here.
	ConstructHostValues();
	ConstructHostTestObject();
	// Comes last, because the default object needs the finished class. It also puts into the
	// package an object that is no type, which a listing of types has to leave out.
	UHostTestObject::StaticClass()->GetDefaultObject(true);
}

// Gives tests the structure directly, without a lookup by path; it can be called before or after
// RegisterHostTestTypes.
UScriptStruct* StaticHostValues()
{
	return ConstructHostValues();
}
