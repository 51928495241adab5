// The file under a level: its encoding, what it was when it was read, and the lock that keeps
// two commands from editing it at once.
#pragma once

#include "CoreMinimal.h"

#include <cstdint>
#include <string>

// How a level file's text is stored. The engine's editor exports text that is not plain ASCII as
// UTF-16 little endian with a byte-order mark; a level keeps the encoding it was read in.
enum class ELevelEncoding : uint8
{
	Utf8,        // no byte-order mark (what a new level gets)
	Utf8WithBom,
	Utf16LE,     // with byte-order mark
	Utf16BE,     // with byte-order mark
};

const char* GetEncodingName(ELevelEncoding Encoding);

// The most a level's text may hold, in bytes of the file and of the text in memory.
int64 GetMaxLevelBytes();
// For tests: a smaller limit (0: the real one), so a refusal is seen without gigabytes of text.
void SetMaxLevelBytesForTesting(int64 MaxBytes);

// The encoding the bytes are in (by their byte-order mark; UTF-16 only for an even count of
// bytes) and their text without the mark. False when the text would exceed MaxBytes;
// OutTextBytes is then how long it would be.
bool DecodeLevelText(const uint8* Bytes, int64 NumBytes, int64 MaxBytes, FString& OutText, ELevelEncoding& OutEncoding, int64& OutTextBytes);
// The same over a file's bytes read as characters, whose storage UTF-8 text takes without a copy.
bool DecodeLevelText(TArray<TCHAR>&& Bytes, int64 MaxBytes, FString& OutText, ELevelEncoding& OutEncoding, int64& OutTextBytes);
// The file's bytes for Text in Encoding, byte-order mark included.
std::string EncodeLevelText(const FString& Text, ELevelEncoding Encoding);

// What a file was at one moment, to tell whether something changed it since.
struct FLevelFileStamp
{
	bool bExists = false;
	uint64 Device = 0;
	uint64 Inode = 0;
	int64 Size = 0;
	int64 ModifiedNs = 0;

	static FLevelFileStamp Of(const std::string& Path);
	bool operator==(const FLevelFileStamp& Other) const;
	bool operator!=(const FLevelFileStamp& Other) const { return !(*this == Other); }
};

// An advisory lock (flock) on a lock file beside a level, ".NAME.lock", which holds the pid of the
// process holding it. The lock file is removed when the lock is released; a process that finds the
// file it locked gone or replaced locks again, so a release never lets two holders in.
class FLevelFileLock
{
public:
	FLevelFileLock() = default;
	~FLevelFileLock() { Release(); }
	FLevelFileLock(const FLevelFileLock&) = delete;
	FLevelFileLock& operator=(const FLevelFileLock&) = delete;

	enum class EResult : uint8
	{
		Locked,
		Busy,   // another process holds it (OutHolderPid, 0 when it has not written it yet)
		Failed,      // the lock file cannot be made (OutError: the system's reason)
		Unsupported, // the file system has no locks (OutError: the system's reason); nothing is held
	};
	// Locks the level at LevelPath (a symbolic link: the file it names), trying for WaitSeconds.
	// A level whose folder does not exist needs no lock (there is nothing to lose) and is Locked.
	EResult Acquire(const std::string& LevelPath, double WaitSeconds, int64& OutHolderPid, std::string& OutError);
	void Release();
	bool IsHeld() const { return bHeld; }

	// The lock file of the level at LevelPath (its target when it is a link).
	static std::string GetLockPath(const std::string& LevelPath);

private:
	int Fd = -1;
	bool bHeld = false;
	std::string LockPath;
};
