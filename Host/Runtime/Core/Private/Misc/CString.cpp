/*
 * Backs FCString with the C library for length, comparison, search and number parsing, and adds
 * bounded copies that terminate, case-insensitive comparison and search, and tests for boolean and
 * numeric text. Strncpy and Strcat go through Strcpy, so truncation is decided in one place;
 * likewise Stristr relies on Strnicmp, and ToBool on Stricmp and Atoi. Strlen, Stristr, ToBool and
 * IsNumeric test for a null String.
 */
#include "Misc/CString.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

int32 FCString::Strlen(const TCHAR* String)
{
	return String ? int32(std::strlen(String)) : 0;
}

TCHAR* FCString::Strcpy(TCHAR* Dest, SIZE_T DestCount, const TCHAR* Src)
{
	if (DestCount == 0)
	{
		return Dest;
	}
	const SIZE_T Length = std::strlen(Src);
	// One place is kept for the terminator: with DestCount 4 and "hello", Length is 5, Count
	// becomes 3 and Dest holds "hel". The check above keeps DestCount - 1 from wrapping around at
	// zero.
	const SIZE_T Count = Length < DestCount - 1 ? Length : DestCount - 1;
	std::memcpy(Dest, Src, Count);
	Dest[Count] = 0;
	return Dest;
}

TCHAR* FCString::Strncpy(TCHAR* Dest, const TCHAR* Src, int32 MaxLen)
{
	// Copies at most MaxLen - 1 characters and always terminates, as the engine's version does.
	if (MaxLen <= 0)
	{
		return Dest;
	}
	return Strcpy(Dest, SIZE_T(MaxLen), Src);
}

TCHAR* FCString::Strcat(TCHAR* Dest, SIZE_T DestCount, const TCHAR* Src)
{
	// DestCount is the size of the whole buffer, not the free space. With "ab" in a buffer of 5,
	// Strcpy gets the 3 places left and adds at most two characters; a full buffer is left
	// unchanged.
	const SIZE_T Used = std::strlen(Dest);
	if (Used + 1 < DestCount)
	{
		Strcpy(Dest + Used, DestCount - Used, Src);
	}
	return Dest;
}

int32 FCString::Strcmp(const TCHAR* String1, const TCHAR* String2)
{
	return std::strcmp(String1, String2);
}

int32 FCString::Stricmp(const TCHAR* String1, const TCHAR* String2)
{
	for (;; ++String1, ++String2)
	{
		// Unsigned bytes make values from 0x80 up sort after ASCII, whether or not TCHAR is
		// signed.
		const uint8 A = uint8(FChar::ToLower(*String1));
		const uint8 B = uint8(FChar::ToLower(*String2));
		// Once A equals B, a zero means that both strings ended together, and the result is 0.
		if (A != B || A == 0)
		{
			return int32(A) - int32(B);
		}
	}
}

int32 FCString::Strncmp(const TCHAR* String1, const TCHAR* String2, SIZE_T Count)
{
	return std::strncmp(String1, String2, Count);
}

int32 FCString::Strnicmp(const TCHAR* String1, const TCHAR* String2, SIZE_T Count)
{
	for (; Count > 0; --Count, ++String1, ++String2)
	{
		const uint8 A = uint8(FChar::ToLower(*String1));
		const uint8 B = uint8(FChar::ToLower(*String2));
		if (A != B || A == 0)
		{
			return int32(A) - int32(B);
		}
	}
	return 0;
}

const TCHAR* FCString::Strstr(const TCHAR* String, const TCHAR* Find)
{
	return std::strstr(String, Find);
}

TCHAR* FCString::Strstr(TCHAR* String, const TCHAR* Find)
{
	return std::strstr(String, Find);
}

const TCHAR* FCString::Stristr(const TCHAR* String, const TCHAR* Find)
{
	if (!String || !Find)
	{
		return nullptr;
	}
	const SIZE_T FindLength = std::strlen(Find);
	for (const TCHAR* Cursor = String;; ++Cursor)
	{
		// Comparing before the end test lets an empty Find match at once, even in an empty String.
		// Near the end, Strnicmp stops at String's terminator and does not read past it.
		if (Strnicmp(Cursor, Find, FindLength) == 0)
		{
			return Cursor;
		}
		if (*Cursor == 0)
		{
			return nullptr;
		}
	}
}

TCHAR* FCString::Stristr(TCHAR* String, const TCHAR* Find)
{
	return const_cast<TCHAR*>(Stristr(static_cast<const TCHAR*>(String), Find));
}

const TCHAR* FCString::Strchr(const TCHAR* String, TCHAR Char)
{
	return std::strchr(String, Char);
}

const TCHAR* FCString::Strrchr(const TCHAR* String, TCHAR Char)
{
	return std::strrchr(String, Char);
}

TCHAR* FCString::Strupr(TCHAR* Dest, SIZE_T DestCount)
{
	for (SIZE_T Index = 0; Index < DestCount && Dest[Index]; ++Index)
	{
		Dest[Index] = FChar::ToUpper(Dest[Index]);
	}
	return Dest;
}

int32 FCString::Atoi(const TCHAR* String)
{
	return int32(std::strtol(String, nullptr, 10));
}

int64 FCString::Atoi64(const TCHAR* String)
{
	return std::strtoll(String, nullptr, 10);
}

float FCString::Atof(const TCHAR* String)
{
	return std::strtof(String, nullptr);
}

double FCString::Atod(const TCHAR* String)
{
	return std::strtod(String, nullptr);
}

int32 FCString::Strtoi(const TCHAR* Start, TCHAR** End, int32 Base)
{
	return int32(std::strtol(Start, End, Base));
}

int64 FCString::Strtoi64(const TCHAR* Start, TCHAR** End, int32 Base)
{
	return std::strtoll(Start, End, Base);
}

uint64 FCString::Strtoui64(const TCHAR* Start, TCHAR** End, int32 Base)
{
	return std::strtoull(Start, End, Base);
}

float FCString::Strtof(const TCHAR* Start, TCHAR** End)
{
	return std::strtof(Start, End);
}

double FCString::Strtod(const TCHAR* Start, TCHAR** End)
{
	return std::strtod(Start, End);
}

bool FCString::ToBool(const TCHAR* String)
{
	if (!String)
	{
		return false;
	}
	if (Stricmp(String, TEXT("true")) == 0 || Stricmp(String, TEXT("yes")) == 0 || Stricmp(String, TEXT("on")) == 0)
	{
		return true;
	}
	if (Stricmp(String, TEXT("false")) == 0 || Stricmp(String, TEXT("no")) == 0 || Stricmp(String, TEXT("off")) == 0)
	{
		return false;
	}
	// Other text counts by its leading number: "2" is true, while "0" and "maybe" are false.
	return Atoi(String) != 0;
}

bool FCString::IsNumeric(const TCHAR* String)
{
	if (!String)
	{
		return false;
	}
	if (*String == '-' || *String == '+')
	{
		++String;
	}
	bool bHasDot = false;
	bool bHasDigit = false;
	for (; *String; ++String)
	{
		if (*String == '.')
		{
			if (bHasDot)
			{
				return false;
			}
			bHasDot = true;
		}
		else if (FChar::IsDigit(*String))
		{
			bHasDigit = true;
		}
		else
		{
			return false;
		}
	}
	// At least one digit is required, so "-" and "." fail while "-1.5" and "5." pass.
	return bHasDigit;
}

int32 FCString::Sprintf(TCHAR* Dest, const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	// Unbounded by contract, as the engine's; prefer Snprintf.
	const int32 Result = std::vsprintf(Dest, Format, Args);
	va_end(Args);
	return Result;
}

int32 FCString::Snprintf(TCHAR* Dest, int32 DestSize, const TCHAR* Format, ...)
{
	va_list Args;
	va_start(Args, Format);
	// Result is the length the full text needs, so a value of DestSize or more means that the text
	// was cut.
	const int32 Result = std::vsnprintf(Dest, SIZE_T(DestSize), Format, Args);
	va_end(Args);
	return Result;
}

int32 FCString::GetVarArgs(TCHAR* Dest, SIZE_T DestSize, const TCHAR*& Format, va_list ArgPtr)
{
	const int32 Result = std::vsnprintf(Dest, DestSize, Format, ArgPtr);
	// Unlike Snprintf, reports truncation as -1: 8 characters in a DestSize of 8 lose one to the
	// terminator.
	return Result < int32(DestSize) ? Result : -1;
}

const TCHAR* FCString::Spc(int32 NumSpaces)
{
	static const std::string Spaces(255, ' ');
	NumSpaces = NumSpaces < 0 ? 0 : (NumSpaces > 255 ? 255 : NumSpaces);
	// Points into the tail of the shared string: for 3, it starts at 252 and leaves 3 spaces. The
	// caller must not free it.
	return Spaces.c_str() + 255 - NumSpaces;
}

const TCHAR* FCString::Tab(int32 NumTabs)
{
	static const std::string Tabs(255, '\t');
	NumTabs = NumTabs < 0 ? 0 : (NumTabs > 255 ? 255 : NumTabs);
	return Tabs.c_str() + 255 - NumTabs;
}
