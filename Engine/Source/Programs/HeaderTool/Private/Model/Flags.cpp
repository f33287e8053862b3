/*
 * Turns flag sets into text, either as a list of names or as an expression for generated code. The
 * name arrays expand the same lists as the enums in Flags.h, so a flag's value is also the index
 * of its name. The public overloads only pick the array for their flag type; the templates do the
 * work, and both outputs go through ForEachSortedName, so they share one order.
 */
#include "Flags.h"

#include <algorithm>
#include <array>
#include <iterator>

namespace
{
#define VEL_FLAG_NAME(Name) #Name,
	constexpr std::string_view PropertyFlagNames[] = {VEL_PROPERTY_FLAGS(VEL_FLAG_NAME)};
	constexpr std::string_view FunctionFlagNames[] = {VEL_FUNCTION_FLAGS(VEL_FLAG_NAME)};
	constexpr std::string_view ClassFlagNames[] = {VEL_CLASS_FLAGS(VEL_FLAG_NAME)};
	constexpr std::string_view StructFlagNames[] = {VEL_STRUCT_FLAGS(VEL_FLAG_NAME)};
	constexpr std::string_view EnumFlagNames[] = {VEL_ENUM_FLAGS(VEL_FLAG_NAME)};
#undef VEL_FLAG_NAME

	// TFlagSet keeps one bit per flag in a uint64_t, so a 65th entry would have no bit.
	static_assert(std::size(PropertyFlagNames) <= 64 && std::size(FunctionFlagNames) <= 64);

	// The indices of the flag type's names in name order, worked out once.
	template <typename EFlag, size_t Count>
	const std::array<uint8_t, Count>& NameOrder(const std::string_view (&Names)[Count])
	{
		// One cached order per instantiation. EFlag is a template argument so that two flag types
		// whose lists have the same length do not share an order.
		static const std::array<uint8_t, Count> Order = [&] {
			std::array<uint8_t, Count> Indices;
			for (size_t Index = 0; Index < Count; ++Index) Indices[Index] = uint8_t(Index);
			// Compares character codes, so capitals sort ahead of small letters: "DLLImport" comes
			// before "Delegate".
			std::sort(Indices.begin(), Indices.end(), [&](uint8_t A, uint8_t B) { return Names[A] < Names[B]; });
			return Indices;
		}();
		return Order;
	}

	// Visits the names of the set flags, sorted.
	template <typename EFlag, size_t Count, typename FVisit>
	void ForEachSortedName(TFlagSet<EFlag> Flags, const std::string_view (&Names)[Count], FVisit&& Visit)
	{
		// Walks names, not bits: of the property flags, Net is bit 5 and Config bit 13, yet Config
		// is visited first. A bit beyond the end of the list is not visited.
		for (const uint8_t Index : NameOrder<EFlag>(Names))
		{
			if (Flags.Has(static_cast<EFlag>(Index))) { Visit(Names[Index]); }
		}
	}

	// EFlag is deduced from the set here, while NameOrder has to be told it, as its array of names
	// does not carry the type.
	template <typename EFlag, size_t Count>
	std::vector<std::string> SortedNames(TFlagSet<EFlag> Flags, const std::string_view (&Names)[Count])
	{
		std::vector<std::string> Result;
		ForEachSortedName(Flags, Names, [&](std::string_view Name) { Result.emplace_back(Name); });
		return Result;
	}

	template <typename EFlag, size_t Count>
	std::string Expression(TFlagSet<EFlag> Flags, const std::string_view (&Names)[Count], std::string_view Prefix, std::string_view None)
	{
		// Without this an empty set would give an empty string, which leaves a gap where the
		// generated code expects a value.
		if (Flags.IsEmpty()) return std::string(None);
		std::string Result;
		Result.reserve(128);
		ForEachSortedName(Flags, Names, [&](std::string_view Name) {
			if (!Result.empty()) Result += " | ";
			Result.append(Prefix).append(Name);
		});
		return Result;
	}
} // namespace

std::vector<std::string> FlagNames(FPropertyFlags Flags)
{
	return SortedNames(Flags, PropertyFlagNames);
}
std::vector<std::string> FlagNames(FFunctionFlags Flags)
{
	return SortedNames(Flags, FunctionFlagNames);
}
std::vector<std::string> FlagNames(FClassFlags Flags)
{
	return SortedNames(Flags, ClassFlagNames);
}
std::vector<std::string> FlagNames(FStructFlags Flags)
{
	return SortedNames(Flags, StructFlagNames);
}
std::vector<std::string> FlagNames(FEnumFlags Flags)
{
	return SortedNames(Flags, EnumFlagNames);
}

std::string FlagsExpression(FPropertyFlags Flags, std::string_view Prefix, std::string_view None)
{
	return Expression(Flags, PropertyFlagNames, Prefix, None);
}
std::string FlagsExpression(FFunctionFlags Flags, std::string_view Prefix, std::string_view None)
{
	return Expression(Flags, FunctionFlagNames, Prefix, None);
}
std::string FlagsExpression(FClassFlags Flags, std::string_view Prefix, std::string_view None)
{
	return Expression(Flags, ClassFlagNames, Prefix, None);
}
std::string FlagsExpression(FStructFlags Flags, std::string_view Prefix, std::string_view None)
{
	return Expression(Flags, StructFlagNames, Prefix, None);
}
