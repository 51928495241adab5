/*
 * Carries one level through a command: options, lock, reading, editing and saving. Load checks the
 * path, takes the lock for an edit, stamps the file, then decodes and parses it into Document.
 * Save reuses that lock, or takes one for a level that was created or adopted, and compares the
 * stamp before it writes anything. The encoding found by Load decides the form Save writes, and
 * the text buffer of an edit is handed on to Save. TakeOptions has to run before both for --wait,
 * --force and --project to have effect.
 */
#include "Levels/LevelSession.h"

#include "CommandArguments.h"
#include "EditorSession.h"
#include "Levels/ProjectFolder.h"
#include "Misc/FileHelper.h"
#include "Samples/SampleContent.h"
#include "TerminalText.h"
#include "TextConversion.h"

#include "GameFramework/Actor.h"
#include "UObject/UObjectGlobals.h"

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <ostream>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
	std::function<void()>& BeforeSaveHook()
	{
		// One hook shared by all sessions in the process; it is empty until a test sets it.
		static std::function<void()> Hook;
		return Hook;
	}

	// A file its owner made read-only (no write permission for anyone, which even root respects
	// here), or one this process may not write.
	bool IsReadOnlyFile(const std::string& Path)
	{
		struct stat Info;
		// A missing file is not read-only, so a new level can be saved.
		if (::stat(Path.c_str(), &Info) != 0 || !S_ISREG(Info.st_mode))
		{
			return false;
		}
		// Mode 0444 is read-only by the first test, even for root. A 0644 file of another user is
		// caught by the second, where errno is read only after access has failed.
		return (Info.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0 || (::access(Path.c_str(), W_OK) != 0 && errno == EACCES);
	}
} // namespace

std::vector<FCommandOption> WithLevelReadOptions(std::vector<FCommandOption> Options)
{
	// The second member is true for options TakeOptions reads with a value, and false for --force,
	// which it reads as a flag.
	Options.push_back({"--project", true});
	return Options;
}

std::vector<FCommandOption> WithLevelSaveOptions(std::vector<FCommandOption> Options)
{
	// A command may declare --force itself; the scan keeps it from being listed twice.
	bool bHasForce = false;
	for (const FCommandOption& Option : Options)
	{
		bHasForce = bHasForce || std::strcmp(Option.Name, "--force") == 0;
	}
	Options.push_back({"--wait", true});
	if (!bHasForce)
	{
		Options.push_back({"--force", false});
	}
	return Options;
}

bool PrepareLevelWork(FCommandContext& Context, const char* CommandName)
{
	if (!LoadGameModule(Context, CommandName))
	{
		return false;
	}
	RegisterSampleContent();
	return true;
}

FLevelSession::~FLevelSession()
{
	if (Document)
	{
		// The document is let go before the collection, so that it no longer keeps its objects
		// from being collected.
		Document.Reset();
		CollectGarbage(RF_NoFlags);
	}
}

void FLevelSession::SetBeforeSaveForTesting(std::function<void()> Hook)
{
	BeforeSaveHook() = std::move(Hook);
}

bool FLevelSession::TakeOptions(const FCommandArguments& Arguments, std::string& OutError)
{
	bForce = Arguments.HasFlag("--force");
	if (const std::string* Wait = Arguments.FindValue("--wait"))
	{
		char* End = nullptr;
		const double Seconds = std::strtod(Wait->c_str(), &End);
		// strtod stops at the first character it cannot use, so End must reach the end of the
		// text: "1.5" passes and "5s" does not. Empty text would pass that test and is checked
		// separately; "inf" and "nan" do parse, and isfinite refuses them.
		if (Wait->empty() || End != Wait->c_str() + Wait->size() || !std::isfinite(Seconds) || Seconds < 0)
		{
			OutError = "--wait expects a number of seconds (0 or more), got '" + *Wait + "'";
			return false;
		}
		WaitSeconds = Seconds;
	}
	if (const std::string* Project = Arguments.FindValue("--project"))
	{
		std::error_code Error;
		// The overload with an error code returns false for a folder that cannot be examined,
		// instead of throwing.
		if (!std::filesystem::is_directory(*Project, Error))
		{
			OutError = "--project " + *Project + " is not a folder";
			return false;
		}
		ProjectOption = *Project;
		bHasProjectOption = true;
	}
	return true;
}

bool FLevelSession::CheckPath(const std::string& Path, const char* Doing)
{
	// Comes before any system call, because c_str() would be read only up to the NUL and a
	// different, shorter path would be used.
	if (Path.find('\0') != std::string::npos)
	{
		ReportError(Context, CommandName, "the level path '" + Path + "' holds a NUL byte, which no file name can");
		return false;
	}
	if (Path.empty())
	{
		ReportError(Context, CommandName, "the level path is empty");
		return false;
	}
	// What is no file (a folder, a FIFO, a device) is refused before anything is made beside it.
	struct stat Info;
	if (::stat(Path.c_str(), &Info) == 0 && !S_ISREG(Info.st_mode))
	{
		TArray<uint8> None;
		FString Reason;
		// Called for the text of Reason alone; the array is thrown away.
		FFileHelper::LoadFileToArrayWithError(None, UTF8_TO_TCHAR(Path.c_str()), Reason); // opens nothing that is no file
		ReportError(Context, CommandName, std::string("cannot ") + Doing + " the level " + Path + ": " + ToStdString(Reason));
		return false;
	}
	return true;
}

bool FLevelSession::LockLevel(const std::string& Path)
{
	int64 HolderPid = 0;
	std::string Error;
	const FLevelFileLock::EResult Result = Lock.Acquire(Path, WaitSeconds, HolderPid, Error);
	// A file system without locks counts as settled too, so Save neither tries again nor repeats
	// the warning.
	bLockSettled = Result == FLevelFileLock::EResult::Locked || Result == FLevelFileLock::EResult::Unsupported;
	switch (Result)
	{
	case FLevelFileLock::EResult::Locked: return true;
	case FLevelFileLock::EResult::Busy:
	{
		char Waited[32];
		// %g writes 5 as "5" and 0.5 as "0.5", where std::to_string would add zeros.
		std::snprintf(Waited, sizeof(Waited), "%g", WaitSeconds);
		ReportError(Context, CommandName,
			Path + " is being edited by another varo-editor"
				+ (HolderPid > 0 ? " (pid " + std::to_string(HolderPid) + ")" : std::string())
				+ "; nothing done after waiting " + Waited + " seconds (--wait SECONDS waits longer)");
		return false;
	}
	case FLevelFileLock::EResult::Unsupported:
		// Where the file system cannot lock, a command still edits (as it did before locks).
		Context.Err << "varo-editor " << CommandName << ": warning: " << ReadableMessage(Error)
					<< "; editing without a lock\n";
		return true;
	case FLevelFileLock::EResult::Failed:
	default: ReportError(Context, CommandName, "cannot lock the level " + Path + " for editing: " + Error); return false;
	}
}

bool FLevelSession::ReportTooLarge(const std::string& Path, const std::string& Size, const char* Consequence)
{
	ReportError(Context, CommandName, Path + " is too large (" + Size + "; at most 2 GiB)" + Consequence);
	// Returns false so that callers can report and fail in one statement.
	return false;
}

bool FLevelSession::Load(const std::string& Path, EAccess Access)
{
	// The order matters: the path is checked before a lock file is made beside it, and an edit
	// holds the lock before the file is stamped and read. Reading alone takes no lock.
	if (!CheckPath(Path, "read") || (Access == EAccess::Edit && !LockLevel(Path))
		|| !UseProjectFolder(Context, CommandName, Path, bHasProjectOption ? &ProjectOption : nullptr))
	{
		return false;
	}
	// Taken before the read, so a write that happens during the read makes Save see a different
	// stamp. Taken afterwards, it would hide that write.
	const FLevelFileStamp Stamp = FLevelFileStamp::Of(Path);
	// Refuses by file size before any memory is reserved; the size as text is checked again after
	// decoding.
	if (Stamp.bExists && Stamp.Size > GetMaxLevelBytes())
	{
		return ReportTooLarge(Path, std::to_string(Stamp.Size) + " bytes", "");
	}
	// Read as characters: the text of a UTF-8 file is its bytes, taken over rather than copied, so
	// a load never holds the file twice.
	TArray<TCHAR> Bytes;
	// A file of 1000 bytes reserves 1251. The sum is made in 64 bits and capped, so the cast to
	// int32 cannot overflow.
	if (Access == EAccess::Edit && Stamp.bExists)
	{
		// A quarter more room than the file, for the text the save writes into the same storage
		// (room never written costs no memory).
		Bytes.Reserve(int32(FMath::Min<int64>(Stamp.Size + Stamp.Size / 4 + 1, MAX_int32)));
	}
	FString Reason;
	if (!FFileHelper::LoadFileToCharsWithError(Bytes, UTF8_TO_TCHAR(Path.c_str()), Reason))
	{
		ReportError(Context, CommandName, "cannot read the level " + Path + ": " + ToStdString(Reason));
		return false;
	}
	// A UTF-16 mark before an odd count of bytes is read as UTF-8, so a UTF-16 file cut short by a
	// byte would only be told that it does not start with 'Begin Map'.
	const int64 NumBytes = Bytes.Num();
	const uint8* Lead = reinterpret_cast<const uint8*>(Bytes.GetData());
	// Worked out now because Lead points into Bytes, which are handed over below. The count is
	// tested before the two bytes are read.
	const bool bOddAfterUtf16Mark = NumBytes % 2 == 1 && NumBytes >= 2
		&& ((Lead[0] == 0xFF && Lead[1] == 0xFE) || (Lead[0] == 0xFE && Lead[1] == 0xFF));
	FString Text;
	int64 TextBytes = 0;
	if (!DecodeLevelText(MoveTemp(Bytes), GetMaxLevelBytes(), Text, Encoding, TextBytes))
	{
		return ReportTooLarge(Path, std::to_string(TextBytes) + " bytes as text", "");
	}
	// UTF-16 decoding leaves the raw bytes in place; they are freed here, before the parser needs
	// memory.
	Bytes.Empty();

	TArray<FLevelTextMessage> Messages;
	Warnings.clear();
	Document = FLevelTextReader::Read(Text, ToFString(Path), Messages);
	if (Access == EAccess::Edit)
	{
		// The text's storage is kept for Save while its content is dropped, so the document must
		// not point into Text after Read returns.
		SaveStorage = MoveTemp(Text);
		SaveStorage.Reset();
	}
	Text.Empty();
	// The reader finds some things in a second pass; the user reads them top to bottom.
	Messages.StableSort([](const FLevelTextMessage& A, const FLevelTextMessage& B) {
		return A.Line != B.Line ? A.Line < B.Line : A.Column < B.Column;
	});
	for (const FLevelTextMessage& Message : Messages)
	{
		// An error message does not end the load by itself; whether Document is null decides that
		// below.
		if (Message.IsError())
		{
			ReportError(Context, CommandName, ToStdString(Message.ToString()));
		}
		else
		{
			Warnings.push_back(ReadableMessage(ToStdString(Message.ToString())));
			Context.Err << Warnings.back() << '\n';
		}
	}
	if (!Document)
	{
		// Makes sure that a failed load never ends without a message.
		if (Messages.Num() == 0)
		{
			ReportError(Context, CommandName, "cannot read the level " + Path);
		}
		if (bOddAfterUtf16Mark)
		{
			ReportError(Context, CommandName,
				Path + " starts with a UTF-16 byte-order mark but holds an odd number of bytes (" + std::to_string(NumBytes)
					+ "), so it was not read as UTF-16 (was it cut short?)");
		}
		return false;
	}
	// Set only after success. An empty LoadedPath tells Save that there is no earlier state of the
	// file to compare with.
	LoadedPath = Path;
	LoadedStamp = Stamp;
	return true;
}

void FLevelSession::CreateEmpty()
{
	Document = FLevelDocument::CreateEmpty();
}

void FLevelSession::AdoptWorld(UWorld* World)
{
	Document = FLevelDocument::AdoptWorld(World);
}

bool FLevelSession::Save(const std::string& Path)
{
	// A level loaded for editing already has its lock; one that was created, adopted or loaded for
	// reading takes it here.
	if (!CheckPath(Path, "save") || (!bLockSettled && !LockLevel(Path)))
	{
		return false;
	}
	// Runs with the lock settled but before the stamp is compared, so a test can change the file
	// in between.
	if (BeforeSaveHook())
	{
		BeforeSaveHook()();
	}
	// Applies when saving back to the path that was read; saving under another name skips it. A
	// file deleted in the meantime also counts as changed.
	if (!LoadedPath.empty() && Path == LoadedPath && FLevelFileStamp::Of(Path) != LoadedStamp)
	{
		ReportError(Context, CommandName,
			Path + " changed on disk since this command read it (another program wrote it); nothing saved, so that "
				   "change is kept; run the command again");
		return false;
	}
	if (!bForce && IsReadOnlyFile(Path))
	{
		ReportError(Context, CommandName, Path + " is read-only; nothing saved (--force saves it all the same)");
		return false;
	}
	// Takes the room Load reserved. A later Save in the same session finds SaveStorage empty and
	// does without it.
	FString Text = MoveTemp(SaveStorage);
	int64 TextBytes = 0;
	if (!FLevelTextWriter::Write(*Document, GetMaxLevelBytes(), Text, &TextBytes))
	{
		return ReportTooLarge(Path, std::to_string(TextBytes) + " bytes", "; nothing saved");
	}
	// UTF-8 without a mark is the text's own form: its bytes are saved as they are, not copied.
	std::string Encoded;
	// A view into Text, which must stay unchanged for as long as Bytes refers to it.
	std::string_view Bytes(*Text, SIZE_T(Text.Len()));
	if (Encoding != ELevelEncoding::Utf8)
	{
		Encoded = EncodeLevelText(Text, Encoding);
		// Frees the UTF-8 form before writing. Bytes still refers to it at this point and has to
		// be pointed at Encoded before its next use.
		Text.Empty();
		Bytes = Encoded;
	}
	// Encoding can push text over the limit that the writer kept to: 1500000000 bytes of ASCII
	// become 3000000002 in UTF-16 with its mark.
	if (int64(Bytes.size()) > GetMaxLevelBytes())
	{
		return ReportTooLarge(Path, std::to_string(Bytes.size()) + " bytes", "; nothing saved");
	}
	FString Error;
	// A read-only file gets this far only with --force, and the flag passes that choice on to the
	// file helper.
	if (!FFileHelper::SaveBytesToFileAtomically(reinterpret_cast<const uint8*>(Bytes.data()), Bytes.size(),
			UTF8_TO_TCHAR(Path.c_str()), &Error, bForce ? FFileHelper::EAtomicSaveFlags::EvenIfReadOnly : FFileHelper::EAtomicSaveFlags::None))
	{
		ReportError(Context, CommandName, "cannot save the level " + Path + ": " + ToStdString(Error));
		return false;
	}
	return true;
}

const char* const KeptNameReason =
	"the file keeps that name, as text this editor leaves as it is, for an actor of a class it does not know "
	"or for an object one of its references names";

AActor* FLevelSession::FindActorOrReport(const std::string& Name) const
{
	// Needs a document, since the pointer is used without a test.
	if (AActor* Actor = Document->FindActor(ToFString(Name)))
	{
		return Actor;
	}
	TArray<FString> Names;
	for (const AActor* Actor : Document->GetActors())
	{
		Names.Add(Actor->GetName());
	}
	// A level that was created or adopted has no path to name.
	const std::string Where = LoadedPath.empty() ? std::string("the level") : LoadedPath;
	// A name can be taken although no actor was found, when the file's kept text uses it. The
	// message then says why the name is known but cannot be opened.
	const std::string Kept = Document->IsNameTaken(ToFString(Name)) ? std::string(" this editor can open: ") + KeptNameReason : std::string();
	ReportError(Context, CommandName,
		"no actor named '" + Name + "' in " + Where + Kept
			+ (Names.Num() ? "; its actors: " + JoinNames(Names) : std::string("; it has no actors")));
	return nullptr;
}
