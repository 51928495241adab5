/*
 * Computes table-driven CRC-32 checksums of memory and strings, plus a case-insensitive FNV-1a
 * string hash. The table is built once, on first use.
 */
#include "Misc/Crc.h"

#include "Misc/Char.h"

namespace
{
	struct FCrcTable
	{
		uint32 Entries[256];

		FCrcTable()
		{
			for (uint32 Index = 0; Index < 256; ++Index)
			{
				uint32 Value = Index;
				for (int32 Bit = 0; Bit < 8; ++Bit)
				{
					Value = (Value & 1) ? (0xEDB88320u ^ (Value >> 1)) : (Value >> 1);
				}
				Entries[Index] = Value;
			}
		}
	};

	const FCrcTable& GetCrcTable()
	{
		static const FCrcTable Table;
		return Table;
	}
} // namespace

uint32 FCrc::MemCrc32(const void* Data, int32 Length, uint32 CRC)
{
	const FCrcTable& Table = GetCrcTable();
	const uint8* Bytes = static_cast<const uint8*>(Data);
	// Undoes the inversion of the return value, so passing an earlier result as CRC continues over
	// the next block as if both were one.
	CRC = ~CRC;
	for (int32 Index = 0; Index < Length; ++Index)
	{
		CRC = Table.Entries[(CRC ^ Bytes[Index]) & 0xFF] ^ (CRC >> 8);
	}
	return ~CRC;
}

uint32 FCrc::StrCrc32(const TCHAR* Data, uint32 CRC)
{
	int32 Length = 0;
	// Null counts as empty, and the terminator is not hashed.
	while (Data && Data[Length])
	{
		++Length;
	}
	return MemCrc32(Data, Length, CRC);
}

uint32 FCrc::Strihash_DEPRECATED(const TCHAR* Data)
{
	uint32 Hash = 2166136261u;
	for (; Data && *Data; ++Data)
	{
		Hash ^= uint8(FChar::ToLower(*Data));
		Hash *= 16777619u;
	}
	return Hash;
}
