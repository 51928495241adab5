#include "Reflection/FlagNames.h"

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Script.h"
#include "Host/ObjectFlagValues.h"

namespace
{
	template <typename TValue>
	struct TFlagName
	{
		TValue Value;
		const char* Name;
	};

#define VARO_FLAG_NAME(Name, Value) {Value, #Name},
	const TFlagName<uint64_t> PropertyFlagNames[] = {HOST_PROPERTY_FLAGS(VARO_FLAG_NAME)};
	const TFlagName<uint32_t> FunctionFlagNames[] = {HOST_FUNCTION_FLAGS(VARO_FLAG_NAME)};
	const TFlagName<uint32_t> ClassFlagNames[] = {HOST_CLASS_FLAGS(VARO_FLAG_NAME)};
	const TFlagName<uint32_t> StructFlagNames[] = {HOST_STRUCT_FLAGS(VARO_FLAG_NAME)};
#undef VARO_FLAG_NAME

	template <typename TValue, size_t N>
	std::vector<std::string> Describe(const TFlagName<TValue> (&Table)[N], TValue Flags)
	{
		std::vector<std::string> Names;
		for (const TFlagName<TValue>& Entry : Table)
		{
			if ((Flags & Entry.Value) == Entry.Value && Entry.Value != 0)
			{
				Names.push_back(Entry.Name);
			}
		}
		return Names;
	}
} // namespace

std::vector<std::string> DescribePropertyFlags(uint64_t Flags) { return Describe(PropertyFlagNames, Flags); }
std::vector<std::string> DescribeFunctionFlags(uint32_t Flags) { return Describe(FunctionFlagNames, Flags); }
std::vector<std::string> DescribeClassFlags(uint32_t Flags) { return Describe(ClassFlagNames, Flags); }
std::vector<std::string> DescribeStructFlags(uint32_t Flags) { return Describe(StructFlagNames, Flags); }

std::string JoinFlags(const std::vector<std::string>& Names)
{
	std::string Joined;
	for (const std::string& Name : Names)
	{
		if (!Joined.empty())
		{
			Joined += '|';
		}
		Joined += Name;
	}
	return Joined;
}
