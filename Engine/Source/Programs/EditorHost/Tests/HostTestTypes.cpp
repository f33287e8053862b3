#include "HostTestTypes.h"

using namespace UECodeGen_Private;

namespace
{
	constexpr const char* PackageName = "/Script/EditorHostTests";

	constexpr FPropertyParams Prop(const char* Name, EPropertyGenFlags Kind, int32 Offset, FTypeRef Type = {}, EPropertyFlags Flags = CPF_None,
		uint16 ArrayDim = 1, const FMetaDataPairParam* MetaData = nullptr, int32 NumMetaData = 0)
	{
		return FPropertyParams{.Name = Name, .RepNotifyFunc = nullptr, .PropertyFlags = Flags, .Kind = Kind, .ElementSize = 0, .ArrayDim = ArrayDim,
			.Offset = Offset, .Type = Type, .MetaData = MetaData, .NumMetaData = NumMetaData};
	}

	// Inner properties of containers and enumerations sit at the start of their element.
	constexpr FPropertyParams Inner(const char* Name, EPropertyGenFlags Kind, FTypeRef Type = {})
	{
		return Prop(Name, Kind, 0, Type);
	}

	UFunction* ConstructHostChanged();
	UFunction* ConstructHostPinged();

	UPackage* ConstructPackage()
	{
		static UPackage* Package = nullptr;
		static constexpr FFunctionFunc Singletons[] = {&ConstructHostChanged};
		static constexpr FPackageParams Params = {.NameUTF8 = PackageName, .SingletonFuncs = Singletons, .NumSingletons = 1,
			.PackageFlags = PKG_CompiledIn, .BodyCRC = 0, .DeclarationsCRC = 0};
		ConstructUPackage(Package, Params);
		return Package;
	}

	UEnum* ConstructHostColor()
	{
		static UEnum* Enum = nullptr;
		static constexpr FEnumeratorParam Enumerators[] = {{"EHostColor::Red", 0}, {"EHostColor::Green", 4}, {"EHostColor::EHostColor_MAX", 5}};
		static constexpr FMetaDataPairParam GreenMetaData[] = {{"DisplayName", "Verdant"}};
		static constexpr const FMetaDataPairParam* EnumeratorMetaData[] = {nullptr, GreenMetaData, nullptr};
		static constexpr int32 NumEnumeratorMetaData[] = {0, 1, 0};
		static constexpr FEnumParams Params = {.OuterFunc = &ConstructPackage, .NameUTF8 = "EHostColor", .CppTypeUTF8 = "EHostColor",
			.Enumerators = Enumerators, .NumEnumerators = 3, .CppForm = UEnum::ECppForm::EnumClass, .MetaData = nullptr, .NumMetaData = 0,
			.EnumeratorMetaData = EnumeratorMetaData, .NumEnumeratorMetaData = NumEnumeratorMetaData};
		ConstructUEnum(Enum, Params);
		return Enum;
	}

	UEnum* ConstructHostMode()
	{
		static UEnum* Enum = nullptr;
		static constexpr FEnumeratorParam Enumerators[] = {{"EHostMode::First", 0}, {"EHostMode::Second", 1}, {"EHostMode::EHostMode_MAX", 2}};
		static constexpr FEnumParams Params = {.OuterFunc = &ConstructPackage, .NameUTF8 = "EHostMode", .CppTypeUTF8 = "EHostMode::Type",
			.Enumerators = Enumerators, .NumEnumerators = 3, .CppForm = UEnum::ECppForm::Namespaced, .MetaData = nullptr, .NumMetaData = 0,
			.EnumeratorMetaData = nullptr, .NumEnumeratorMetaData = nullptr};
		ConstructUEnum(Enum, Params);
		return Enum;
	}

	template <typename T>
	ICppStructOps* NewStructOps()
	{
		return new TCppStructOps<T>();
	}

	UScriptStruct* ConstructHostInner()
	{
		static UScriptStruct* Struct = nullptr;
		static constexpr FPropertyParams Properties[] = {
			Prop("A", EPropertyGenFlags::Int, STRUCT_OFFSET(FHostInner, A)),
			Prop("Label", EPropertyGenFlags::Str, STRUCT_OFFSET(FHostInner, Label)),
		};
		static constexpr FStructParams Params = {.OuterFunc = &ConstructPackage, .SuperFunc = nullptr, .StructOpsFunc = &NewStructOps<FHostInner>,
			.NameUTF8 = "HostInner", .Properties = Properties, .NumProperties = 2, .SizeOf = sizeof(FHostInner), .AlignOf = alignof(FHostInner),
			.StructFlags = STRUCT_Native, .MetaData = nullptr, .NumMetaData = 0};
		ConstructUScriptStruct(Struct, Params);
		return Struct;
	}

	UScriptStruct* ConstructHostDerived()
	{
		static UScriptStruct* Struct = nullptr;
		static constexpr FPropertyParams Properties[] = {Prop("Extra", EPropertyGenFlags::Float, STRUCT_OFFSET(FHostDerived, Extra))};
		static constexpr FStructParams Params = {.OuterFunc = &ConstructPackage, .SuperFunc = &ConstructHostInner,
			.StructOpsFunc = &NewStructOps<FHostDerived>, .NameUTF8 = "HostDerived", .Properties = Properties, .NumProperties = 1,
			.SizeOf = sizeof(FHostDerived), .AlignOf = alignof(FHostDerived), .StructFlags = STRUCT_Native, .MetaData = nullptr, .NumMetaData = 0};
		ConstructUScriptStruct(Struct, Params);
		return Struct;
	}

	void SetBitA(void* Owner) { static_cast<FHostValues*>(Owner)->bBitA = 1; }
	void SetBitB(void* Owner) { static_cast<FHostValues*>(Owner)->bBitB = 1; }

	UScriptStruct* ConstructHostValues()
	{
		using E = EPropertyGenFlags;
		using S = FHostValues;
		static UScriptStruct* Struct = nullptr;
		static constexpr FMetaDataPairParam RatioMetaData[] = {{"ClampMin", "0"}, {"Tooltip", "A \"quoted\" ratio"}};
		static constexpr FPropertyParams Properties[] = {
			Prop("Small", E::Int8, STRUCT_OFFSET(S, Small)),
			Prop("Big", E::Int64, STRUCT_OFFSET(S, Big)),
			Prop("Huge", E::UInt64, STRUCT_OFFSET(S, Huge)),
			Prop("Ratio", E::Float, STRUCT_OFFSET(S, Ratio), {}, CPF_Edit, 1, RatioMetaData, 2),
			Prop("Precise", E::Double, STRUCT_OFFSET(S, Precise)),
			Prop("bNative", E::Bool, STRUCT_OFFSET(S, bNative)),
			Prop("bBitA", E::Bool, 0, {.SetBit = &SetBitA}),
			Prop("bBitB", E::Bool, 0, {.SetBit = &SetBitB}),
			Prop("Byte", E::Byte, STRUCT_OFFSET(S, Byte)),
			Prop("Name", E::Name, STRUCT_OFFSET(S, Name)),
			Prop("Str", E::Str, STRUCT_OFFSET(S, Str)),
			Prop("Text", E::Text, STRUCT_OFFSET(S, Text)),
			Prop("Color", E::Enum, STRUCT_OFFSET(S, Color), {.Enum = &ConstructHostColor}),
			Inner("Color_Underlying", E::Byte),
			Prop("Stray", E::Enum, STRUCT_OFFSET(S, Stray), {.Enum = &ConstructHostColor}),
			Inner("Stray_Underlying", E::Byte),
			Prop("Mode", E::Byte, STRUCT_OFFSET(S, Mode), {.Enum = &ConstructHostMode}),
			Prop("Nested", E::Struct, STRUCT_OFFSET(S, Nested), {.Struct = &ConstructHostDerived}),
			Prop("Numbers", E::Array, STRUCT_OFFSET(S, Numbers)),
			Inner("Numbers_Inner", E::Int),
			Prop("Names", E::Set, STRUCT_OFFSET(S, Names)),
			Inner("Names_ElementProp", E::Name),
			Prop("Counts", E::Map, STRUCT_OFFSET(S, Counts)),
			Inner("Counts_Key", E::Str),
			Inner("Counts", E::Int),
			Prop("Present", E::Optional, STRUCT_OFFSET(S, Present)),
			Inner("Present", E::Int),
			Prop("Absent", E::Optional, STRUCT_OFFSET(S, Absent)),
			Inner("Absent", E::Int),
			Prop("Fixed", E::Int, STRUCT_OFFSET(S, Fixed), {}, CPF_None, 3),
			Prop("Object", E::Object, STRUCT_OFFSET(S, Object), {.Class = &UObject::StaticClass}),
			Prop("NoObject", E::Object, STRUCT_OFFSET(S, NoObject), {.Class = &UObject::StaticClass}),
			Prop("Weak", E::WeakObject, STRUCT_OFFSET(S, Weak), {.Class = &UObject::StaticClass}),
			Prop("Soft", E::SoftObject, STRUCT_OFFSET(S, Soft), {.Class = &UObject::StaticClass}),
			Prop("ClassRef", E::Class, STRUCT_OFFSET(S, ClassRef), {.Class = &UObject::StaticClass}, CPF_UObjectWrapper),
			Prop("Interface", E::Interface, STRUCT_OFFSET(S, Interface), {.Class = &UHostTestInterface::StaticClass}),
			Prop("Delegate", E::Delegate, STRUCT_OFFSET(S, Delegate), {.Signature = &ConstructHostChanged}),
			Prop("Multicast", E::InlineMulticastDelegate, STRUCT_OFFSET(S, Multicast), {.Signature = &ConstructHostChanged}),
		};
		static constexpr FStructParams Params = {.OuterFunc = &ConstructPackage, .SuperFunc = nullptr, .StructOpsFunc = &NewStructOps<FHostValues>,
			.NameUTF8 = "HostValues", .Properties = Properties, .NumProperties = int32(UE_ARRAY_COUNT(Properties)), .SizeOf = sizeof(S),
			.AlignOf = alignof(S), .StructFlags = STRUCT_Native, .MetaData = nullptr, .NumMetaData = 0};
		ConstructUScriptStruct(Struct, Params);
		return Struct;
	}

	// A package-level delegate signature: void(int32 Value, const FString& Why).
	UFunction* ConstructHostChanged()
	{
		struct FParms
		{
			int32 Value;
			FString Why;
		};
		static UFunction* Function = nullptr;
		static constexpr FPropertyParams Properties[] = {
			Prop("Value", EPropertyGenFlags::Int, STRUCT_OFFSET(FParms, Value), {}, CPF_Parm),
			Prop("Why", EPropertyGenFlags::Str, STRUCT_OFFSET(FParms, Why), {}, CPF_Parm | CPF_ConstParm | CPF_ReferenceParm),
		};
		static constexpr FFunctionParams Params = {.OuterClassFunc = nullptr, .OuterPackageFunc = &ConstructPackage,
			.NameUTF8 = "HostChanged__DelegateSignature", .Properties = Properties, .NumProperties = 2, .ParmsSize = sizeof(FParms),
			.FunctionFlags = FUNC_Public | FUNC_Delegate | FUNC_MulticastDelegate, .RPCId = 0, .RPCResponseId = 0,
			.bIsDelegateSignature = true, .MetaData = nullptr, .NumMetaData = 0};
		ConstructUFunction(Function, Params);
		return Function;
	}

	// A delegate signature that the class owns: void().
	UFunction* ConstructHostPinged()
	{
		static UFunction* Function = nullptr;
		static constexpr FFunctionParams Params = {.OuterClassFunc = &UHostTestObject::StaticClass, .OuterPackageFunc = nullptr,
			.NameUTF8 = "HostPinged__DelegateSignature", .Properties = nullptr, .NumProperties = 0, .ParmsSize = 0,
			.FunctionFlags = FUNC_Public | FUNC_Delegate, .RPCId = 0, .RPCResponseId = 0, .bIsDelegateSignature = true, .MetaData = nullptr,
			.NumMetaData = 0};
		ConstructUFunction(Function, Params);
		return Function;
	}

	// int32 Compute(int32 A) const
	UFunction* ConstructCompute()
	{
		struct FParms
		{
			int32 A;
			int32 ReturnValue;
		};
		static UFunction* Function = nullptr;
		static constexpr FPropertyParams Properties[] = {
			Prop("A", EPropertyGenFlags::Int, STRUCT_OFFSET(FParms, A), {}, CPF_Parm),
			Prop("ReturnValue", EPropertyGenFlags::Int, STRUCT_OFFSET(FParms, ReturnValue), {}, CPF_Parm | CPF_OutParm | CPF_ReturnParm),
		};
		static constexpr FFunctionParams Params = {.OuterClassFunc = &UHostTestObject::StaticClass, .OuterPackageFunc = nullptr,
			.NameUTF8 = "Compute", .Properties = Properties, .NumProperties = 2, .ParmsSize = sizeof(FParms),
			.FunctionFlags = FUNC_Public | FUNC_BlueprintCallable | FUNC_Const, .RPCId = 0, .RPCResponseId = 0, .bIsDelegateSignature = false,
			.MetaData = nullptr, .NumMetaData = 0};
		ConstructUFunction(Function, Params);
		return Function;
	}

	UClass* ConstructHostTestInterface()
	{
		static UClass* Class = nullptr;
		static constexpr FClassParams Params = {.ClassNoRegisterFunc = &UHostTestInterface::StaticClass, .ClassConfigNameUTF8 = nullptr,
			.SuperFunc = &UObject::StaticClass, .Functions = nullptr, .NumFunctions = 0, .Properties = nullptr, .NumProperties = 0,
			.Interfaces = nullptr, .NumInterfaces = 0, .ClassFlags = CLASS_Native | CLASS_Interface | CLASS_Abstract, .MetaData = nullptr,
			.NumMetaData = 0};
		ConstructUClass(Class, Params);
		return Class;
	}

	UClass* ConstructHostTestObject()
	{
		static UClass* Class = nullptr;
		static constexpr FClassFunctionLinkInfo Functions[] = {{&ConstructCompute, "Compute"}, {&ConstructHostPinged, "HostPinged__DelegateSignature"}};
		static constexpr FPropertyParams Properties[] = {
			Prop("Count", EPropertyGenFlags::Int, STRUCT_OFFSET(UHostTestObject, Count), {}, CPF_Edit),
			Prop("Inner", EPropertyGenFlags::Struct, STRUCT_OFFSET(UHostTestObject, Inner), {.Struct = &ConstructHostInner}),
		};
		static constexpr FImplementedInterfaceParams Interfaces[] = {{&ConstructHostTestInterface, 0, false}};
		static constexpr FMetaDataPairParam MetaData[] = {{"BlueprintType", "true"}};
		static constexpr FClassParams Params = {.ClassNoRegisterFunc = &UHostTestObject::StaticClass, .ClassConfigNameUTF8 = "Game",
			.SuperFunc = &UObject::StaticClass, .Functions = Functions, .NumFunctions = 2, .Properties = Properties, .NumProperties = 2,
			.Interfaces = Interfaces, .NumInterfaces = 1, .ClassFlags = CLASS_Native, .MetaData = MetaData, .NumMetaData = 1};
		ConstructUClass(Class, Params);
		return Class;
	}

	template <typename T>
	UClass* ConstructClassShell(UClass*& Class, const TCHAR* Name)
	{
		GetPrivateStaticClassBody(Class, FClassShellParams{.PackageName = PackageName, .Name = Name, .RegisterNativeFunc = nullptr,
			.Size = sizeof(T), .Alignment = alignof(T), .ClassFlags = T::StaticClassFlags, .ConfigName = nullptr,
			.Constructor = &T::__DefaultConstructor, .VTableHelperCtorCaller = &T::__VTableCtorCaller, .SuperClassFn = &UObject::StaticClass,
			.WithinClassFn = nullptr});
		return Class;
	}
}

FHostValues::FHostValues() : bBitA(0), bBitB(1), Object(UPackage::StaticClass()), Weak(UPackage::StaticClass()), ClassRef(UEnum::StaticClass())
{
}

UClass* UHostTestInterface::GetPrivateStaticClass()
{
	static UClass* Class = nullptr;
	return Class ? Class : ConstructClassShell<UHostTestInterface>(Class, "HostTestInterface");
}

UHostTestInterface::UHostTestInterface(FVTableHelper& Helper) : UObject(Helper)
{
}


UClass* UHostTestObject::GetPrivateStaticClass()
{
	static UClass* Class = nullptr;
	return Class ? Class : ConstructClassShell<UHostTestObject>(Class, "HostTestObject");
}

UHostTestObject::UHostTestObject(FVTableHelper& Helper) : UObject(Helper)
{
}


void RegisterHostTestTypes()
{
	ConstructPackage();
	ConstructHostMode();
	ConstructHostValues();
	ConstructHostTestObject();
	UHostTestObject::StaticClass()->GetDefaultObject(true);
}

UScriptStruct* StaticHostValues()
{
	return ConstructHostValues();
}
