// Checks on text a test got back (a command's output, a page, a generated file): whether it holds
// a part, and how often.
#pragma once

#include <cstddef>
#include <string>

namespace VaroTest
{
	inline bool Contains(const std::string& Text, const std::string& Part)
	{
		return Text.find(Part) != std::string::npos;
	}

	// How many places in Text a copy of Part starts at (overlapping copies count apart, so a check
	// for exactly one also fails for "aa" in "aaa").
	inline size_t CountOf(const std::string& Text, const std::string& Part)
	{
		size_t Count = 0;
		for (size_t At = Text.find(Part); At != std::string::npos; At = Text.find(Part, At + 1))
		{
			++Count;
		}
		return Count;
	}
} // namespace VaroTest
