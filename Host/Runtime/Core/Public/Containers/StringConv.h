// Conversions between TCHAR and the narrow encodings. TCHAR already holds UTF-8, so the UTF-8 and
// ANSI conversions are views of the same bytes; UTF-16 conversion is real.
#pragma once

#include "CoreTypes.h"
#include "Misc/CString.h"

#include <string>

// Keeps the text it converts, like the engine's conversion objects; Get() is null-terminated.
class FTCHARToUTF8
{
public:
	explicit FTCHARToUTF8(const TCHAR* Source)
		: Text(Source ? Source : "")
	{
	}
	FTCHARToUTF8(const TCHAR* Source, int32 SourceLen)
		: Text(Source ? Source : "", Source ? SIZE_T(SourceLen) : 0)
	{
	}
	const ANSICHAR* Get() const { return Text.c_str(); }
	int32 Length() const { return int32(Text.size()); }

private:
	std::string Text;
};
using FUTF8ToTCHAR = FTCHARToUTF8;
using FTCHARToANSI = FTCHARToUTF8;
using FANSIToTCHAR = FTCHARToUTF8;

#define TCHAR_TO_ANSI(Str) (const ANSICHAR*)(Str)
#define ANSI_TO_TCHAR(Str) (const TCHAR*)(Str)
#define TCHAR_TO_UTF8(Str) (const ANSICHAR*)(Str)
#define UTF8_TO_TCHAR(Str) (const TCHAR*)(Str)

namespace UE::Core
{
	// UTF-16 to UTF-8; unpaired surrogates become U+FFFD.
	CORE_API std::string Utf16ToUtf8(const char16_t* Source, SIZE_T Length);
	CORE_API std::string Utf16ToUtf8(const char16_t* Source);
	// UTF-8 to UTF-16; malformed bytes become U+FFFD.
	CORE_API std::u16string Utf8ToUtf16(const TCHAR* Source, SIZE_T Length);
} // namespace UE::Core
