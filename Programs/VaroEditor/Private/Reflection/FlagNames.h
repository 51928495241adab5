// Readable names of reflection flags, for listings: "Edit|BlueprintVisible".
#pragma once

#include <cstdint>
#include <string>
#include <vector>

std::vector<std::string> DescribePropertyFlags(uint64_t Flags);
std::vector<std::string> DescribeFunctionFlags(uint32_t Flags);
std::vector<std::string> DescribeClassFlags(uint32_t Flags);
std::vector<std::string> DescribeStructFlags(uint32_t Flags);

// Puts '|' between names, with none at either end; an empty list gives an empty string.
std::string JoinFlags(const std::vector<std::string>& Names);
