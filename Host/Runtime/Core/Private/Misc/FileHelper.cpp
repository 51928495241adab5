/*
 * Loads whole files as bytes, text or lines, and saves them so that a reader of the target finds
 * either the old content or the new, not a mixture. Loading goes through ReadWholeFile, and
 * BufferToString then picks the decoding from the byte order mark. Saving text first encodes it;
 * each save then ends in SaveBytesToFileAtomically, which writes a temporary file, flushes it,
 * renames it over the target and flushes the folder. A per-thread fault setting can make a chosen
 * step of that sequence fail.
 */
#include "Misc/FileHelper.h"

#include "Misc/Paths.h"

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
	bool ReadWholeFile(const TCHAR* Filename, TArray<uint8>& OutBytes)
	{
		if (Filename == nullptr || *Filename == 0)
		{
			return false;
		}
		const int Fd = ::open(Filename, O_RDONLY | O_CLOEXEC);
		if (Fd < 0)
		{
			return false;
		}
		struct stat Info;
		// Only regular files are read; a folder or device is refused before OutBytes is touched.
		if (::fstat(Fd, &Info) != 0 || !S_ISREG(Info.st_mode))
		{
			::close(Fd);
			return false;
		}
		OutBytes.Reset();
		uint8 Buffer[65536];
		// Reads until the end is reported instead of relying on the size from fstat, so a file
		// that grows meanwhile is still read to its end. A read error returns false with the bytes
		// gathered so far left in OutBytes.
		for (;;)
		{
			const ssize_t Read = ::read(Fd, Buffer, sizeof(Buffer));
			if (Read < 0)
			{
				// A signal arrived before any data was read; nothing is lost by trying again.
				if (errno == EINTR)
				{
					continue;
				}
				::close(Fd);
				return false;
			}
			if (Read == 0)
			{
				break;
			}
			OutBytes.Append(Buffer, int32(Read));
		}
		::close(Fd);
		return true;
	}

	bool WriteAll(int Fd, const uint8* Data, SIZE_T Size)
	{
		while (Size > 0)
		{
			// The system may accept fewer bytes than asked, so the loop moves on by what was
			// written. On failure errno is left for the caller to report.
			const ssize_t Written = ::write(Fd, Data, Size);
			if (Written < 0)
			{
				if (errno == EINTR)
				{
					continue;
				}
				return false;
			}
			Data += Written;
			Size -= SIZE_T(Written);
		}
		return true;
	}

	// Flushing a folder makes a rename inside it durable, which flushing the file alone does not
	// ensure. An empty Folder means the current one.
	bool SyncDirectory(const std::string& Folder)
	{
		const int Fd = ::open(Folder.empty() ? "." : Folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
		if (Fd < 0)
		{
			return false;
		}
		const bool bSynced = ::fsync(Fd) == 0;
		::close(Fd);
		return bSynced;
	}

	void EncodeText(const FString& String, FFileHelper::EEncodingOptions EncodingOptions, TArray<uint8>& OutBytes)
	{
		using EEncodingOptions = FFileHelper::EEncodingOptions;
		const uint8* Bytes = reinterpret_cast<const uint8*>(*String);
		const int32 Length = String.Len();
		OutBytes.Reset();
		switch (EncodingOptions)
		{
		case EEncodingOptions::ForceUTF8:
			OutBytes.Append({0xEF, 0xBB, 0xBF});
			OutBytes.Append(Bytes, Length);
			break;
		case EEncodingOptions::ForceUnicode:
		{
			OutBytes.Append({0xFF, 0xFE});
			const std::u16string Wide = UE::Core::Utf8ToUtf16(*String, SIZE_T(Length));
			for (char16_t Unit : Wide)
			{
				// Low byte first, to agree with the FF FE mark: unit 0x20AC is written as AC 20.
				OutBytes.Add(uint8(Unit & 0xFF));
				OutBytes.Add(uint8(Unit >> 8));
			}
			break;
		}
		case EEncodingOptions::ForceAnsi:
			// A UTF-8 lead byte yields the '?' and its continuation bytes (10xxxxxx) yield
			// nothing: C3 A9 becomes a single '?'.
			for (int32 Index = 0; Index < Length; ++Index)
			{
				if (Bytes[Index] < 0x80)
				{
					OutBytes.Add(Bytes[Index]);
				}
				else if ((Bytes[Index] & 0xC0) != 0x80)
				{
					OutBytes.Add(uint8('?')); // one per character, not per byte
				}
			}
			break;
		case EEncodingOptions::AutoDetect:
		case EEncodingOptions::ForceUTF8WithoutBOM:
		default:
			OutBytes.Append(Bytes, Length);
			break;
		}
	}

	// Together with the process id, keeps the temporary names of concurrent saves apart.
	std::atomic<uint32> TempFileCounter{0};
} // namespace

bool FFileHelper::LoadFileToArray(TArray<uint8>& Result, const TCHAR* Filename, uint32 Flags)
{
	(void)Flags;
	return ReadWholeFile(Filename, Result);
}

void FFileHelper::BufferToString(FString& Result, const uint8* Buffer, int32 Size)
{
	Result.Reset();
	if (Size >= 2 && ((Buffer[0] == 0xFF && Buffer[1] == 0xFE) || (Buffer[0] == 0xFE && Buffer[1] == 0xFF)))
	{
		const bool bLittleEndian = Buffer[0] == 0xFF;
		std::u16string Wide;
		Wide.reserve(SIZE_T(Size / 2));
		// Starts behind the two-byte mark. An odd last byte is dropped: with Size 5 only the unit
		// at index 2 is read.
		for (int32 Index = 2; Index + 1 < Size; Index += 2)
		{
			Wide += bLittleEndian ? char16_t(Buffer[Index] | (Buffer[Index + 1] << 8))
								  : char16_t((Buffer[Index] << 8) | Buffer[Index + 1]);
		}
		const std::string Utf8 = UE::Core::Utf16ToUtf8(Wide.data(), Wide.size());
		Result = FString(std::string_view(Utf8));
		return;
	}
	if (Size >= 3 && Buffer[0] == 0xEF && Buffer[1] == 0xBB && Buffer[2] == 0xBF)
	{
		Buffer += 3;
		Size -= 3;
	}
	// Without a UTF-16 mark the bytes are taken over as they are, less a UTF-8 mark if there was
	// one.
	Result = FString(Size, reinterpret_cast<const TCHAR*>(Buffer));
}

bool FFileHelper::LoadFileToString(FString& Result, const TCHAR* Filename, EHashOptions VerifyFlags, uint32 ReadFlags)
{
	(void)VerifyFlags;
	(void)ReadFlags;
	TArray<uint8> Bytes;
	if (!ReadWholeFile(Filename, Bytes))
	{
		return false;
	}
	BufferToString(Result, Bytes.GetData(), Bytes.Num());
	return true;
}

bool FFileHelper::LoadFileToStringArray(TArray<FString>& Result, const TCHAR* Filename)
{
	FString Text;
	if (!LoadFileToString(Text, Filename))
	{
		return false;
	}
	Text.ParseIntoArrayLines(Result, false);
	// Text that ends in a line break leaves an empty last piece, which is not a line of its own.
	// Only one is removed, so blank lines before it survive.
	if (!Result.IsEmpty() && Result.Last().IsEmpty())
	{
		Result.Pop();
	}
	return true;
}

bool FFileHelper::SaveArrayToFile(const TArray<uint8>& Array, const TCHAR* Filename, IFileManager* FileManager, uint32 WriteFlags)
{
	(void)FileManager;
	(void)WriteFlags;
	return SaveBytesToFileAtomically(Array.GetData(), SIZE_T(Array.Num()), Filename);
}

bool FFileHelper::SaveStringToFile(const FString& String, const TCHAR* Filename, EEncodingOptions EncodingOptions,
	IFileManager* FileManager, uint32 WriteFlags)
{
	(void)FileManager;
	(void)WriteFlags;
	TArray<uint8> Bytes;
	EncodeText(String, EncodingOptions, Bytes);
	return SaveBytesToFileAtomically(Bytes.GetData(), SIZE_T(Bytes.Num()), Filename);
}

bool FFileHelper::SaveStringArrayToFile(const TArray<FString>& Lines, const TCHAR* Filename, EEncodingOptions EncodingOptions,
	IFileManager* FileManager, uint32 WriteFlags)
{
	FString Text;
	// The last line gets a terminator too, which LoadFileToStringArray allows for when it drops
	// the final empty piece.
	for (const FString& Line : Lines)
	{
		Text += Line;
		Text += LINE_TERMINATOR;
	}
	return SaveStringToFile(Text, Filename, EncodingOptions, FileManager, WriteFlags);
}

namespace
{
	// Per thread, so a fault set by one thread does not disturb saves on another. It stays in
	// force until set back to None.
	thread_local FFileHelper::EAtomicSaveStep GAtomicSaveFault = FFileHelper::EAtomicSaveStep::None;

	// Fails the step when a test asked for it (as the system would, with ENOSPC / EIO).
	bool Faulted(FFileHelper::EAtomicSaveStep Step)
	{
		if (GAtomicSaveFault == Step)
		{
			// Sets errno as a failed system call would, so the callers' normal error path reports
			// it.
			errno = Step == FFileHelper::EAtomicSaveStep::Write ? ENOSPC : EIO;
			return true;
		}
		return false;
	}

	// Returns false in every case, so that callers can report and return in one statement.
	bool SaveFailed(FString* OutError, const char* Step, const std::string& Path, int Error)
	{
		if (OutError)
		{
			*OutError = FString::Printf(TEXT("%s '%s' failed: %s"), Step, Path.c_str(), std::strerror(Error));
		}
		return false;
	}
} // namespace

void FFileHelper::SetAtomicSaveFault(EAtomicSaveStep Step)
{
	GAtomicSaveFault = Step;
}

// Returns false on any failed step and, if OutError is given, describes it there. Up to and
// including the rename, a failure leaves the target's old content in place.
bool FFileHelper::SaveBytesToFileAtomically(const uint8* Data, SIZE_T Size, const TCHAR* Filename, FString* OutError)
{
	// Null Data is accepted with Size 0, which saves an empty file.
	if (Filename == nullptr || *Filename == 0 || (Data == nullptr && Size > 0))
	{
		return SaveFailed(OutError, "saving", Filename ? Filename : "", EINVAL);
	}
	const std::string Target(Filename);
	const SIZE_T Slash = Target.find_last_of('/');
	// "d/a.txt" gives "d", "a.txt" gives an empty folder, and "/a.txt" gives "/", which would
	// otherwise be cut to nothing.
	const std::string Folder = Slash == std::string::npos ? std::string() : Target.substr(0, Slash == 0 ? 1 : Slash);
	const std::string Leaf = Slash == std::string::npos ? Target : Target.substr(Slash + 1);
	// A path that ends in a slash names a folder, so there is no file to write.
	if (Leaf.empty())
	{
		return SaveFailed(OutError, "saving", Target, EISDIR);
	}
	if (!Folder.empty())
	{
		std::error_code Error;
		std::filesystem::create_directories(std::filesystem::u8path(Folder), Error);
		if (Faulted(EAtomicSaveStep::CreateFolder))
		{
			Error = std::error_code(errno, std::generic_category());
		}
		if (Error)
		{
			return SaveFailed(OutError, "creating folder", Folder, Error.value());
		}
	}

	// A hidden name in the same folder, so the rename cannot cross file systems.
	const std::string TempPath = (Folder.empty() ? std::string() : (Folder == "/" ? Folder : Folder + "/")) + "." + Leaf
		+ ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(TempFileCounter.fetch_add(1));
	// O_EXCL makes the open fail if the name already exists, so another save's file is not
	// overwritten.
	const int Fd = Faulted(EAtomicSaveStep::OpenTemporary) ? -1 : ::open(TempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
	if (Fd < 0)
	{
		return SaveFailed(OutError, "creating temporary file", TempPath, errno);
	}
	const char* FailedStep = nullptr;
	if (GAtomicSaveFault == EAtomicSaveStep::Write)
	{
		// Half the bytes reach the file, then the disk is full.
		WriteAll(Fd, Data, Size / 2);
		Faulted(EAtomicSaveStep::Write);
		FailedStep = "writing";
	}
	else if (!WriteAll(Fd, Data, Size))
	{
		FailedStep = "writing";
	}
	else if (Faulted(EAtomicSaveStep::Flush) || ::fsync(Fd) != 0)
	{
		// The data must reach the disk before the rename; otherwise a crash could leave the
		// target's name on incomplete content.
		FailedStep = "flushing";
	}
	// Saved because close may change errno. Closing can itself report a late write error, so its
	// result counts as a step of the save.
	const int SavedErrno = errno;
	const bool bClosed = ::close(Fd) == 0;
	if (FailedStep || !bClosed)
	{
		::unlink(TempPath.c_str());
		return SaveFailed(OutError, FailedStep ? FailedStep : "closing", TempPath, FailedStep ? SavedErrno : errno);
	}
	if (Faulted(EAtomicSaveStep::Rename) || ::rename(TempPath.c_str(), Target.c_str()) != 0)
	{
		// Saved before unlink, which may change errno.
		const int RenameErrno = errno;
		::unlink(TempPath.c_str());
		return SaveFailed(OutError, "renaming the temporary file over", Target, RenameErrno);
	}
	if (Faulted(EAtomicSaveStep::FlushFolder) || !SyncDirectory(Folder))
	{
		// The new file is in place; only its durability is in doubt.
		return SaveFailed(OutError, "flushing folder", Folder.empty() ? std::string(".") : Folder, errno);
	}
	return true;
}
