// The editor's own text is std::string (UTF-8), the engine's FString; on the host both hold UTF-8,
// so these only copy.
#pragma once

#include "CoreMinimal.h"

#include <string>

inline std::string ToStdString(const FString& Text)
{
	return std::string(TCHAR_TO_UTF8(*Text));
}

inline FString ToFString(const std::string& Text)
{
	return FString(UTF8_TO_TCHAR(Text.c_str()));
}

// "A, B, C" (for the lists in messages).
inline std::string JoinNames(const TArray<FString>& Names, const char* Separator = ", ")
{
	std::string Joined;
	for (const FString& Name : Names)
	{
		if (!Joined.empty())
		{
			Joined += Separator;
		}
		Joined += ToStdString(Name);
	}
	return Joined;
}
