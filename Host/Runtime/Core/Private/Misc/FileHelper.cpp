#include "Misc/FileHelper.h"

#include "Misc/Paths.h"

#include <atomic>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include <dirent.h>
#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
	const char* FileTypeReason(mode_t Mode)
	{
		if (S_ISDIR(Mode))
		{
			return "Is a directory";
		}
		if (S_ISFIFO(Mode))
		{
			return "it is a FIFO (named pipe), not a file";
		}
		if (S_ISCHR(Mode))
		{
			return "it is a character device, not a file";
		}
		if (S_ISBLK(Mode))
		{
			return "it is a block device, not a file";
		}
		if (S_ISSOCK(Mode))
		{
			return "it is a socket, not a file";
		}
		return "it is not a regular file";
	}

	// The largest file whose bytes fit an array (and a string with its terminator).
	constexpr int64 MaxLoadBytes = int64(MAX_int32) - 1;

	// The whole file read straight into OutBytes (bytes or, TCHAR being a byte, characters), with
	// room for one more element, so that text can take its terminator without growing.
	template <typename TByteArray>
	bool ReadWholeFile(const TCHAR* Filename, TByteArray& OutBytes, FString* OutError)
	{
		static_assert(sizeof(OutBytes.GetData()[0]) == 1, "a file is read into bytes");
		auto Fail = [OutError](const char* Reason) {
			if (OutError)
			{
				*OutError = Reason;
			}
			return false;
		};
		if (Filename == nullptr || *Filename == 0)
		{
			return Fail(std::strerror(ENOENT));
		}
		// The type is known before the file is opened: opening a FIFO for reading would wait for
		// a writer, and a device is no file to load.
		struct stat Info;
		if (::stat(Filename, &Info) != 0)
		{
			return Fail(std::strerror(errno));
		}
		if (!S_ISREG(Info.st_mode))
		{
			return Fail(FileTypeReason(Info.st_mode));
		}
		// Non-blocking all the same, should the path turn into a FIFO after the check.
		const int Fd = ::open(Filename, O_RDONLY | O_NONBLOCK | O_CLOEXEC);
		if (Fd < 0)
		{
			return Fail(std::strerror(errno));
		}
		if (::fstat(Fd, &Info) != 0 || !S_ISREG(Info.st_mode))
		{
			const int Error = errno;
			::close(Fd);
			return Fail(S_ISREG(Info.st_mode) ? std::strerror(Error) : FileTypeReason(Info.st_mode));
		}
		if (int64(Info.st_size) > MaxLoadBytes)
		{
			::close(Fd);
			return Fail("the file is too large");
		}
		// The size stated is where reading starts; a file that grows meanwhile is read on in steps.
		constexpr int64 GrowStep = 65536;
		OutBytes.Reset(int32(Info.st_size) + 1); // room the array has already is used
		int64 Size = 0;
		int64 Room = int64(Info.st_size) + 1;
		OutBytes.SetNumUninitialized(int32(Room), false);
		for (;;)
		{
			if (Size == Room)
			{
				if (Size > MaxLoadBytes)
				{
					// The file grew while it was read.
					::close(Fd);
					OutBytes.Reset();
					return Fail("the file is too large");
				}
				Room = Size + GrowStep < MaxLoadBytes + 1 ? Size + GrowStep : MaxLoadBytes + 1;
				OutBytes.SetNumUninitialized(int32(Room), false);
			}
			const ssize_t Read = ::read(Fd, OutBytes.GetData() + Size, SIZE_T(Room - Size));
			if (Read < 0)
			{
				if (errno == EINTR)
				{
					continue;
				}
				const int Error = errno;
				::close(Fd);
				OutBytes.Reset();
				return Fail(std::strerror(Error));
			}
			if (Read == 0)
			{
				break;
			}
			Size += Read;
		}
		::close(Fd);
		if (Size > MaxLoadBytes)
		{
			OutBytes.Reset();
			return Fail("the file is too large");
		}
		OutBytes.SetNumUninitialized(int32(Size), false);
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

	// The cached pages of the file a save replaces hold text that is about to go: let go of them
	// before the new text is written, so its pages come from those at hand and not from memory the
	// system must first find and clear (on this machine, writing 100 MB took 20-50 ms after this
	// against 90-225 ms without). Only the cache goes; the file on disk is as it was.
	void ReleaseCachedPages(const std::string& Path)
	{
		const int Fd = ::open(Path.c_str(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK);
		if (Fd >= 0)
		{
			(void)::posix_fadvise(Fd, 0, 0, POSIX_FADV_DONTNEED);
			::close(Fd);
		}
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
	return ReadWholeFile(Filename, Result, nullptr);
}

bool FFileHelper::LoadFileToArrayWithError(TArray<uint8>& Result, const TCHAR* Filename, FString& OutError)
{
	return ReadWholeFile(Filename, Result, &OutError);
}

bool FFileHelper::LoadFileToCharsWithError(TArray<TCHAR>& Result, const TCHAR* Filename, FString& OutError)
{
	return ReadWholeFile(Filename, Result, &OutError);
}

void FFileHelper::CharsToString(FString& Result, TArray<TCHAR>&& Chars)
{
	const uint8* Bytes = reinterpret_cast<const uint8*>(Chars.GetData());
	const int32 Size = Chars.Num();
	if (Size >= 2 && Size % 2 == 0 && ((Bytes[0] == 0xFF && Bytes[1] == 0xFE) || (Bytes[0] == 0xFE && Bytes[1] == 0xFF)))
	{
		BufferToString(Result, Bytes, Size);
		return;
	}
	// UTF-8 is the string's own form: the bytes become its storage, without the mark, up to the
	// first zero byte (where a string made from them would end too) and with a terminator.
	const int32 Start = Size >= 3 && Bytes[0] == 0xEF && Bytes[1] == 0xBB && Bytes[2] == 0xBF ? 3 : 0;
	const void* Zero = std::memchr(Bytes + Start, 0, SIZE_T(Size - Start));
	const int32 Length = Zero ? int32(static_cast<const uint8*>(Zero) - Bytes) - Start : Size - Start;
	if (Length == 0)
	{
		Result = FString();
		return;
	}
	if (Start > 0)
	{
		std::memmove(Chars.GetData(), Chars.GetData() + Start, SIZE_T(Length));
	}
	Chars.SetNumUninitialized(Length, false);
	Chars.Add(TCHAR(0));
	Result.GetCharArray() = MoveTemp(Chars);
}

void FFileHelper::BufferToString(FString& Result, const uint8* Buffer, int32 Size)
{
	Result.Reset();
	// UTF-16 only when the bytes come in pairs, as the engine decides.
	if (Size >= 2 && Size % 2 == 0 && ((Buffer[0] == 0xFF && Buffer[1] == 0xFE) || (Buffer[0] == 0xFE && Buffer[1] == 0xFF)))
	{
		const bool bLittleEndian = Buffer[0] == 0xFF;
		std::u16string Wide;
		Wide.reserve(SIZE_T(Size / 2));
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
	Result = FString(Size, reinterpret_cast<const TCHAR*>(Buffer));
}

bool FFileHelper::LoadFileToString(FString& Result, const TCHAR* Filename, EHashOptions VerifyFlags, uint32 ReadFlags)
{
	(void)VerifyFlags;
	(void)ReadFlags;
	TArray<TCHAR> Chars;
	if (!ReadWholeFile(Filename, Chars, nullptr))
	{
		return false;
	}
	CharsToString(Result, MoveTemp(Chars));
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

namespace
{
	std::string FolderOf(const std::string& Path)
	{
		const SIZE_T Slash = Path.find_last_of('/');
		return Slash == std::string::npos ? std::string() : Path.substr(0, Slash == 0 ? 1 : Slash);
	}

	std::string ResolveLinks(const std::string& Path)
	{
		std::string Current = Path;
		// As many links as the system follows itself before it gives up (ELOOP).
		for (int Hop = 0; Hop < 40; ++Hop)
		{
			struct stat Info;
			if (::lstat(Current.c_str(), &Info) != 0 || !S_ISLNK(Info.st_mode))
			{
				return Current;
			}
			std::string Link(SIZE_T(Info.st_size > 0 ? Info.st_size : 255) + 1, '\0');
			const ssize_t Length = ::readlink(Current.c_str(), Link.data(), Link.size());
			if (Length < 0 || SIZE_T(Length) >= Link.size())
			{
				return Current;
			}
			Link.resize(SIZE_T(Length));
			if (Link.empty() || Link[0] == '/')
			{
				Current = Link;
			}
			else
			{
				const std::string Folder = FolderOf(Current);
				Current = Folder.empty() ? Link : (Folder == "/" ? Folder : Folder + "/") + Link;
			}
		}
		return Current;
	}

	// Temporary files of saves of Leaf whose process is gone (killed half way): ".Leaf.tmp<pid>_<n>".
	void RemoveStaleTemporaries(const std::string& Folder, const std::string& Leaf)
	{
		DIR* Dir = ::opendir(Folder.empty() ? "." : Folder.c_str());
		if (!Dir)
		{
			return;
		}
		const std::string Prefix = "." + Leaf + ".tmp";
		const pid_t Self = ::getpid();
		while (const dirent* Entry = ::readdir(Dir))
		{
			const std::string_view Name(Entry->d_name);
			if (Name.size() <= Prefix.size() || Name.compare(0, Prefix.size(), Prefix) != 0)
			{
				continue;
			}
			const std::string_view Rest = Name.substr(Prefix.size());
			const SIZE_T Underscore = Rest.find('_');
			if (Underscore == 0 || Underscore == std::string_view::npos || Underscore + 1 == Rest.size()
				|| Rest.find_first_not_of("0123456789_") != std::string_view::npos || Rest.find('_', Underscore + 1) != std::string_view::npos)
			{
				continue;
			}
			const long long Pid = std::atoll(std::string(Rest.substr(0, Underscore)).c_str());
			if (Pid <= 0 || Pid == Self)
			{
				continue;
			}
			// EPERM: the process lives (another user's); only a process that is gone leaves its file.
			if (::kill(pid_t(Pid), 0) != 0 && errno == ESRCH)
			{
				::unlinkat(::dirfd(Dir), Entry->d_name, 0);
			}
		}
		::closedir(Dir);
	}
} // namespace

FString FFileHelper::ResolveSymbolicLinks(const TCHAR* Filename)
{
	return Filename ? FString(ResolveLinks(Filename).c_str()) : FString();
}

bool FFileHelper::SaveBytesToFileAtomically(
	const uint8* Data, SIZE_T Size, const TCHAR* Filename, FString* OutError, EAtomicSaveFlags Flags)
{
	if (Filename == nullptr || *Filename == 0 || (Data == nullptr && Size > 0))
	{
		return SaveFailed(OutError, "saving", Filename ? Filename : "", EINVAL);
	}
	// A link is saved through: the file it names gets the text (writing in place would do the
	// same), and the temporary file goes beside that file, so the rename stays on its file system.
	const std::string Target = ResolveLinks(Filename);
	// Links that never reach a file (a loop) name nothing to save to: the link stays a link.
	struct stat TargetLink;
	if (::lstat(Target.c_str(), &TargetLink) == 0 && S_ISLNK(TargetLink.st_mode))
	{
		return SaveFailed(OutError, "saving", Filename, ELOOP);
	}
	const std::string Folder = FolderOf(Target);
	const SIZE_T Slash = Target.find_last_of('/');
	const std::string Leaf = Slash == std::string::npos ? Target : Target.substr(Slash + 1);
	if (Leaf.empty())
	{
		return SaveFailed(OutError, "saving", Target, EISDIR);
	}

	// What the user set on an existing file stays: its mode and, where the system lets us, its owner.
	struct stat Existing;
	const bool bExists = ::stat(Target.c_str(), &Existing) == 0;
	if (bExists)
	{
		if (S_ISDIR(Existing.st_mode))
		{
			return SaveFailed(OutError, "saving", Target, EISDIR);
		}
		if (!S_ISREG(Existing.st_mode))
		{
			return SaveFailed(OutError, "saving over what is not a regular file", Target, EINVAL);
		}
		// Writing in place would fail on a file we may not write; replacing it must as well.
		if (!EnumHasAnyFlags(Flags, EAtomicSaveFlags::EvenIfReadOnly) && ::access(Target.c_str(), W_OK) != 0 && errno != ENOENT)
		{
			return SaveFailed(OutError, "saving the read-only file", Target, errno);
		}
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

	// A hidden name in the same folder, so the rename cannot cross file systems. The process id in
	// the name tells a later save whether the file was left by a save that was killed.
	const std::string TempPath = (Folder.empty() ? std::string() : (Folder == "/" ? Folder : Folder + "/")) + "." + Leaf
		+ ".tmp" + std::to_string(::getpid()) + "_" + std::to_string(TempFileCounter.fetch_add(1));
	const int Fd = Faulted(EAtomicSaveStep::OpenTemporary)
		? -1
		: ::open(TempPath.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, bExists ? 0600 : 0666);
	if (Fd < 0)
	{
		return SaveFailed(OutError, "creating temporary file", TempPath, errno);
	}
	const char* FailedStep = nullptr;
	if (bExists)
	{
		// The owner first: changing it clears the set-user-ID bits the mode then restores.
		if (::fchown(Fd, Existing.st_uid, Existing.st_gid) != 0)
		{
			(void)::fchown(Fd, uid_t(-1), Existing.st_gid); // at least the group, when we belong to it
		}
		if (::fchmod(Fd, Existing.st_mode & 07777) != 0)
		{
			FailedStep = "keeping the mode of";
		}
	}
	if (!FailedStep && bExists)
	{
		ReleaseCachedPages(Target);
	}
	if (!FailedStep && GAtomicSaveFault == EAtomicSaveStep::Write)
	{
		// Half the bytes reach the file, then the disk is full.
		WriteAll(Fd, Data, Size / 2);
		Faulted(EAtomicSaveStep::Write);
		FailedStep = "writing";
	}
	else if (!FailedStep && !WriteAll(Fd, Data, Size))
	{
		FailedStep = "writing";
	}
	else if (!FailedStep && (Faulted(EAtomicSaveStep::Flush) || ::fsync(Fd) != 0))
	{
		FailedStep = "flushing";
	}
	const int SavedErrno = errno;
	const bool bClosed = ::close(Fd) == 0;
	if (FailedStep || !bClosed)
	{
		::unlink(TempPath.c_str());
		return SaveFailed(OutError, FailedStep ? FailedStep : "closing", TempPath, FailedStep ? SavedErrno : errno);
	}
	if (Faulted(EAtomicSaveStep::Rename) || ::rename(TempPath.c_str(), Target.c_str()) != 0)
	{
		const int RenameErrno = errno;
		::unlink(TempPath.c_str());
		return SaveFailed(OutError, "renaming the temporary file over", Target, RenameErrno);
	}
	RemoveStaleTemporaries(Folder, Leaf);
	if (Faulted(EAtomicSaveStep::FlushFolder) || !SyncDirectory(Folder))
	{
		// The new file is in place; only its durability is in doubt.
		return SaveFailed(OutError, "flushing folder", Folder.empty() ? std::string(".") : Folder, errno);
	}
	return true;
}
