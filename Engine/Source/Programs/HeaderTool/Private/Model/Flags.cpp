#include "Flags.h"

#include <algorithm>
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

static_assert(std::size(PropertyFlagNames) <= 64 && std::size(FunctionFlagNames) <= 64);

template <typename EFlag, size_t Count>
std::vector<std::string> SortedNames(TFlagSet<EFlag> Flags, const std::string_view (&Names)[Count])
{
	std::vector<std::string> Result;
	for (size_t Index = 0; Index < Count; ++Index)
	{
		if (Flags.Has(static_cast<EFlag>(Index)))
		{
			Result.emplace_back(Names[Index]);
		}
	}
	std::sort(Result.begin(), Result.end());
	return Result;
}
} // namespace

std::vector<std::string> FlagNames(FPropertyFlags Flags) { return SortedNames(Flags, PropertyFlagNames); }
std::vector<std::string> FlagNames(FFunctionFlags Flags) { return SortedNames(Flags, FunctionFlagNames); }
std::vector<std::string> FlagNames(FClassFlags Flags) { return SortedNames(Flags, ClassFlagNames); }
std::vector<std::string> FlagNames(FStructFlags Flags) { return SortedNames(Flags, StructFlagNames); }
std::vector<std::string> FlagNames(FEnumFlags Flags) { return SortedNames(Flags, EnumFlagNames); }
