/*
 * Defines the flags of each kind of reflected type once, as macro lists, and a small typed bit set
 * to hold them. Each list expands here into an enum and in Flags.cpp into an array of names, so
 * the two cannot drift apart. An enumerator is a position in its list, and TFlagSet turns that
 * position into a bit. FlagNames and FlagsExpression go back from the bits to names.
 */
#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

// Flag names are the registry's names without prefix; the model dumps them sorted.

#define VEL_PROPERTY_FLAGS(X) \
	X(Edit) \
	X(ConstParm) X(BlueprintVisible) X(ExportObject) X(BlueprintReadOnly) X(Net) X(EditFixedSize) X(Parm) X(OutParm) X(ZeroConstructor) \
		X(ReturnParm) X(DisableEditOnTemplate) X(Transient) X(Config) X(DisableEditOnInstance) X(EditConst) X(GlobalConfig) \
			X(InstancedReference) X(DuplicateTransient) X(SaveGame) X(NoClear) X(ReferenceParm) X(BlueprintAssignable) X(IsPlainOldData) \
				X(RepSkip) X(RepNotify) X(Interp) X(NonTransactional) X(NoDestructor) X(ContainsInstancedReference) \
					X(AssetRegistrySearchable) X(SimpleDisplay) X(AdvancedDisplay) X(Protected) X(BlueprintCallable) \
						X(BlueprintAuthorityOnly) X(PersistentInstance) X(UObjectWrapper) X(HasGetValueTypeHash) \
							X(NativeAccessSpecifierPublic) X(NativeAccessSpecifierProtected) X(NativeAccessSpecifierPrivate) \
								X(SkipSerialization)

// Some names stand in more than one list at different positions: Net is 4 here and 5 among the
// property flags. The scoped enums keep them apart.
#define VEL_FUNCTION_FLAGS(X) \
	X(Final) \
	X(RequiredAPI) X(BlueprintAuthorityOnly) X(BlueprintCosmetic) X(Net) X(NetReliable) X(NetRequest) X(Exec) X(Native) X(Event) \
		X(NetResponse) X(Static) X(NetMulticast) X(MulticastDelegate) X(Public) X(Private) X(Protected) X(Delegate) X(NetServer) \
			X(HasOutParms) X(HasDefaults) X(NetClient) X(DLLImport) X(BlueprintCallable) X(BlueprintEvent) X(BlueprintPure) X(EditorOnly) \
				X(Const) X(NetValidate)

#define VEL_CLASS_FLAGS(X) \
	X(Abstract) \
	X(DefaultConfig) X(Config) X(Transient) X(Optional) X(MatchedSerializers) X(Native) X(NotPlaceable) X(PerObjectConfig) \
		X(EditInlineNew) X(CollapseCategories) X(Interface) X(Const) X(MinimalAPI) X(RequiredAPI) X(DefaultToInstanced) \
			X(HasInstancedReference) X(Hidden) X(Deprecated) X(HideDropDown) X(GlobalUserConfig) X(ProjectUserConfig) \
				X(NeedsDeferredDependencyLoading)

#define VEL_STRUCT_FLAGS(X) X(Native) X(NoExport) X(HasInstancedReference) X(Atomic) X(Immutable)

#define VEL_ENUM_FLAGS(X) X(Flags)

// Gives no values, so the enumerators count up from 0 in list order. Inserting or moving an entry
// changes the bit of the flags after it.
#define VEL_FLAG_ENUMERATOR(Name) Name,
enum class EPropertyFlag : uint8_t
{
	VEL_PROPERTY_FLAGS(VEL_FLAG_ENUMERATOR)
};
enum class EFunctionFlag : uint8_t
{
	VEL_FUNCTION_FLAGS(VEL_FLAG_ENUMERATOR)
};
enum class EClassFlag : uint8_t
{
	VEL_CLASS_FLAGS(VEL_FLAG_ENUMERATOR)
};
enum class EStructFlag : uint8_t
{
	VEL_STRUCT_FLAGS(VEL_FLAG_ENUMERATOR)
};
enum class EEnumFlag : uint8_t
{
	VEL_ENUM_FLAGS(VEL_FLAG_ENUMERATOR)
};
#undef VEL_FLAG_ENUMERATOR

// A set of one enum's flags. As the enum is part of the type, mixing the flags of a class with
// those of a function does not compile.
template <typename EFlag>
class TFlagSet
{
public:
	constexpr TFlagSet() = default;
	// Not explicit, so a braced list of flags converts to a set. Edit and Net, at 0 and 5, give
	// the bits 1 + 32 = 33; a flag listed twice changes nothing.
	constexpr TFlagSet(std::initializer_list<EFlag> Flags)
	{
		for (EFlag Flag : Flags) { Add(Flag); }
	}

	constexpr void Add(EFlag Flag) { Bits |= BitOf(Flag); }
	constexpr void Add(TFlagSet Other) { Bits |= Other.Bits; }
	constexpr void Remove(EFlag Flag) { Bits &= ~BitOf(Flag); }
	// Flags of Other that are not set here stay unset.
	constexpr void Remove(TFlagSet Other) { Bits &= ~Other.Bits; }
	constexpr bool Has(EFlag Flag) const { return (Bits & BitOf(Flag)) != 0; }
	// One shared flag is enough, and an empty Other gives false. To ask for all of Other, compare
	// Intersect(Other) with Other.
	constexpr bool HasAny(TFlagSet Other) const { return (Bits & Other.Bits) != 0; }
	constexpr TFlagSet Intersect(TFlagSet Other) const { return FromBits(Bits & Other.Bits); }
	constexpr bool IsEmpty() const { return Bits == 0; }
	// The number has a meaning only together with the order of this flag type's list.
	constexpr uint64_t GetBits() const { return Bits; }
	constexpr bool operator==(const TFlagSet&) const = default;

	// Takes the bits as they are: one without an enumerator is kept and makes IsEmpty false,
	// though no name is written for it.
	static constexpr TFlagSet FromBits(uint64_t InBits)
	{
		TFlagSet Result;
		Result.Bits = InBits;
		return Result;
	}

private:
	// The 1 has to be 64 bits wide before the shift: SkipSerialization is at position 42, beyond
	// what a 32-bit int can be shifted by.
	static constexpr uint64_t BitOf(EFlag Flag) { return uint64_t(1) << static_cast<unsigned>(Flag); }
	uint64_t Bits = 0;
};

using FPropertyFlags = TFlagSet<EPropertyFlag>;
using FFunctionFlags = TFlagSet<EFunctionFlag>;
using FClassFlags = TFlagSet<EClassFlag>;
using FStructFlags = TFlagSet<EStructFlag>;
using FEnumFlags = TFlagSet<EEnumFlag>;

// Sorted by name, not by bit; an empty set gives an empty list.
std::vector<std::string> FlagNames(FPropertyFlags Flags);
std::vector<std::string> FlagNames(FFunctionFlags Flags);
std::vector<std::string> FlagNames(FClassFlags Flags);
std::vector<std::string> FlagNames(FStructFlags Flags);
std::vector<std::string> FlagNames(FEnumFlags Flags);

// The names in the same order, each after Prefix and joined by " | " as
// generated code writes them ("CPF_Edit | CPF_Net"); None when no flag is set.
std::string FlagsExpression(FPropertyFlags Flags, std::string_view Prefix, std::string_view None);
std::string FlagsExpression(FFunctionFlags Flags, std::string_view Prefix, std::string_view None);
std::string FlagsExpression(FClassFlags Flags, std::string_view Prefix, std::string_view None);
std::string FlagsExpression(FStructFlags Flags, std::string_view Prefix, std::string_view None);
