/*
 * Converts level text between file bytes and UTF-8 in memory, records a file's identity, and locks
 * a level against a second editor. Decoding picks the encoding from the leading mark and reports
 * it, so that EncodeLevelText can later write the same form back. A stamp taken before reading can
 * be compared with one taken before saving. Acquire opens, locks and then rechecks the lock file
 * until it succeeds, fails or runs out of time; Release removes the file while still holding the
 * lock.
 */
#include "Levels/LevelFile.h"

#include "Containers/StringConv.h"
#include "Misc/FileHelper.h"

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <string_view>
#include <thread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
	// A string's length and its terminator must fit an int32.
	constexpr int64 RealMaxLevelBytes = int64(MAX_int32) - 1;
	// Process-wide; zero or a negative value leaves the real limit in force.
	int64 GMaxLevelBytesForTesting = 0;

	bool StartsWith(const uint8* Bytes, int64 NumBytes, std::initializer_list<uint8> Mark)
	{
		// Checked first so that a file shorter than the mark, or an empty one, is never read past
		// its end.
		if (NumBytes < int64(Mark.size()))
		{
			return false;
		}
		int64 Index = 0;
		for (const uint8 Byte : Mark)
		{
			if (Bytes[Index++] != Byte)
			{
				return false;
			}
		}
		return true;
	}
} // namespace

const char* GetEncodingName(ELevelEncoding Encoding)
{
	switch (Encoding)
	{
	case ELevelEncoding::Utf8WithBom: return "UTF-8 with BOM";
	case ELevelEncoding::Utf16LE: return "UTF-16LE";
	case ELevelEncoding::Utf16BE: return "UTF-16BE";
	case ELevelEncoding::Utf8:
	default: return "UTF-8";
	}
}

int64 GetMaxLevelBytes()
{
	return GMaxLevelBytesForTesting > 0 ? GMaxLevelBytesForTesting : RealMaxLevelBytes;
}

void SetMaxLevelBytesForTesting(int64 MaxBytes)
{
	GMaxLevelBytesForTesting = MaxBytes;
}

bool DecodeLevelText(
	const uint8* Bytes, int64 NumBytes, int64 MaxBytes, FString& OutText, ELevelEncoding& OutEncoding, int64& OutTextBytes)
{
	// Seven bytes starting with FF FE fail this test and fall through to the UTF-8 path.
	const bool bPairs = NumBytes % 2 == 0;
	if (bPairs && (StartsWith(Bytes, NumBytes, {0xFF, 0xFE}) || StartsWith(Bytes, NumBytes, {0xFE, 0xFF})))
	{
		const bool bLittleEndian = Bytes[0] == 0xFF;
		OutEncoding = bLittleEndian ? ELevelEncoding::Utf16LE : ELevelEncoding::Utf16BE;
		std::u16string Wide;
		Wide.reserve(SIZE_T(NumBytes / 2));
		// Starts after the two-byte mark; a file holding nothing but the mark gives empty text.
		for (int64 Index = 2; Index + 1 < NumBytes; Index += 2)
		{
			// Little endian 41 00 and big endian 00 41 both become 0x0041.
			Wide += bLittleEndian ? char16_t(Bytes[Index] | (Bytes[Index + 1] << 8)) : char16_t((Bytes[Index] << 8) | Bytes[Index + 1]);
		}
		const std::string Utf8 = UE::Core::Utf16ToUtf8(Wide.data(), Wide.size());
		OutTextBytes = int64(Utf8.size());
		// The size can be known only after conversion, because text may grow: the euro sign takes
		// two bytes in UTF-16 and three in UTF-8.
		if (OutTextBytes > MaxBytes)
		{
			return false;
		}
		// The cast to int32 relies on MaxBytes being within int32 range, as the built-in limit is.
		OutText = FString(int32(Utf8.size()), Utf8.data());
		return true;
	}
	int64 Start = 0;
	OutEncoding = ELevelEncoding::Utf8;
	if (StartsWith(Bytes, NumBytes, {0xEF, 0xBB, 0xBF}))
	{
		OutEncoding = ELevelEncoding::Utf8WithBom;
		Start = 3;
	}
	// Ten bytes with a UTF-8 mark count as seven bytes of text.
	OutTextBytes = NumBytes - Start;
	if (OutTextBytes > MaxBytes)
	{
		return false;
	}
	OutText = FString(int32(OutTextBytes), reinterpret_cast<const TCHAR*>(Bytes + Start));
	return true;
}

bool DecodeLevelText(TArray<TCHAR>&& Bytes, int64 MaxBytes, FString& OutText, ELevelEncoding& OutEncoding, int64& OutTextBytes)
{
	const uint8* Data = reinterpret_cast<const uint8*>(Bytes.GetData());
	const int64 NumBytes = Bytes.Num();
	// UTF-16 has to be converted into new storage, so this branch reads Bytes without taking them
	// over.
	if (NumBytes % 2 == 0 && (StartsWith(Data, NumBytes, {0xFF, 0xFE}) || StartsWith(Data, NumBytes, {0xFE, 0xFF})))
	{
		return DecodeLevelText(Data, NumBytes, MaxBytes, OutText, OutEncoding, OutTextBytes);
	}
	const bool bHasBom = StartsWith(Data, NumBytes, {0xEF, 0xBB, 0xBF});
	OutEncoding = bHasBom ? ELevelEncoding::Utf8WithBom : ELevelEncoding::Utf8;
	OutTextBytes = NumBytes - (bHasBom ? 3 : 0);
	if (OutTextBytes > MaxBytes)
	{
		return false;
	}
	// Bytes are given up here and not earlier, so a refusal for size leaves the caller's array as
	// it was.
	FFileHelper::CharsToString(OutText, MoveTemp(Bytes));
	return true;
}

std::string EncodeLevelText(const FString& Text, ELevelEncoding Encoding)
{
	const std::string_view Utf8(*Text, SIZE_T(Text.Len()));
	switch (Encoding)
	{
	case ELevelEncoding::Utf16LE:
	case ELevelEncoding::Utf16BE:
	{
		const bool bLittleEndian = Encoding == ELevelEncoding::Utf16LE;
		const std::u16string Wide = UE::Core::Utf8ToUtf16(*Text, SIZE_T(Text.Len()));
		std::string Bytes;
		// Two bytes for each unit and two for the mark.
		Bytes.reserve(Wide.size() * 2 + 2);
		Bytes += bLittleEndian ? "\xFF\xFE" : "\xFE\xFF";
		for (const char16_t Unit : Wide)
		{
			// Unit 0x20AC is written as AC 20 in little endian and as 20 AC in big endian.
			Bytes += bLittleEndian ? char(Unit & 0xFF) : char(Unit >> 8);
			Bytes += bLittleEndian ? char(Unit >> 8) : char(Unit & 0xFF);
		}
		return Bytes;
	}
	case ELevelEncoding::Utf8WithBom: return "\xEF\xBB\xBF" + std::string(Utf8);
	case ELevelEncoding::Utf8:
	default: return std::string(Utf8);
	}
}

FLevelFileStamp FLevelFileStamp::Of(const std::string& Path)
{
	FLevelFileStamp Stamp;
	struct stat Info;
	// stat follows symbolic links, so the stamp describes the target. A failure of any kind leaves
	// the default stamp, which counts as not existing.
	if (::stat(Path.c_str(), &Info) == 0)
	{
		Stamp.bExists = true;
		Stamp.Device = uint64(Info.st_dev);
		Stamp.Inode = uint64(Info.st_ino);
		Stamp.Size = int64(Info.st_size);
		// Joined into one count of nanoseconds: 2 s and 5 ns become 2000000005.
		Stamp.ModifiedNs = int64(Info.st_mtim.tv_sec) * 1000000000 + int64(Info.st_mtim.tv_nsec);
	}
	return Stamp;
}

bool FLevelFileStamp::operator==(const FLevelFileStamp& Other) const
{
	// Two missing files are equal whatever the other fields hold. The inode catches a file
	// replaced by another of the same size.
	return bExists == Other.bExists
		&& (!bExists || (Device == Other.Device && Inode == Other.Inode && Size == Other.Size && ModifiedNs == Other.ModifiedNs));
}

std::string FLevelFileLock::GetLockPath(const std::string& LevelPath)
{
	// Links are resolved first, so that a level opened through a link and by its own name uses the
	// same lock file.
	const std::string Target(TCHAR_TO_UTF8(*FFileHelper::ResolveSymbolicLinks(UTF8_TO_TCHAR(LevelPath.c_str()))));
	const size_t Slash = Target.find_last_of('/');
	if (Slash == std::string::npos)
	{
		return "." + Target + ".lock";
	}
	// /maps/Town gives /maps/.Town.lock.
	return Target.substr(0, Slash + 1) + "." + Target.substr(Slash + 1) + ".lock";
}

FLevelFileLock::EResult FLevelFileLock::Acquire(const std::string& LevelPath, double WaitSeconds, int64& OutHolderPid, std::string& OutError)
{
	// A lock held from an earlier call is dropped first; otherwise its descriptor would be lost
	// when Fd is overwritten.
	Release();
	OutHolderPid = 0;
	LockPath = GetLockPath(LevelPath);
	// The deadline is looked at only after a failed attempt, so a wait of zero still tries once. A
	// steady clock is not moved by changes to the system time.
	const auto Deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(WaitSeconds > 0 ? WaitSeconds : 0);
	for (;;)
	{
		// O_CLOEXEC keeps a program started from this process from inheriting the descriptor, and
		// the lock with it.
		Fd = ::open(LockPath.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0666);
		if (Fd < 0 && errno == EACCES)
		{
			// Another user's lock file: locking needs no write permission (only telling our pid does).
			Fd = ::open(LockPath.c_str(), O_RDONLY | O_CLOEXEC);
		}
		if (Fd < 0)
		{
			if (errno == ENOENT)
			{
				// No folder yet: no file to lose either (a save makes the folder).
				bHeld = true;
				// Fd is still -1 here, so Release has no file to remove and merely clears bHeld.
				return EResult::Locked;
			}
			OutError = "cannot make the lock file " + LockPath + ": " + std::strerror(errno);
			return EResult::Failed;
		}
		// Does not block, so that the loop keeps control of the deadline.
		if (::flock(Fd, LOCK_EX | LOCK_NB) == 0)
		{
			// The holder before us may have removed the file between our open and our lock: the
			// lock counts only on the file that is there.
			struct stat Locked;
			struct stat Current;
			// If we locked inode 40 but the path now names inode 41, another process could lock 41
			// at the same time, so we start over.
			if (::fstat(Fd, &Locked) == 0 && ::stat(LockPath.c_str(), &Current) == 0 && Locked.st_dev == Current.st_dev
				&& Locked.st_ino == Current.st_ino)
			{
				const std::string Pid = std::to_string(::getpid()) + "\n";
				// Fails on a descriptor opened for reading only; the lock is held all the same,
				// just without our pid in the file.
				if (::ftruncate(Fd, 0) == 0)
				{
					(void)!::pwrite(Fd, Pid.data(), Pid.size(), 0);
				}
				bHeld = true;
				return EResult::Locked;
			}
			::close(Fd);
			Fd = -1;
			continue;
		}
		// Saved before close and unlink can overwrite errno.
		const int Error = errno;
		if (Error == EINTR)
		{
			::close(Fd);
			Fd = -1;
			continue;
		}
		if (Error != EWOULDBLOCK)
		{
			::close(Fd);
			Fd = -1;
			::unlink(LockPath.c_str());
			OutError = "cannot lock " + LockPath + ": " + std::strerror(Error);
			// These codes are taken as a lack of lock support: LockLevel then goes on with a
			// warning, whereas Failed stops the command.
			const bool bNoLocks = Error == ENOLCK || Error == EOPNOTSUPP || Error == ENOSYS || Error == EINVAL;
			return bNoLocks ? EResult::Unsupported : EResult::Failed;
		}
		if (std::chrono::steady_clock::now() >= Deadline)
		{
			char Buffer[32] = {};
			// One byte of the zeroed buffer is left unread, so atoll finds an end. "4711\n" gives
			// 4711, and an empty file gives 0.
			const ssize_t Read = ::pread(Fd, Buffer, sizeof(Buffer) - 1, 0);
			OutHolderPid = Read > 0 ? std::atoll(Buffer) : 0;
			::close(Fd);
			Fd = -1;
			return EResult::Busy;
		}
		// The holder may remove the file when it is done: look again from the path.
		::close(Fd);
		Fd = -1;
		// A wait of one second allows roughly a hundred attempts.
		std::this_thread::sleep_for(std::chrono::milliseconds(10));
	}
}

void FLevelFileLock::Release()
{
	if (Fd >= 0)
	{
		// Removed while still locked, so no one can lock this file after us (see Acquire).
		::unlink(LockPath.c_str());
		::close(Fd);
		Fd = -1;
	}
	bHeld = false;
}
