// C-string helpers (FCString) and the search options of the string types.
// Case-insensitive comparison folds ASCII letters only (see Misc/Char.h).
#pragma once

#include "CoreTypes.h"
#include "Misc/Char.h"

#include <cstdarg>

namespace ESearchCase
{
	enum Type
	{
		CaseSensitive,
		IgnoreCase,
	};
} // namespace ESearchCase

namespace ESearchDir
{
	enum Type
	{
		FromStart,
		FromEnd,
	};
} // namespace ESearchDir

struct CORE_API FCString
{
	using CharType = TCHAR;

	static int32 Strlen(const TCHAR* String);
	static TCHAR* Strcpy(TCHAR* Dest, SIZE_T DestCount, const TCHAR* Src);
	static TCHAR* Strncpy(TCHAR* Dest, const TCHAR* Src, int32 MaxLen);
	static TCHAR* Strcat(TCHAR* Dest, SIZE_T DestCount, const TCHAR* Src);
	static int32 Strcmp(const TCHAR* String1, const TCHAR* String2);
	static int32 Stricmp(const TCHAR* String1, const TCHAR* String2);
	static int32 Strncmp(const TCHAR* String1, const TCHAR* String2, SIZE_T Count);
	static int32 Strnicmp(const TCHAR* String1, const TCHAR* String2, SIZE_T Count);
	static const TCHAR* Strstr(const TCHAR* String, const TCHAR* Find);
	static TCHAR* Strstr(TCHAR* String, const TCHAR* Find);
	static const TCHAR* Stristr(const TCHAR* String, const TCHAR* Find);
	static TCHAR* Stristr(TCHAR* String, const TCHAR* Find);
	static const TCHAR* Strchr(const TCHAR* String, TCHAR Char);
	static const TCHAR* Strrchr(const TCHAR* String, TCHAR Char);
	static TCHAR* Strupr(TCHAR* Dest, SIZE_T DestCount);

	static int32 Atoi(const TCHAR* String);
	static int64 Atoi64(const TCHAR* String);
	static float Atof(const TCHAR* String);
	static double Atod(const TCHAR* String);
	static int32 Strtoi(const TCHAR* Start, TCHAR** End, int32 Base);
	static int64 Strtoi64(const TCHAR* Start, TCHAR** End, int32 Base);
	static uint64 Strtoui64(const TCHAR* Start, TCHAR** End, int32 Base);
	static float Strtof(const TCHAR* Start, TCHAR** End);
	static double Strtod(const TCHAR* Start, TCHAR** End);

	// "true", "yes", "on" are true and "false", "no", "off" false (any case); otherwise a number
	// other than zero is true.
	static bool ToBool(const TCHAR* String);
	// An optional sign, then digits with at most one '.', and at least one digit.
	static bool IsNumeric(const TCHAR* String);

	static int32 Sprintf(TCHAR* Dest, const TCHAR* Format, ...) UE_PRINTF_FORMAT(2, 3);
	static int32 Snprintf(TCHAR* Dest, int32 DestSize, const TCHAR* Format, ...) UE_PRINTF_FORMAT(3, 4);
	static int32 GetVarArgs(TCHAR* Dest, SIZE_T DestSize, const TCHAR*& Format, va_list ArgPtr);

	// Runs of spaces and tabs (at most 255 characters).
	static const TCHAR* Spc(int32 NumSpaces);
	static const TCHAR* Tab(int32 NumTabs);
};

using FCStringAnsi = FCString;
