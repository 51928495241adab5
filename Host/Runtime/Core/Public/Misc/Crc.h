// FCrc: CRC-32 of memory and strings.
#pragma once

#include "CoreTypes.h"

struct CORE_API FCrc
{
	// The standard CRC-32 (polynomial 0xEDB88320), continuing from CRC.
	static uint32 MemCrc32(const void* Data, int32 Length, uint32 CRC = 0);
	// CRC-32 of the text's bytes.
	static uint32 StrCrc32(const TCHAR* Data, uint32 CRC = 0);
	// Case-insensitive (ASCII) string hash.
	static uint32 Strihash_DEPRECATED(const TCHAR* Data);
};
