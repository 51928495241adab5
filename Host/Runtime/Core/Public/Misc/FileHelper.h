// FFileHelper: whole-file reads and writes.
//
// Saving is atomic: the text goes to a temporary file in the target's folder, which is flushed to
// disk and renamed over the target; on any failure the temporary file is removed, the target is
// left as it was and the call returns false. Missing folders are created. What writing in place
// would keep is kept: a symbolic link is saved through to the file it names (the temporary file
// beside that file), an existing file keeps its mode and, where the system allows, its owner, and a
// file we may not write is refused. A successful save removes the temporary files that killed saves
// of the same file left behind.
//
// Loading never opens what is not a regular file (a FIFO would wait for a writer).
//
// Encodings: reading accepts UTF-8 (with or without BOM) and UTF-16 with a BOM. Writing with
// AutoDetect produces UTF-8 without BOM (the engine would choose UTF-16 for non-ASCII text).
#pragma once

#include "CoreTypes.h"
#include "Containers/Array.h"
#include "Containers/UnrealString.h"
#include "Misc/EnumClassFlags.h"

class IFileManager;

struct CORE_API FFileHelper
{
	enum class EHashOptions
	{
		None = 0,
		EnableVerify = 1 << 0,
		ErrorMissingHash = 1 << 1,
	};

	enum class EEncodingOptions
	{
		AutoDetect,          // UTF-8 without BOM on the host
		ForceAnsi,           // non-ASCII characters become '?'
		ForceUnicode,        // UTF-16 little endian with BOM
		ForceUTF8,           // UTF-8 with BOM
		ForceUTF8WithoutBOM, // UTF-8
	};

	static bool LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename, uint32 Flags = 0);
	// LoadFileToArray saying why it failed (host only): the system's reason ("No such file or
	// directory", "Permission denied", "Is a directory") or what the path is instead of a file.
	static bool LoadFileToArrayWithError(TArray<uint8>& Result, const TCHAR* Filename, FString& OutError);
	// The same into characters (host only): TCHAR is a byte here, so CharsToString can make the
	// text of a UTF-8 file from them without a copy.
	static bool LoadFileToCharsWithError(TArray<TCHAR>& Result, const TCHAR* Filename, FString& OutError);
	static bool LoadFileToString(FString& Result, const TCHAR* Filename, EHashOptions VerifyFlags = EHashOptions::None,
		uint32 ReadFlags = 0);
	static bool LoadFileToStringArray(TArray<FString>& Result, const TCHAR* Filename);
	// Converts file bytes to text (BOM handling as described above).
	static void BufferToString(FString& Result, const uint8* Buffer, int32 Size);
	// BufferToString over a file's bytes as characters (host only), taking their storage: the text
	// of UTF-8 bytes (with or without a byte-order mark) is made in place, UTF-16 is converted.
	static void CharsToString(FString& Result, TArray<TCHAR>&& Chars);

	static bool SaveArrayToFile(const TArray<uint8>& Array, const TCHAR* Filename, IFileManager* FileManager = nullptr,
		uint32 WriteFlags = 0);
	static bool SaveStringToFile(const FString& String, const TCHAR* Filename,
		EEncodingOptions EncodingOptions = EEncodingOptions::AutoDetect, IFileManager* FileManager = nullptr,
		uint32 WriteFlags = 0);
	static bool SaveStringArrayToFile(const TArray<FString>& Lines, const TCHAR* Filename,
		EEncodingOptions EncodingOptions = EEncodingOptions::AutoDetect, IFileManager* FileManager = nullptr,
		uint32 WriteFlags = 0);

	enum class EAtomicSaveFlags : uint8
	{
		None = 0,
		EvenIfReadOnly = 1 << 0, // replace a file we may not write (the folder permitting)
	};
	// The atomic write behind the Save functions. On failure OutError (when given) names the step
	// and the system's reason.
	static bool SaveBytesToFileAtomically(const uint8* Data, SIZE_T Size, const TCHAR* Filename, FString* OutError = nullptr,
		EAtomicSaveFlags Flags = EAtomicSaveFlags::None);
	// Filename with its symbolic links followed to the file they name (host only): the path itself
	// when it is no link; a link to a missing file gives the missing file's path.
	static FString ResolveSymbolicLinks(const TCHAR* Filename);

	// The steps of an atomic save, for tests that make one of them fail (host only).
	enum class EAtomicSaveStep : uint8
	{
		None,
		CreateFolder,
		OpenTemporary,
		Write,     // the write stops half way (a short write: the disk is full)
		Flush,
		Rename,
		FlushFolder,
	};
	// Makes the given step of every atomic save on this thread fail (None: no failure).
	static void SetAtomicSaveFault(EAtomicSaveStep Step);
};

ENUM_CLASS_FLAGS(FFileHelper::EAtomicSaveFlags)
