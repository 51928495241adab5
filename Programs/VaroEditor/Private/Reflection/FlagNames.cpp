/*
 * Turns reflection flag masks into lists of names by testing them against the tables of
 * HostObjectFlagNames, and joins such lists for text output. The four public functions differ only
 * in the table they give to Describe. Names come out in table order, and set bits without a table
 * entry are left out.
 */
#include "Reflection/FlagNames.h"

#include "CoreMinimal.h"
#include "UObject/ObjectMacros.h"
#include "UObject/Script.h"
#include "Host/ObjectFlagValues.h"

namespace
{
	template <size_t N>
	std::vector<std::string> Describe(const HostObjectFlagNames::FNamedFlag (&Table)[N], uint64_t Flags)
	{
		std::vector<std::string> Names;
		for (const HostObjectFlagNames::FNamedFlag& Entry : Table)
		{
			// All bits of an entry must be set: a value of 3 does not match flags of 1. Zero
			// entries need their own test, since Flags & 0 equals 0 for any mask.
			if ((Flags & Entry.Value) == Entry.Value && Entry.Value != 0)
			{
				Names.push_back(Entry.Name);
			}
		}
		return Names;
	}
} // namespace

std::vector<std::string> DescribePropertyFlags(uint64_t Flags) { return Describe(HostObjectFlagNames::PropertyFlags, Flags); }
std::vector<std::string> DescribeFunctionFlags(uint32_t Flags) { return Describe(HostObjectFlagNames::FunctionFlags, Flags); }
std::vector<std::string> DescribeClassFlags(uint32_t Flags) { return Describe(HostObjectFlagNames::ClassFlags, Flags); }
std::vector<std::string> DescribeStructFlags(uint32_t Flags) { return Describe(HostObjectFlagNames::StructFlags, Flags); }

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
