// The engine's strings as UTF-8 std::string, for comparisons and failure messages in tests.
#pragma once

#include "CoreMinimal.h"

#include <string>

namespace VaroTest
{
	inline std::string ToUtf8(const FString& Text)
	{
		return std::string(TCHAR_TO_UTF8(*Text));
	}

	inline std::string ToUtf8(const FText& Text)
	{
		return ToUtf8(Text.ToString());
	}
} // namespace VaroTest
